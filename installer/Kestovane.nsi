; Kestovane's installer. The build generates Product.nsh (name, version,
; publisher, the files to install) and passes its path as KV_PRODUCT_NSH.
;   setup.exe [/S] [/AllUsers | /CurrentUser] [/D=FOLDER]
;   Uninstall.exe [/S] [/AllUsers | /CurrentUser] [_?=FOLDER]
; Exit code 0 when every file is in place (or gone), 2 when nothing was
; changed because a program of the install is running, or when a step failed.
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
VIAddVersionKey "LegalCopyright" "${KV_PRODUCT_COPYRIGHT}"
; A file that cannot be written ends the installation; it is never skipped.
AllowSkipFiles off

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${KV_PRODUCT_NAME}"
; An upgrade takes the mode and the folder of the install it replaces.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${KV_UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_FUNCTION FolderOfTheMode
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

!define MUI_ICON "${KV_ICON}"
!define MUI_UNICON "${KV_ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\Readme.txt"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION RunFromDocuments

!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_TEXT "Licence Agreement"
!define MUI_PAGE_HEADER_SUBTEXT "Please review the licence terms before installing $(^NameDA)."
!insertmacro MUI_PAGE_LICENSE "${KV_LICENCE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_COMPONENTSPAGE_TEXT_TOP "Your scripts are never removed. Tick the box to remove your settings as well."
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Var CommandLineFolder

; The folder of this mode's existing install, else the mode's default;
; /D= names the folder whichever install mode is chosen.
Function FolderOfTheMode
  ReadRegStr $0 SHCTX "${KV_UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
  ${If} $CommandLineFolder != ""
    StrCpy $INSTDIR $CommandLineFolder
  ${EndIf}
FunctionEnd

; PATH separates its entries by ";": a folder with one in its name would be two.
!define KV_SEMICOLON_REASON "The folder $INSTDIR has a $\";$\" in its name. It goes on the PATH, where $\";$\" separates folders: choose a folder without one."
Function DirectoryLeave
  ${StrStr} $0 $INSTDIR ";"
  ${If} $0 != ""
    MessageBox MB_OK|MB_ICONEXCLAMATION "${KV_SEMICOLON_REASON}"
    Abort
  ${EndIf}
FunctionEnd

; The environment starts in the user's Documents, where Make EXE of an
; unsaved script puts its executable, never in the install folder.
Function RunFromDocuments
  SetShellVarContext current
  StrCpy $OUTDIR $DOCUMENTS
  Exec '"$INSTDIR\Kestovane.exe"'
FunctionEnd

; A running program's file cannot be opened for writing (its image is
; mapped), on Windows and under Wine alike. Collects such files in $0.
!macro KV_NOTE_IF_RUNNING FILE
  ${If} ${FileExists} "${FILE}"
    ClearErrors
    FileOpen $1 "${FILE}" a
    ${If} ${Errors}
      StrCpy $0 "$0$\r$\n${FILE}"
    ${Else}
      FileClose $1
    ${EndIf}
  ${EndIf}
!macroend

; Before anything changes: while a program of the install runs, ask to close
; it (Retry / Cancel); silently, or on Cancel, end and change nothing.
!macro KV_REFUSE_WHILE_RUNNING_FUNCTION PREFIX
Function ${PREFIX}RefuseWhileRunning
  check:
  StrCpy $0 ""
  !insertmacro KV_CHECK_PROGRAMS
  ${If} $0 == ""
    Return
  ${EndIf}
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${KV_PRODUCT_NAME} is running. Close it, and every script that KVRUN.EXE runs from this folder, then click Retry.$\r$\n$0" \
      /SD IDCANCEL IDRETRY check
  SetErrorLevel 2
  Abort "${KV_PRODUCT_NAME} is running: nothing was changed."
FunctionEnd
!macroend
!insertmacro KV_REFUSE_WHILE_RUNNING_FUNCTION ""
!insertmacro KV_REFUSE_WHILE_RUNNING_FUNCTION "un."

; Ends with exit code 2 when a step since the last ClearErrors failed.
!macro KV_FAIL_ON_ERRORS WHAT
  ${If} ${Errors}
    SetErrorLevel 2
    MessageBox MB_OK|MB_ICONSTOP "${WHAT}" /SD IDOK
    Abort "${WHAT}"
  ${EndIf}
!macroend

Function .onInit
  StrCpy $CommandLineFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  Call un.RemoveAfterProcess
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
  ; 0 changed, 1 nothing to do; anything else is a failure.
  ${If} $0 != 0
  ${AndIf} $0 != 1
    DetailPrint "The PATH could not be changed ($0)."
    SetErrors
  ${EndIf}
!macroend

Section "${KV_PRODUCT_NAME}" SecProgram
  SectionIn RO
  ${StrStr} $0 $INSTDIR ";"
  ${If} $0 != ""
    SetErrorLevel 2
    MessageBox MB_OK|MB_ICONSTOP "${KV_SEMICOLON_REASON}" /SD IDOK
    Abort "${KV_SEMICOLON_REASON}"
  ${EndIf}
  Call RefuseWhileRunning

  ClearErrors
  SetOutPath "$INSTDIR"
  !insertmacro KV_INSTALL_FILES
  File "/oname=Licence.txt" "${KV_LICENCE}"
  File "/oname=Readme.txt" "${KV_README}"
  SetOutPath "$INSTDIR\Examples"
  !insertmacro KV_INSTALL_EXAMPLES
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateDirectory "$SMPROGRAMS\${KV_PRODUCT_NAME}"
  ; The shortcuts' working folder is the output folder: the user's Documents,
  ; for everybody each one's own (the shell expands the variable).
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $OUTDIR "%USERPROFILE%\Documents"
  ${Else}
    StrCpy $OUTDIR $DOCUMENTS
  ${EndIf}
  CreateShortcut "$SMPROGRAMS\${KV_PRODUCT_NAME}\${KV_PRODUCT_NAME}.lnk" "$INSTDIR\Kestovane.exe"
  CreateShortcut "$SMPROGRAMS\${KV_PRODUCT_NAME}\Help.lnk" "$INSTDIR\Kestovane.exe" "/HELP" \
      "$INSTDIR\Kestovane.exe" 0
  CreateShortcut "$SMPROGRAMS\${KV_PRODUCT_NAME}\Uninstall.lnk" "$INSTDIR\Uninstall.exe"
  SetOutPath "$INSTDIR"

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
  ; _?= runs the uninstaller itself rather than a copy it starts and leaves:
  ; the caller waits for the end and gets its exit code.
  WriteRegStr SHCTX "${KV_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode _?=$INSTDIR'
  WriteRegStr SHCTX "${KV_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S _?=$INSTDIR'
  WriteRegStr SHCTX "${KV_UNINSTALL_KEY}" "HelpLink" "$INSTDIR\Readme.txt"
  WriteRegStr SHCTX "${KV_UNINSTALL_KEY}" "Readme" "$INSTDIR\Readme.txt"
  ${GetTime} "" "L" $2 $3 $4 $5 $6 $7 $8
  WriteRegStr SHCTX "${KV_UNINSTALL_KEY}" "InstallDate" "$4$3$2"
  WriteRegDWORD SHCTX "${KV_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${KV_UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize ${SecProgram} $0
  WriteRegDWORD SHCTX "${KV_UNINSTALL_KEY}" "EstimatedSize" $0
  !insertmacro KV_FAIL_ON_ERRORS "The installation failed: see its details."
SectionEnd

; Removes Uninstall.exe, retrying while the program that holds it ends.
!macro KV_DELETE_WITH_RETRIES FILE
  ${For} $R1 1 250
    ClearErrors
    Delete "${FILE}"
    ${IfNot} ${Errors}
      ${Break}
    ${EndIf}
    Sleep 20
  ${Next}
!macroend

; Run in place (_?=), the uninstaller runs from the folder it empties. On
; Windows it moves itself out, to go at the next restart. Where a running
; program cannot be moved (Wine), a copy of it in the temporary folder
; removes it as soon as this process has ended. A copy of itself that the
; uninstaller started (without _?=) only waits for the first one to end.
; After a file that stayed, the uninstaller stays too, to run again.
Function un.RemoveUninstaller
  ${If} ${Errors}
    Return
  ${EndIf}
  ${If} $EXEDIR != $INSTDIR
    !insertmacro KV_DELETE_WITH_RETRIES "$INSTDIR\Uninstall.exe"
    Return
  ${EndIf}
  GetTempFileName $R0
  Delete $R0
  Rename "$INSTDIR\Uninstall.exe" $R0
  ${IfNot} ${Errors}
    System::Call 'kernel32::MoveFileExW(w R0, p 0, i 4)'  ; MOVEFILE_DELAY_UNTIL_REBOOT
    Return
  ${EndIf}
  ClearErrors
  CopyFiles /SILENT "$INSTDIR\Uninstall.exe" "$R0.exe"
  Delete $R0
  System::Call 'kernel32::GetCurrentProcessId() i.r1'
  Exec '"$R0.exe" /RemoveAfter=$1 _?=$INSTDIR'
FunctionEnd

; The copy that removes Uninstall.exe once the uninstaller of this PID has ended.
Function un.RemoveAfterProcess
  ${un.GetParameters} $0
  ClearErrors
  ${un.GetOptions} $0 "/RemoveAfter=" $1
  ${If} ${Errors}
    Return
  ${EndIf}
  System::Call 'kernel32::OpenProcess(i 0x100000, i 0, i r1) p.r2'  ; SYNCHRONIZE
  ${If} $2 P<> 0
    System::Call 'kernel32::WaitForSingleObject(p r2, i 60000)'
    System::Call 'kernel32::CloseHandle(p r2)'
  ${EndIf}
  !insertmacro KV_DELETE_WITH_RETRIES "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  System::Call 'kernel32::MoveFileExW(w "$EXEPATH", p 0, i 4)'
  Quit
FunctionEnd

Section "un.${KV_PRODUCT_NAME}" UnSecProgram
  SectionIn RO
  Call un.RefuseWhileRunning

  ; The files first: should one stay, the install keeps its entry, PATH and
  ; file type, and the uninstaller can run again.
  ; File by file: a script of the user's in these folders stays, and so do they.
  ClearErrors
  !insertmacro KV_REMOVE_FILES
  Delete "$INSTDIR\Licence.txt"
  Delete "$INSTDIR\Readme.txt"
  !insertmacro KV_REMOVE_EXAMPLES
  Call un.RemoveUninstaller
  !insertmacro KV_FAIL_ON_ERRORS "Some files in $INSTDIR could not be removed: see the details. Close what uses them and uninstall again."
  RMDir "$INSTDIR\Examples"
  RMDir "$INSTDIR"

  ClearErrors
  ReadRegDWORD $2 SHCTX "${KV_UNINSTALL_KEY}" "PathEntryAdded"
  ${If} $2 == 1
    InitPluginsDir
    File "/oname=$PLUGINSDIR\kvpath.exe" "${KV_KVPATH}"
    ClearErrors
    !insertmacro KV_EDIT_PATH remove
    !insertmacro KV_FAIL_ON_ERRORS "The folder $INSTDIR could not be taken off the PATH: see the details."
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
