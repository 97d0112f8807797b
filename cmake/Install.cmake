# Installation and the Debian package. The program and vorlix-cli go to bin/; what a first
# start copies into the user's workspace (language files, flags, the demo catalog) goes to
# share/vorlix/, which the program finds from its own folder; plus the desktop entry and icon.
include(GNUInstallDirs)

# Installing (and so packaging) takes what is built, and does not build the tests first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(VORLIX_SHIPPED_DIR ${CMAKE_INSTALL_DATADIR}/vorlix)
file(RELATIVE_PATH VORLIX_SHIPPED_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/vorlix)

install(TARGETS vorlix vorlix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/LANGUAGE ${CMAKE_SOURCE_DIR}/resources/PROFINET_Catalog
        DESTINATION ${VORLIX_SHIPPED_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/vorlix.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/vorlix.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorlix)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlix)
set(CPACK_PACKAGE_VENDOR "Vorlix")
set(CPACK_PACKAGE_CONTACT "Vorlix maintainers <maintainers@vorlix.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configurator of the KX301 PROFINET Master / Serial converter")
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps named configurations of the converter, sets its IP and serial parameters,
builds its PROFINET network from GSDML device descriptions and compiles the two
bank images the converter loads. Includes vorlix-cli for scripts and a demo device.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_STRIP_FILES ON)
# The libraries the programs link are found by dpkg-shlibdeps; Qt's platform plugins are
# loaded at run time, so their package is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
include(CPack)
