# Run when installing: writes the menu entry with the absolute path of the launcher under the
# prefix being installed to, straight into the installed tree (the build tree is shared by
# installs to different prefixes, which may run at once).
# Expects WETRA_APP_ID, WETRA_PRIVATE_DIR and ENTRY_SOURCE.
# A relative --prefix counts from the directory cmake --install runs in, as for every other file.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(WETRA_LAUNCHER "${prefix}/${WETRA_PRIVATE_DIR}/wetra-launcher")

# Exec is always quoted, so a prefix with spaces works. Inside the quotes " ` $ \ take a
# backslash, % is doubled, and then the whole value is escaped as a string, doubling backslashes.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" exec "${WETRA_LAUNCHER}")
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
set(WETRA_EXEC "\"${exec}\"")
string(REPLACE "\\" "\\\\" WETRA_TRYEXEC "${WETRA_LAUNCHER}")

set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${WETRA_APP_ID}.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${ENTRY_SOURCE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
