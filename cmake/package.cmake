# The Debian package: `cpack -G DEB` in the build directory, or scripts/package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wetra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The wetra developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "relative humidity calculator for psychrometer readings")
# Lines of at most 79 characters, as Debian asks of the extended description.
set(CPACK_PACKAGE_DESCRIPTION
    "wetra is a small desktop calculator for relative humidity, with a Japanese
user interface. Type the dry-bulb and wet-bulb temperatures read from a
psychrometer, and the relative humidity appears at once, recomputed ten times
a second while you type. The air pressure and the psychrometer constant can be
set, for an aspirated psychrometer or a household wet-and-dry-bulb thermometer.
.
wetra-calc gives the same figures from the command line, without a display:
for one reading, for whole CSV or tab-separated logs, and as a printable
humidity table, with the dew point, vapour pressure, absolute humidity and
humidity deficit besides.")
set(WETRA_PACKAGE_MAINTAINER "The wetra developers <wetra@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WETRA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# What the program needs at run time. dpkg-shlibdeps finds the libraries it links (Qt Core, Gui
# and Widgets, the C and C++ runtime) with the versions its symbols need; what the linker cannot
# see is named here: the platform plugins that open its windows (X11's, and Wayland's, which a
# session without XWayland has no other than; a recommendation is not installed everywhere), and
# a font for its Japanese.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, fonts-ipafont-gothic")
if(WETRA_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${WETRA_HOMEPAGE}")
endif()

# The menu entry is written with the final path of its launcher, so the package is staged with
# DESTDIR under its real prefix rather than under a prefix inside the staging directory.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

include(CPack)
