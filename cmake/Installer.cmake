# The Windows installer: `cmake --build <dir> --target installer` runs NSIS's
# makensis over installer/quelvane-ban-calculator.nsi with the program's
# identity, and writes <dir>/quelvane-ban-calculator-<version>-setup.exe.
find_program(QBC_MAKENSIS makensis)
if(NOT QBC_MAKENSIS)
    return()
endif()

set(nsi ${PROJECT_SOURCE_DIR}/installer/quelvane-ban-calculator.nsi)
set(icon ${PROJECT_SOURCE_DIR}/resources/win32/app.ico)
set(setup ${PROJECT_BINARY_DIR}/quelvane-ban-calculator-${PROJECT_VERSION}-setup.exe)
add_custom_command(OUTPUT ${setup}
    COMMAND ${QBC_MAKENSIS} -V2 -WX
        "-DTITLE=${QBC_APP_TITLE}"
        -DVERSION=${PROJECT_VERSION}
        -DFILE_VERSION=${QBC_FILE_VERSION}
        "-DPUBLISHER=${QBC_PUBLISHER}"
        -DREG_KEY=${PROJECT_NAME}
        -DEXE=$<TARGET_FILE:quelvane-ban-calculator>
        -DICON=${icon}
        -DOUTFILE=${setup}
        ${nsi}
    DEPENDS quelvane-ban-calculator ${nsi} ${icon}
    COMMENT "Building the installer ${setup}"
    VERBATIM)
add_custom_target(installer DEPENDS ${setup})
