# Run when installing: writes wetra(1) with the help file's path under the prefix being installed
# to, gzipped as Debian keeps manual pages (best compression, no name or time stamp in the
# header), straight into the installed tree (the build tree is shared by installs to different
# prefixes, which may run at once).
# Expects WETRA_PRIVATE_DIR and MAN_SOURCE.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
# In roff a backslash starts an escape and "-" is a hyphen; a path wants the plain characters.
string(REPLACE "\\" "\\e" help "${prefix}/${WETRA_PRIVATE_DIR}/wetra.txt")
string(REPLACE "-" "\\-" WETRA_HELP_FILE "${help}")

set(man_dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/man/man1")
message(STATUS "Installing: ${man_dir}/wetra.1.gz")
file(MAKE_DIRECTORY "${man_dir}")
configure_file("${MAN_SOURCE}" "${man_dir}/wetra.1" @ONLY)
execute_process(COMMAND gzip -n -9 -f "${man_dir}/wetra.1" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip of ${man_dir}/wetra.1 failed")
endif()
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${man_dir}/wetra.1.gz")
