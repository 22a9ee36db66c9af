#!/usr/bin/env bash
# Installs Kestovane silently into a fresh Wine prefix of its own, per user,
# into a folder with blanks in its name; checks the files, shortcuts, file
# type, uninstall entry and PATH; runs an installed example through the file
# type's Open command; uninstalls silently and checks that all of it is gone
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

# A user's PATH far past 1,024 characters, with a variable in it.
longPath='%USERPROFILE%\bin'
for i in $(seq 1 150); do longPath+=";D:\\tools\\package$i"; done
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$longPath" /f >/dev/null 2>&1
expectEqual "the PATH before the installation" "$longPath" "$(regValue 'HKCU\Environment' Path)"

# /D= takes the rest of the command line as it stands, blanks and all, and
# no quotes: as words of their own, Wine joins them without quoting.
read -ra folderWords <<<"/D=$installDir"
timeout 120 wine "$setup" /S /CurrentUser "${folderWords[@]}"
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
expectEqual "UninstallString" "\"$installDir\\Uninstall.exe\" /CurrentUser" "$uninstallString"
size=$(regValue "$uninstallKey" EstimatedSize)
((size > 100)) || fail "EstimatedSize is $size"

# The PATH: the user's whole, and ours after it; the machine's untouched
expectEqual "the PATH after the installation" "$longPath;$installDir" "$(regValue 'HKCU\Environment' Path)"
[[ $(regValue 'HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment' Path) != *Kestovane* ]] ||
    fail "the machine's PATH has our folder"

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

# The quiet uninstall, from the entry's own command line. The uninstaller
# runs on from a copy of itself in the temporary folder: wait for its last step.
timeout 120 wine "$installDir\\Uninstall.exe" /CurrentUser /S
for ((tries = 0; tries < 120; tries++)); do
    regKeyExists "$uninstallKey" || break
    sleep 0.5
done
sleep 1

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
