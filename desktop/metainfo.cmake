# Writes the metainfo from its template. The project's web addresses and the screenshot, which
# a software centre fetches from the web, go in only where they are given: the repository
# states no homepage of its own, and an address made up here would be false.
# Expects METAINFO_SOURCE, METAINFO_OUTPUT, WETRA_APP_ID and PROJECT_VERSION; WETRA_HOMEPAGE,
# WETRA_BUGTRACKER and WETRA_SCREENSHOT_URL may be empty.
function(wetra_xml_text variable value)
    string(REPLACE "&" "&amp;" value "${value}")
    string(REPLACE "<" "&lt;" value "${value}")
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

set(WETRA_METAINFO_URLS "")
foreach(kind homepage bugtracker)
    string(TOUPPER "${kind}" upper)
    if(WETRA_${upper})
        wetra_xml_text(url "${WETRA_${upper}}")
        string(APPEND WETRA_METAINFO_URLS "  <url type=\"${kind}\">${url}</url>\n")
    endif()
endforeach()

set(WETRA_METAINFO_SCREENSHOTS "")
if(WETRA_SCREENSHOT_URL)
    wetra_xml_text(url "${WETRA_SCREENSHOT_URL}")
    string(APPEND WETRA_METAINFO_SCREENSHOTS
        "  <screenshots>\n"
        "    <screenshot type=\"default\">\n"
        "      <caption>The humidity of a 25 °C and 20 °C reading</caption>\n"
        "      <caption xml:lang=\"ja\">乾球 25 ℃、湿球 20 ℃ の相対湿度</caption>\n"
        "      <image type=\"source\">${url}</image>\n"
        "    </screenshot>\n"
        "  </screenshots>\n")
endif()

configure_file("${METAINFO_SOURCE}" "${METAINFO_OUTPUT}" @ONLY)
