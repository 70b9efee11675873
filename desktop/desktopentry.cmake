# Run when installing: writes the menu entry with the absolute path of the launcher under the
# prefix being installed to. Expects WETRA_APP_ID, WETRA_PRIVATE_DIR, ENTRY_SOURCE, ENTRY_OUTPUT.
set(WETRA_LAUNCHER "${CMAKE_INSTALL_PREFIX}/${WETRA_PRIVATE_DIR}/wetra-launcher")

# Exec is always quoted, so a prefix with spaces works. Inside the quotes " ` $ \ take a
# backslash, % is doubled, and then the whole value is escaped as a string, doubling backslashes.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" exec "${WETRA_LAUNCHER}")
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
set(WETRA_EXEC "\"${exec}\"")
string(REPLACE "\\" "\\\\" WETRA_TRYEXEC "${WETRA_LAUNCHER}")

configure_file("${ENTRY_SOURCE}" "${ENTRY_OUTPUT}" @ONLY)
