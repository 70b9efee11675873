; The Windows installer: the program, wetra-calc, the help file and the DLLs they need under
; Program Files, a Start-menu entry, and an uninstaller that removes exactly what it put there.
; scripts/windows passes VERSION, STAGE (the folder of the shipped files), ICON and OUTFILE.
Unicode true
; A 64-bit installer for a 64-bit program: it runs where the program runs, without WOW64.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

Name "wetra ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\wetra"
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\wetra"

!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "English"

Section "wetra"
    SetRegView 64
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; Started from the menu the program keeps wetra.dat in the user's own folder, as it keeps it
    ; in the home directory on Linux: the program's folder is not the user's to write.
    SetShellVarContext all
    CreateDirectory "$SMPROGRAMS\wetra"
    SetOutPath "$PROFILE"
    CreateShortCut "$SMPROGRAMS\wetra\wetra.lnk" "$INSTDIR\wetra.exe" "" "$INSTDIR\wetra.exe" 0 \
        SW_SHOWNORMAL "" "湿度計算"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "wetra ${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\wetra.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes; wetra.dat and the window positions are the user's.
Section "Uninstall"
    SetRegView 64
    SetShellVarContext all
    Delete "$SMPROGRAMS\wetra\wetra.lnk"
    RMDir "$SMPROGRAMS\wetra"
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\styles"
    RMDir /r "$INSTDIR\licenses"
    Delete "$INSTDIR\*.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\wetra.txt"
    Delete "$INSTDIR\LICENSE.txt"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
