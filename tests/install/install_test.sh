#!/usr/bin/env bash
# Installs Kestovane silently into a fresh Wine prefix of its own, per user,
# into a folder with blanks in its name; checks the files, shortcuts, file
# type, uninstall entry and PATH; refuses a folder with ";" in its name; with
# Kestovane.exe running, an upgrade and an uninstall end non-zero and change
# nothing; an upgrade finds the install's mode and folder and replaces every
# file; runs an installed example through the file type's Open command;
# uninstalls silently, waiting for the end, and checks that all of it is gone
# while a script of the user's and the rest of a long PATH stay as they were.
#   install_test.sh SETUP.EXE INSTALLED-FILES.TXT EXIT_CODE.EXE
set -uo pipefail
setup=$1 fileList=$2 exitCode=$3
root=$(cd "$(dirname "$0")/../.." && pwd)

scratch=$(mktemp -d)
# A session of its own, on its own prefix, even inside make test's session.
unset KV_WINE_SESSION
export KV_WINEPREFIX=$scratch/prefix
source "$root/tools/wine-env.sh"
cleanUp() {
    kv_wine_stop
    rm -rf "$scratch"
}
trap cleanUp EXIT
kv_wine_start >/dev/null 2>&1 || { echo "install_test: Wine did not start" >&2; exit 1; }

failures=0
fail() {
    echo "install_test: FAILED: $*" >&2
    failures=$((failures + 1))
}
expectEqual() {  # WHAT EXPECTED ACTUAL
    [[ $2 == "$3" ]] || fail "$1: expected [$2], got [$3]"
}

# One value of the registry, or nothing when it is not there.
regValue() {  # KEY NAME (empty for the default value)
    local args=(/v "$2")
    [[ -z $2 ]] && args=(/ve)
    wine reg query "$1" "${args[@]}" 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *\([^ ].*\)\?  *REG_[A-Z_]*  *\(.*\)$/\2/p' | head -n 1
}
regKeyExists() { wine reg query "$1" >/dev/null 2>&1; }
unixPath() { winepath -u "$1" 2>/dev/null; }

installDir='C:\Kestovane Test\Tools'
installUnix=$(unixPath "$installDir")
classes='HKCU\Software\Classes'
uninstallKey='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestovane'

# A user's PATH far past 1,024 characters, with a variable in it, ending in ";".
longPath='%USERPROFILE%\bin'
for i in $(seq 1 150); do longPath+=";D:\\tools\\package$i"; done
longPath+=';'
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$longPath" /f >/dev/null 2>&1
expectEqual "the PATH before the installation" "$longPath" "$(regValue 'HKCU\Environment' Path)"

# /D= takes the rest of the command line as it stands, blanks and all, and
# no quotes: as words of their own, Wine joins them without quoting.
installInto() {  # FOLDER, then the installer's other switches
    local folderWords
    read -ra folderWords <<<"/D=$1"
    shift
    timeout 120 wine "$setup" /S "$@" "${folderWords[@]}"
}

# A ";" in the folder's name would put two entries into PATH: refused.
installInto 'C:\Kv;Semi' /CurrentUser
status=$?
((status != 0)) || fail "a folder with \";\" in its name was accepted"
[[ ! -e $scratch/prefix/drive_c/Kv\;Semi && ! -e $scratch/prefix/drive_c/Kv ]] ||
    fail "the refused install made its folder"
expectEqual "the PATH after a refused install" "$longPath" "$(regValue 'HKCU\Environment' Path)"

installInto "$installDir" /CurrentUser
status=$?
expectEqual "the installer's exit status" 0 "$status"

# The files
while IFS= read -r file; do
    [[ -z $file ]] && continue
    [[ -s $installUnix/${file//\\//} ]] || fail "not installed: $file"
done <"$fileList"

# The shortcuts, in the user's Start menu
startMenu=$(unixPath "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs")
for shortcut in Kestovane Help Uninstall; do
    [[ -f $startMenu/Kestovane/$shortcut.lnk ]] || fail "no Start menu shortcut $shortcut"
done
# The environment starts in the user's Documents, where Make EXE of an
# unsaved script writes, never in the install folder.
documents=$(regValue 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' Personal)
documents=$(wine cmd /c "echo $documents" 2>/dev/null | tr -d '\r')
for shortcut in Kestovane Help; do
    expectEqual "the working folder of the shortcut $shortcut" "$documents" \
        "$(python3 "$root/tests/install/lnk_working_dir.py" "$startMenu/Kestovane/$shortcut.lnk")"
done

# The file type
expectEqual ".kvs" "Kestovane.Script" "$(regValue "$classes\\.kvs" '')"
openCommand=$(regValue "$classes\\Kestovane.Script\\shell\\open\\command" '')
expectEqual "the Open command" "\"$installDir\\KVRUN.EXE\" \"%1\"" "$openCommand"
expectEqual "the Edit command" "\"$installDir\\Kestovane.exe\" \"%1\"" \
    "$(regValue "$classes\\Kestovane.Script\\shell\\edit\\command" '')"
expectEqual "the icon" "$installDir\\KVRUN.EXE,0" "$(regValue "$classes\\Kestovane.Script\\DefaultIcon" '')"

# The uninstall entry
expectEqual "DisplayVersion" "2.00" "$(regValue "$uninstallKey" DisplayVersion)"
expectEqual "Publisher" "Zemtrix" "$(regValue "$uninstallKey" Publisher)"
uninstallString=$(regValue "$uninstallKey" UninstallString)
expectEqual "UninstallString" "\"$installDir\\Uninstall.exe\" /CurrentUser _?=$installDir" "$uninstallString"
quietUninstall=$(regValue "$uninstallKey" QuietUninstallString)
expectEqual "QuietUninstallString" "\"$installDir\\Uninstall.exe\" /CurrentUser /S _?=$installDir" "$quietUninstall"
size=$(regValue "$uninstallKey" EstimatedSize)
((size > 100)) || fail "EstimatedSize is $size"
expectEqual "InstallDate" "$(date +%Y%m%d)" "$(regValue "$uninstallKey" InstallDate)"
expectEqual "HelpLink" "$installDir\\Readme.txt" "$(regValue "$uninstallKey" HelpLink)"

# The licence's paragraphs are lines of their own, for the page to wrap.
grep -q $'^THE SOFTWARE IS PROVIDED .* USE OF THE SOFTWARE\.\r$' "$installUnix/Licence.txt" ||
    fail "Licence.txt is hard-wrapped"
! grep -qi 'license' "$installUnix/Licence.txt" "$installUnix/Readme.txt" || fail "\"License\" beside \"Licence\""

# The PATH: the user's whole, and ours after it; the machine's untouched
expectEqual "the PATH after the installation" "$longPath$installDir;" "$(regValue 'HKCU\Environment' Path)"
[[ $(regValue 'HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment' Path) != *Kestovane* ]] ||
    fail "the machine's PATH has our folder"

# The entry's quiet uninstall, as written: the quoted program, then words
# that Wine joins with blanks again (_?= takes the rest of the line, like /D=).
uninstallAsRegistered() {
    local program=${quietUninstall#\"} words
    program=${program%%\"*}
    read -ra words <<<"${quietUninstall#\"$program\"}"
    timeout 120 wine "$program" "${words[@]}"
}
installedSums() {
    while IFS= read -r file; do
        [[ -n $file ]] && sha1sum <"$installUnix/${file//\\//}" 2>/dev/null
    done <"$fileList"
}
firstInstall=$(installedSums)

# With Kestovane.exe running, an upgrade and an uninstall end non-zero and
# change nothing: not a file, not the entry, not the PATH.
wine "$installDir\\Kestovane.exe" </dev/null >/dev/null 2>&1 &
kestovane=$!
for ((tries = 0; tries < 60; tries++)); do
    wine tasklist 2>/dev/null | grep -qi '^Kestovane\.exe' && break
    sleep 0.5
done
printf 'mine\r\n' >"$installUnix/Readme.txt"
installInto "$installDir" /CurrentUser
status=$?
((status != 0)) || fail "an upgrade with Kestovane.exe running exited 0"
expectEqual "Readme.txt after an upgrade refused" "mine" "$(tr -d '\r' <"$installUnix/Readme.txt")"
uninstallAsRegistered
status=$?
((status != 0)) || fail "an uninstall with Kestovane.exe running exited 0"
while IFS= read -r file; do
    [[ -z $file ]] && continue
    [[ -e $installUnix/${file//\\//} ]] || fail "removed while Kestovane.exe was running: $file"
done <"$fileList"
regKeyExists "$uninstallKey" || fail "the uninstall entry went while Kestovane.exe was running"
expectEqual "the PATH after an uninstall refused" "$longPath$installDir;" "$(regValue 'HKCU\Environment' Path)"
wine taskkill /F /IM Kestovane.exe >/dev/null 2>&1
wait "$kestovane"

# An upgrade with no switches but /S goes over the install, per user into its
# folder, and replaces every file.
while IFS= read -r file; do
    [[ -n $file ]] && printf 'damaged' >"$installUnix/${file//\\//}"
done <"$fileList"
timeout 120 wine "$setup" /S
expectEqual "the upgrade's exit status" 0 "$?"
[[ $(installedSums) == "$firstInstall" ]] || fail "the upgrade did not replace every file"
! regKeyExists 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestovane' ||
    fail "the upgrade made a second install for everybody"
[[ ! -e "$scratch/prefix/drive_c/Program Files/Kestovane" ]] || fail "the upgrade installed into Program Files"
expectEqual "the PATH after the upgrade" "$longPath$installDir;" "$(regValue 'HKCU\Environment' Path)"

# An example, double-clicked: the Open command with the script for %1, as
# Explorer makes it. lastrun.kvs ends at its last line and writes an INI file.
example="$installDir\\Examples\\lastrun.kvs"
temp=$(unixPath "$(wine cmd /c 'echo %TEMP%' 2>/dev/null | tr -d '\r')")
rm -f "$temp/lastrun.ini"
[[ $openCommand == *'"%1"' ]] &&
    code=$(timeout 60 wine "$exitCode" "$installDir\\KVRUN.EXE" "$example" 2>/dev/null | tr -d '\r')
expectEqual "the example's exit code (a clean end at its last line)" \
    "$(wc -l <"$installUnix/Examples/lastrun.kvs")" "${code:-}"
grep -q '^Version=2.00' "$temp/lastrun.ini" 2>/dev/null || fail "lastrun.kvs wrote no $temp/lastrun.ini"

# An executable built with KVMAKE.EXE runs from another folder and finds
# KVRUN.EXE through the PATH alone.
if [[ -f $installUnix/KVMAKE.EXE ]]; then
    mkdir -p "$scratch/prefix/drive_c/Builds" "$scratch/prefix/drive_c/Elsewhere"
    timeout 60 wine "$installDir\\KVMAKE.EXE" "$example" /out 'C:\Builds\lastrun.exe' >/dev/null 2>&1 ||
        fail "KVMAKE.EXE did not build lastrun.exe"
    rm -f "$temp/lastrun.ini"
    # Wine cuts a new process's PATH at about 1,024 characters, which would
    # lose our entry at the end of the long one: the launcher runs with our
    # entry alone, and the installed value comes back afterwards.
    installedPath=$(regValue 'HKCU\Environment' Path)
    wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$installDir" /f >/dev/null 2>&1
    # The launcher waits for KVRUN.EXE and ends with its exit code.
    code=$(cd "$scratch/prefix/drive_c/Elsewhere" &&
           timeout 60 wine "$exitCode" 'C:\Builds\lastrun.exe' 2>/dev/null | tr -d '\r')
    expectEqual "the built lastrun.exe's exit code (the script's own)" \
        "$(wc -l <"$installUnix/Examples/lastrun.kvs")" "${code:-}"
    grep -q '^Version=2.00' "$temp/lastrun.ini" 2>/dev/null || fail "the built lastrun.exe did not run the script"
    wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$installedPath" /f >/dev/null 2>&1
fi

# A script of the user's beside the installed ones, and settings of theirs
printf 'INFO mine\r\n' >"$installUnix/mine.kvs"
printf 'INFO mine too\r\n' >"$installUnix/Examples/mine.kvs"
wine reg add 'HKCU\Software\Zemtrix\Kestovane\2.0' /v Kept /d yes /f >/dev/null 2>&1

# The quiet uninstall, from the entry's own command line: all is gone when it
# returns, but for Uninstall.exe itself under Wine, which cannot move a running
# program: a copy of it removes it the moment the uninstaller has ended.
uninstallAsRegistered
expectEqual "the uninstaller's exit status" 0 "$?"
while IFS= read -r file; do
    [[ -z $file || $file == Uninstall.exe ]] && continue
    [[ ! -e $installUnix/${file//\\//} ]] || fail "there when the uninstaller returned: $file"
done <"$fileList"
regKeyExists "$uninstallKey" && fail "the uninstall entry was there when the uninstaller returned"
for ((tries = 0; tries < 50; tries++)); do
    [[ -e $installUnix/Uninstall.exe ]] || break
    sleep 0.1
done

while IFS= read -r file; do
    [[ -z $file ]] && continue
    [[ ! -e $installUnix/${file//\\//} ]] || fail "not uninstalled: $file"
done <"$fileList"
[[ ! -e $startMenu/Kestovane ]] || fail "the Start menu folder is still there"
for key in "$classes\\.kvs" "$classes\\Kestovane.Script" "$uninstallKey"; do
    ! regKeyExists "$key" || fail "still in the registry: $key"
done
expectEqual "the PATH after the uninstallation" "$longPath" "$(regValue 'HKCU\Environment' Path)"
expectEqual "the user's script" "INFO mine" "$(tr -d '\r' <"$installUnix/mine.kvs" 2>/dev/null)"
expectEqual "the user's script among the examples" "INFO mine too" \
    "$(tr -d '\r' <"$installUnix/Examples/mine.kvs" 2>/dev/null)"
expectEqual "the user's settings" "yes" "$(regValue 'HKCU\Software\Zemtrix\Kestovane\2.0' Kept)"

if ((failures > 0)); then
    echo "install_test: $failures failures" >&2
    exit 1
fi
echo "install_test: installed, used and uninstalled cleanly"
