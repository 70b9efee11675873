# wetra_compressed(SOURCE TARGET OUTPUT_VARIABLE): SOURCE gzipped as Debian keeps manual pages and
# changelogs (best compression, no name or time stamp in the header, so the bytes repeat), made
# with the build by TARGET; its path is set in OUTPUT_VARIABLE.
function(wetra_compressed source target output_variable)
    get_filename_component(name ${source} NAME)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND gzip -n -9 -c ${source} > ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${name}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${output})
    set(${output_variable} ${output} PARENT_SCOPE)
endfunction()
