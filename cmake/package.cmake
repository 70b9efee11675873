# The Debian package: `cpack -G DEB` in the build directory, or scripts/package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wetra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The wetra developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "relative humidity calculator for psychrometer readings")
set(CPACK_PACKAGE_DESCRIPTION
    "wetra is a small desktop calculator for relative humidity, with a Japanese user interface.
Type the dry-bulb and wet-bulb temperatures read from a psychrometer, and the relative
humidity appears at once, recomputed ten times a second while you type. The air pressure and
the psychrometer constant can be set, for an aspirated psychrometer or a household
wet-and-dry-bulb thermometer.")
set(WETRA_PACKAGE_MAINTAINER "The wetra developers <wetra@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WETRA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# What the program needs at run time: the Qt libraries it links, the platform plugins that open
# its windows, and a Japanese font for its texts. The C and C++ runtime come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), qt6-qpa-plugins, fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The menu entry is written with the final path of its launcher, so the package is staged with
# DESTDIR under its real prefix rather than under a prefix inside the staging directory.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)

include(CPack)
