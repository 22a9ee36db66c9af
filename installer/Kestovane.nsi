; Kestovane's installer. The build generates Product.nsh (name, version,
; publisher, the files to install) and passes its path as KV_PRODUCT_NSH.
;   setup.exe [/S] [/AllUsers | /CurrentUser] [/D=FOLDER]
Unicode true
!include "${KV_PRODUCT_NSH}"

!define KV_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${KV_PRODUCT_NAME}"
!define KV_FILE_TYPE "Kestovane.Script"
!define KV_SETTINGS_KEY "Software\${KV_PRODUCT_PUBLISHER}\${KV_PRODUCT_NAME}"

Name "${KV_PRODUCT_NAME} ${KV_PRODUCT_VERSION}"
OutFile "${KV_OUTFILE}"
SetCompressor /SOLID lzma
BrandingText "${KV_PRODUCT_NAME} ${KV_PRODUCT_VERSION}"
VIProductVersion "${KV_PRODUCT_VERSION_DOTS}"
VIAddVersionKey "ProductName" "${KV_PRODUCT_NAME}"
VIAddVersionKey "ProductVersion" "${KV_PRODUCT_VERSION}"
VIAddVersionKey "CompanyName" "${KV_PRODUCT_PUBLISHER}"
VIAddVersionKey "FileDescription" "${KV_PRODUCT_NAME} ${KV_PRODUCT_VERSION} Setup"
VIAddVersionKey "FileVersion" "${KV_PRODUCT_VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (c) ${KV_PRODUCT_PUBLISHER}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${KV_PRODUCT_NAME}"
!define MULTIUSER_INSTALLMODE_FUNCTION KeepCommandLineFolder
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

!define MUI_ICON "${KV_ICON}"
!define MUI_UNICON "${KV_ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\Readme.txt"
!define MUI_FINISHPAGE_RUN "$INSTDIR\Kestovane.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${KV_LICENCE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_COMPONENTSPAGE_TEXT_TOP "Your scripts are never removed. Tick the box to remove your settings as well."
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Var CommandLineFolder

; /D= names the folder whichever install mode is chosen.
Function KeepCommandLineFolder
  ${If} $CommandLineFolder != ""
    StrCpy $INSTDIR $CommandLineFolder
  ${EndIf}
FunctionEnd

Function .onInit
  StrCpy $CommandLineFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; The PATH in HKCU or HKLM, by install mode. kvpath.exe edits it whole, as
; the installer's own string functions would cut it at 1,024 characters.
!macro KV_EDIT_PATH ACTION
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $1 "machine"
  ${Else}
    StrCpy $1 "user"
  ${EndIf}
  nsExec::Exec '"$PLUGINSDIR\kvpath.exe" ${ACTION} $1 "$INSTDIR"'
  Pop $0
!macroend

Section "${KV_PRODUCT_NAME}" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  !insertmacro KV_INSTALL_FILES
  File "/oname=Licence.txt" "${KV_LICENCE}"
  File "/oname=Readme.txt" "${KV_README}"
  SetOutPath "$INSTDIR\Examples"
  !insertmacro KV_INSTALL_EXAMPLES
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateDirectory "$SMPROGRAMS\${KV_PRODUCT_NAME}"
  CreateShortcut "$SMPROGRAMS\${KV_PRODUCT_NAME}\${KV_PRODUCT_NAME}.lnk" "$INSTDIR\Kestovane.exe"
  CreateShortcut "$SMPROGRAMS\${KV_PRODUCT_NAME}\Help.lnk" "$INSTDIR\Kestovane.exe" "/HELP" \
      "$INSTDIR\Kestovane.exe" 0
  CreateShortcut "$SMPROGRAMS\${KV_PRODUCT_NAME}\Uninstall.lnk" "$INSTDIR\Uninstall.exe"

  ; The file type, in HKCU or HKLM by install mode (SHCTX).
  WriteRegStr SHCTX "Software\Classes\.kvs" "" "${KV_FILE_TYPE}"
  WriteRegStr SHCTX "Software\Classes\${KV_FILE_TYPE}" "" "${KV_PRODUCT_NAME} Script"
  WriteRegStr SHCTX "Software\Classes\${KV_FILE_TYPE}\DefaultIcon" "" "$INSTDIR\KVRUN.EXE,0"
  WriteRegStr SHCTX "Software\Classes\${KV_FILE_TYPE}\shell" "" "open"
  WriteRegStr SHCTX "Software\Classes\${KV_FILE_TYPE}\shell\open\command" "" '"$INSTDIR\KVRUN.EXE" "%1"'
  WriteRegStr SHCTX "Software\Classes\${KV_FILE_TYPE}\shell\edit\command" "" '"$INSTDIR\Kestovane.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'  ; SHCNE_ASSOCCHANGED

  InitPluginsDir
  File "/oname=$PLUGINSDIR\kvpath.exe" "${KV_KVPATH}"
  !insertmacro KV_EDIT_PATH add
  ; Only a PATH entry of ours is taken away again.
  ${If} $0 == 0
    WriteRegDWORD SHCTX "${KV_UNINSTALL_KEY}" "PathEntryAdded" 1
  ${EndIf}

  WriteRegStr SHCTX "${KV_UNINSTALL_KEY}" "DisplayName" "${KV_PRODUCT_NAME} ${KV_PRODUCT_VERSION}"
  WriteRegStr SHCTX "${KV_UNINSTALL_KEY}" "DisplayVersion" "${KV_PRODUCT_VERSION}"
  WriteRegStr SHCTX "${KV_UNINSTALL_KEY}" "Publisher" "${KV_PRODUCT_PUBLISHER}"
  WriteRegStr SHCTX "${KV_UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Kestovane.exe,0"
  WriteRegStr SHCTX "${KV_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${KV_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${KV_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${KV_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${KV_UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize ${SecProgram} $0
  WriteRegDWORD SHCTX "${KV_UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "un.${KV_PRODUCT_NAME}" UnSecProgram
  SectionIn RO
  ReadRegDWORD $2 SHCTX "${KV_UNINSTALL_KEY}" "PathEntryAdded"
  ${If} $2 == 1
    InitPluginsDir
    File "/oname=$PLUGINSDIR\kvpath.exe" "${KV_KVPATH}"
    !insertmacro KV_EDIT_PATH remove
  ${EndIf}

  ; The file type goes only while it is still ours.
  ReadRegStr $2 SHCTX "Software\Classes\.kvs" ""
  ${If} $2 == "${KV_FILE_TYPE}"
    DeleteRegKey SHCTX "Software\Classes\.kvs"
  ${EndIf}
  DeleteRegKey SHCTX "Software\Classes\${KV_FILE_TYPE}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  Delete "$SMPROGRAMS\${KV_PRODUCT_NAME}\${KV_PRODUCT_NAME}.lnk"
  Delete "$SMPROGRAMS\${KV_PRODUCT_NAME}\Help.lnk"
  Delete "$SMPROGRAMS\${KV_PRODUCT_NAME}\Uninstall.lnk"
  RMDir "$SMPROGRAMS\${KV_PRODUCT_NAME}"

  ; File by file: a script of the user's in these folders stays, and so do they.
  !insertmacro KV_REMOVE_FILES
  Delete "$INSTDIR\Licence.txt"
  Delete "$INSTDIR\Readme.txt"
  !insertmacro KV_REMOVE_EXAMPLES
  RMDir "$INSTDIR\Examples"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"

  DeleteRegKey SHCTX "${KV_UNINSTALL_KEY}"
SectionEnd

Section /o "un.Settings" UnSecSettings
  DeleteRegKey HKCU "${KV_SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "Software\${KV_PRODUCT_PUBLISHER}"
SectionEnd

!insertmacro MUI_UNFUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${UnSecProgram} "The programs, the help, the examples, the shortcuts, the file type and the PATH entry."
  !insertmacro MUI_DESCRIPTION_TEXT ${UnSecSettings} "Your settings of ${KV_PRODUCT_NAME} under HKEY_CURRENT_USER: window places, recent files, options."
!insertmacro MUI_UNFUNCTION_DESCRIPTION_END
