#!/usr/bin/env bash
# The README's CI example, taken from README.md and run as it stands there, in
# the shell a fresh checkout gives it: no DISPLAY, no Wine session, a Wine
# prefix not made yet. Then the same block pointed at a folder whose first
# script fails, and at one whose script asks a question: both fail at that
# script, and neither waits.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root" || exit 1

block=$(awk '/^A CI step that runs every script/ { found = 1 }
             found && /^```sh$/ { inside = 1; next }
             inside && /^```$/ { exit }
             inside { print }' README.md)
folderLine='scripts=tests/ci'
if [[ $block != *"$folderLine"* ]]; then
    echo "README.md: no CI example with the line $folderLine" >&2
    exit 1
fi

work=$(mktemp -d "$root/build/ci-example.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

log=build/kvrun.log
logLines() { [[ -f $log ]] && wc -l <"$log" || echo 0; }

# Runs the block with the folder line given; its status, stdout and stderr.
runBlock() {
    local folder=$1 name=$2
    local text=${block/"$folderLine"/"scripts=$folder"}
    env -u DISPLAY -u KV_WINE_SESSION KV_WINEPREFIX="$work/prefix" \
        timeout 600 sh -c "$text" >"$work/$name.out" 2>"$work/$name.err"
}

# As written: every script of tests/ci ends cleanly, and the log keeps each
# run's full exit code (a clean end's is the script's line count).
before=$(logLines)
runBlock tests/ci clean
status=$?
((status == 0)) || fail "the example as written exited with $status: $(cat "$work/clean.err")"
expected=$'given: nothing\n2 items in the report\nwarning: more than one item'
[[ $(cat "$work/clean.out") == "$expected" ]] ||
    fail "the scripts' INFO and WARN lines: $(cat "$work/clean.out")"
exitCodes=$(tail -n +"$((before + 1))" "$log" | cut -f4 | tr -d '\r' | tr '\n' ' ')
lineCounts=$(for s in tests/ci/*.kvs; do printf '%s ' "$(wc -l <"$s")"; done)
[[ $exitCodes == "$lineCounts" ]] ||
    fail "the log's exit codes: '$exitCodes', expected '$lineCounts'"

# The first script that fails ends the loop, with its error on stderr.
mkdir -p "$work/fail" "$work/ask"
printf 'INFO start\r\nFROB the widget\r\n' >"$work/fail/a.kvs"
printf 'INFO never\r\n' >"$work/fail/b.kvs"
runBlock "$work/fail" fail
status=$?
((status != 0 && status != 124)) || fail "a failing script: status $status"
grep -q 'a\.kvs(2): error 1: Invalid Command' "$work/fail.err" ||
    fail "a failing script's error: $(cat "$work/fail.err")"
[[ $(cat "$work/fail.out") == start ]] || fail "the loop went on: $(cat "$work/fail.out")"

# A question nobody can answer fails the run at once.
printf 'INFO start\r\nIF @ASK(Go on?)\r\nEND\r\n' >"$work/ask/a.kvs"
runBlock "$work/ask" ask
status=$?
((status != 0 && status != 124)) || fail "a script that asks: status $status"
grep -q 'a\.kvs(2): error 29: Unexpected error: @ASK needs a person' "$work/ask.err" ||
    fail "a script that asks: $(cat "$work/ask.err")"

((failures == 0)) && echo "the README's CI example works as written"
exit $((failures > 0))
