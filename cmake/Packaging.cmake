# `cpack -G DEB` in the build folder: huemix_<version>_<arch>.deb, installing
# under /usr what `cmake --install` installs.
# Installing and packaging take what the last build made and build nothing
# themselves: cpack's own build would relink the program under tests that run
# it at the same time (and rebuilds everything when the clock is behind the
# sources' times).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_NAME huemix)
set(CPACK_PACKAGE_VENDOR "The Huemix authors")
# The package's Maintainer field and the signature of its changelog.
set(HUEMIX_CONTACT "The Huemix authors <huemix@users.noreply.invalid>"
    CACHE STRING "Who answers for the package: a name and a mail address in <>")
set(CPACK_PACKAGE_CONTACT "${HUEMIX_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small colour mixer that copies the colour as text")
set(CPACK_PACKAGE_DESCRIPTION
    "Huemix mixes an RGB colour with three sliders, shows its #rrggbb code, keeps\n\
colours in a palette of forty cells and copies the colour to the clipboard\n\
as text through five templates of your own.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugin at run time: no library dependency shows it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Wayland sessions run the program natively only with Qt's Wayland plugin;
# WebP images for a palette are read by Qt's image format plugins.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, qt6-wayland, qt6-image-formats-plugins")

# The changelog Debian's tools look for: the project's short news, in their
# format, compressed as they expect.
configure_file(${HUEMIX_RES}/changelog.in ${HUEMIX_GENERATED_RES}/changelog @ONLY)
huemix_gzip(${HUEMIX_GENERATED_RES}/changelog changelog_gz)
install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
