; The Windows installer. cmake/Installer.cmake passes the program's
; identity: TITLE, VERSION, FILE_VERSION, PUBLISHER, REG_KEY, HOME_URL, EXE,
; CLI_EXE, ICON, WIZARD_BITMAP (with its 120, 144 and 192 dpi renderings) and
; OUTFILE.
Unicode true
; Drawn at the screen's DPI, not stretched by Windows from 96.
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PROGRAM "quelvane-ban-calculator.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${REG_KEY}"
!define SHORTCUT "$SMPROGRAMS\${TITLE}.lnk"

Name "${TITLE} ${VERSION}"
; The line above the buttons names the program, not the installer's maker.
BrandingText "${TITLE} ${VERSION}"
OutFile "${OUTFILE}"
; A 32-bit program: on 64-bit Windows this is "Program Files (x86)".
InstallDir "$PROGRAMFILES\${TITLE}"
InstallDirRegKey HKLM "${UNINST_KEY}" "InstallLocation"

VIProductVersion "${FILE_VERSION}"
VIAddVersionKey "ProductName" "${TITLE}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${TITLE} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (C) ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The header shows the icon; the finish page, the program's logo.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
; Pixel for pixel: the page cuts off the panel's extra bottom.
!define MUI_WELCOMEFINISHPAGE_BITMAP_STRETCH NoStretchNoCropNoAlign
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION Run_As_Desktop_User
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_PRE Finish_Picture_For_Dpi
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Per machine: Program Files, the all-users Start menu and HKLM.
Function .onInit
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetShellVarContext all
    Push $INSTDIR
    Call un.Program_Closed
FunctionEnd

; Whether the program in the folder on the stack has ended: Windows refuses
; to open a running .exe for writing. Interactively the user may close it and
; retry; silent, or on Cancel, setup ends with status 2 having changed nothing.
!macro PROGRAM_CLOSED UN
Function ${UN}Program_Closed
    Exch $0
    Push $1
    retry:
    IfFileExists "$0\${PROGRAM}" 0 closed
    ClearErrors
    FileOpen $1 "$0\${PROGRAM}" a
    IfErrors running
    FileClose $1
    Goto closed
    running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "${TITLE} is running from $0.$\n$\nClose it, then choose Retry." /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
    closed:
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro PROGRAM_CLOSED ""
!insertmacro PROGRAM_CLOSED "un."

; The largest picture rendered for the screen's DPI or less: shown
; unstretched, a larger one would run under the page's text. LOGPIXELSY is 90.
Function Finish_Picture_For_Dpi
    Push $0
    Push $1
    System::Call "user32::GetDC(p 0) p .r0"
    System::Call "gdi32::GetDeviceCaps(p r0, i 90) i .r1"
    System::Call "user32::ReleaseDC(p 0, p r0)"
    ${If} $1 >= 192
        File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${WIZARD_BITMAP_192}"
    ${ElseIf} $1 >= 144
        File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${WIZARD_BITMAP_144}"
    ${ElseIf} $1 >= 120
        File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${WIZARD_BITMAP_120}"
    ${EndIf}
    Pop $1
    Pop $0
FunctionEnd

; Setup runs as an administrator; the program starts as the desktop's user,
; through the shell that runs the desktop.
Function Run_As_Desktop_User
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\${PROGRAM}"'
FunctionEnd

Section "Install"
    ; A copy installed elsewhere before goes, or it would be left orphaned.
    ReadRegStr $R0 HKLM "${UNINST_KEY}" "InstallLocation"
    ${If} $R0 == $INSTDIR
        StrCpy $R0 ""
    ${EndIf}
    Push $INSTDIR
    Call Program_Closed
    ${If} $R0 != ""
        Push $R0
        Call Program_Closed
        ; In place (_?=), so that it ends before the new copy goes in.
        ${If} ${FileExists} "$R0\${UNINSTALLER}"
            ExecWait '"$R0\${UNINSTALLER}" /S _?=$R0'
        ${EndIf}
        Delete "$R0\${PROGRAM}"
        Delete "$R0\quelvane-ban-minutes.exe"
        Delete "$R0\${UNINSTALLER}"
        RMDir "$R0"
    ${EndIf}

    SetOutPath "$INSTDIR"
    File "/oname=${PROGRAM}" "${EXE}"
    ; The console command for scripts: no shortcut, it is run from a prompt.
    File "/oname=quelvane-ban-minutes.exe" "${CLI_EXE}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\${PROGRAM}"

    WriteRegStr HKLM "${UNINST_KEY}" "DisplayName" "${TITLE}"
    WriteRegStr HKLM "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINST_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINST_KEY}" "URLInfoAbout" "${HOME_URL}"
    WriteRegStr HKLM "${UNINST_KEY}" "HelpLink" "${HOME_URL}"
    WriteRegStr HKLM "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKLM "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINST_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKLM "${UNINST_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINST_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINST_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    Delete "${SHORTCUT}"
    Delete "$INSTDIR\${PROGRAM}"
    Delete "$INSTDIR\quelvane-ban-minutes.exe"
    Delete "$INSTDIR\${UNINSTALLER}"
    ; Only when empty: never files the user put there.
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINST_KEY}"
SectionEnd
