# Installation into a Linux desktop, which debian/ packs; on Windows the
# NSIS installer.
if(QBC_FRONTEND STREQUAL "Win32")
    include(${CMAKE_CURRENT_LIST_DIR}/Installer.cmake)
    return()
endif()

include(GNUInstallDirs)

# QBC_LINUX_DIR holds what app/qt/CMakeLists.txt generates from resources/linux.
set(QBC_ICON_DIR ${PROJECT_SOURCE_DIR}/resources/icons)

install(TARGETS quelvane-ban-calculator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Installed, it links only system libraries: no private library path.
set_property(TARGET quelvane-ban-calculator PROPERTY INSTALL_RPATH "")

install(FILES ${QBC_LINUX_DIR}/${QBC_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QBC_LINUX_DIR}/${QBC_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QBC_LINUX_DIR}/quelvane-ban-calculator.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The command for scripts, its manual page and its bash completion.
install(TARGETS quelvane-ban-minutes RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set_property(TARGET quelvane-ban-minutes PROPERTY INSTALL_RPATH "")
install(FILES ${QBC_LINUX_DIR}/quelvane-ban-minutes.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/app/cli/completion.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME quelvane-ban-minutes)

# The desktop finds the icon by the application id, in every size it offers.
foreach(size IN ITEMS 16 24 32 48 64 128 256)
    install(FILES ${QBC_ICON_DIR}/app-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${QBC_APP_ID}.png)
endforeach()
install(FILES ${QBC_ICON_DIR}/app.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QBC_APP_ID}.svg)
