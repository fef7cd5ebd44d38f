# Installation into a Linux desktop and the Debian package built from it.
include(GNUInstallDirs)

set(QBC_APP_ID org.example.BanCalculator)
# Generated from resources/linux/*.in (app/qt/CMakeLists.txt).
set(QBC_LINUX_DIR ${PROJECT_BINARY_DIR}/resources/linux)
set(QBC_ICON_DIR ${PROJECT_SOURCE_DIR}/resources/icons)

install(TARGETS quelvane-ban-calculator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Installed, it links only system libraries: no private library path.
set_property(TARGET quelvane-ban-calculator PROPERTY INSTALL_RPATH "")

install(FILES ${QBC_LINUX_DIR}/${QBC_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QBC_LINUX_DIR}/${QBC_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop finds the icon by the application id, in every size it offers.
foreach(size IN ITEMS 16 24 32 48 64 128 256)
    install(FILES ${QBC_ICON_DIR}/app-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${QBC_APP_ID}.png)
endforeach()
install(FILES ${QBC_ICON_DIR}/app.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QBC_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelvane-ban-calculator)
# Set in full: CPack otherwise rebuilds it from parts and can drop one.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Jastel Pellowin")
set(CPACK_PACKAGE_CONTACT "Jastel Pellowin <jastel@pellowin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quelvane server ban length calculator")
set(CPACK_PACKAGE_DESCRIPTION
    "Converts a ban length in weeks, days, hours and minutes into the whole
number of minutes a Quelvane game server's ban command takes, splits server
minutes back into whole units, and offers fifteen common ban lengths.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://pellowin.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Links in the About window open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
