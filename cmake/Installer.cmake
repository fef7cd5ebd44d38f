# The Windows installer: `cmake --build <dir> --target installer` runs NSIS's
# makensis over installer/quelvane-ban-calculator.nsi with the program's
# identity, and writes <dir>/quelvane-ban-calculator-<version>-setup.exe.
find_program(QBC_MAKENSIS makensis)
if(NOT QBC_MAKENSIS)
    return()
endif()

set(nsi ${PROJECT_SOURCE_DIR}/installer/quelvane-ban-calculator.nsi)
set(icon ${PROJECT_SOURCE_DIR}/resources/win32/app.ico)
set(wizard ${PROJECT_SOURCE_DIR}/resources/win32/wizard.bmp
    ${PROJECT_SOURCE_DIR}/resources/win32/wizard-120.bmp
    ${PROJECT_SOURCE_DIR}/resources/win32/wizard-144.bmp
    ${PROJECT_SOURCE_DIR}/resources/win32/wizard-192.bmp)
set(setup ${PROJECT_BINARY_DIR}/quelvane-ban-calculator-${PROJECT_VERSION}-setup.exe)
# NSIS keeps the date of each file it packs: those go in from a folder of
# copies dated QBC_SOURCE_DATE_EPOCH, so a rebuild packs the same dates.
set(packed ${PROJECT_BINARY_DIR}/installer-files)
add_custom_command(OUTPUT ${setup}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packed}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quelvane-ban-calculator>
            $<TARGET_FILE:quelvane-ban-minutes> ${wizard} ${packed}
    COMMAND touch -d @${QBC_SOURCE_DATE_EPOCH} ${packed}/$<TARGET_FILE_NAME:quelvane-ban-calculator>
            ${packed}/$<TARGET_FILE_NAME:quelvane-ban-minutes>
            ${packed}/wizard.bmp ${packed}/wizard-120.bmp ${packed}/wizard-144.bmp
            ${packed}/wizard-192.bmp
    COMMAND ${QBC_MAKENSIS} -V2 -WX
        "-DTITLE=${QBC_APP_TITLE}"
        -DVERSION=${PROJECT_VERSION}
        -DFILE_VERSION=${QBC_FILE_VERSION}
        "-DPUBLISHER=${QBC_PUBLISHER}"
        -DREG_KEY=${PROJECT_NAME}
        -DEXE=${packed}/$<TARGET_FILE_NAME:quelvane-ban-calculator>
        -DCLI_EXE=${packed}/$<TARGET_FILE_NAME:quelvane-ban-minutes>
        -DICON=${icon}
        -DWIZARD_BITMAP=${packed}/wizard.bmp
        -DWIZARD_BITMAP_120=${packed}/wizard-120.bmp
        -DWIZARD_BITMAP_144=${packed}/wizard-144.bmp
        -DWIZARD_BITMAP_192=${packed}/wizard-192.bmp
        -DHOME_URL=${QBC_HOME_URL}
        -DOUTFILE=${setup}
        ${nsi}
    DEPENDS quelvane-ban-calculator quelvane-ban-minutes ${nsi} ${icon} ${wizard}
    COMMENT "Building the installer ${setup}"
    VERBATIM)
add_custom_target(installer DEPENDS ${setup})
