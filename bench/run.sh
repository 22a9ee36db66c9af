#!/usr/bin/env bash
# The benchmarks behind `make bench`; run inside a Wine session (tools/wine-session).
#   bench/run.sh KVBENCH KVRUN_EXE [DIALOG_BENCH_EXE [DEBUG_BENCH_EXE]]
# 1. A straight-line script of 300,000 assignments: lines per second of the
#    native core and of KVRUN.EXE under Wine (Wine's start-up, measured with a
#    one-line script, subtracted), and their ratio.
# 2. A loop counting to 1,000,000 with @SUCC and @EQUAL: native, KVRUN.EXE under
#    Wine and the same loop in tclsh at global scope.
# 3. With DIALOG_BENCH_EXE: the script dialog under Wine (DIALOG CREATE with 50
#    controls until its window shows; a DIALOG SET and @DLGTEXT round trip).
# 4. With DEBUG_BENCH_EXE: the straight-line script debugged in the
#    environment's real main window and editor, against KVRUN.EXE's run time;
#    and how long Single Step takes to answer on it.
# Every figure is the best of a few runs. A benchmark that cannot run fails the
# whole script: a missing figure is no result.
set -euo pipefail

fail() { echo "bench: $*" >&2; exit 1; }
command -v tclsh >/dev/null || fail "tclsh is needed for the loop (tools/install-deps.sh installs tcl)"

kvbench=$(realpath "$1")
kvrun=$(realpath "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
work="$root/build/bench/scripts"
repeats=3
straightLines=300000
mkdir -p "$work"

windowsPath() { local p="Z:$1"; echo "${p//\//\\}"; }

# --- the scripts ---
awk -v n=$straightLines 'BEGIN {
    letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    for (i = 0; i < n; i++) printf "%%%s = x%d\r\n", substr(letters, i % 26 + 1, 1), i % 100
}' >"$work/straight.kvs"
printf '%%A = x\r\n' >"$work/one_line.kvs"
# The GOTO proves the count: without working functions it finds no label.
printf '%s\r\n' '%A = 0' 'REPEAT' '%A = @SUCC(%A)' 'UNTIL @EQUAL(%A,1000000)' \
    'GOTO reached_%A' ':reached_1000000' >"$work/loop.kvs"
loopLines=6
cat >"$work/loop.tcl" <<'EOF'
set start [clock microseconds]
set a 0
while {$a != 1000000} { set a [expr {$a + 1}] }
puts [expr {([clock microseconds] - $start) / 1e6}]
EOF

# --- measuring ---
best() { sort -g | head -n 1; }

# Native: the seconds kvbench reports; fails unless the run ended at `line` with code 0.
nativeSeconds() {
    local script=$1 line=$2 i out
    for ((i = 0; i < repeats; i++)); do
        out=$("$kvbench" "$script")
        if [[ $out != *" code=0 line=$line" ]]; then
            echo "bench: native run of $(basename "$script") ended unexpectedly: $out" >&2
            return 1
        fi
        sed -E 's/^seconds=([^ ]+).*/\1/' <<<"$out"
    done | best
}

# KVRUN.EXE: wall-clock seconds of the whole process. Linux sees only the low
# 8 bits of the exit code; they must match a clean end at `line`.
kvrunSeconds() {
    local script=$1 line=$2 i start status
    # The plain form: Wine quotes an argument with blanks, and KVRUN takes that.
    local argument
    argument=$(windowsPath "$script")
    for ((i = 0; i < repeats; i++)); do
        start=$EPOCHREALTIME
        status=0
        KV_NO_UI=1 wine "$kvrun" "$argument" || status=$?
        if ((status != line % 256)); then
            echo "bench: KVRUN.EXE run of $(basename "$script") ended with status $status," \
                 "not a clean end at line $line" >&2
            return 1
        fi
        awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN { printf "%.6f\n", e - s }'
    done | best
}

tclSeconds() {
    local i
    for ((i = 0; i < repeats; i++)); do tclsh "$work/loop.tcl"; done | best
}

calc() { awk "BEGIN { printf \"$1\n\", $2 }"; }

# --- straight-line script ---
echo "Straight-line script: $straightLines assignment lines"
native=$(nativeSeconds "$work/straight.kvs" $straightLines) ||
    fail "the straight-line script did not run natively"
startup=$(kvrunSeconds "$work/one_line.kvs" 1) || fail "KVRUN.EXE did not run the one-line script"
wineTotal=$(kvrunSeconds "$work/straight.kvs" $straightLines) ||
    fail "KVRUN.EXE did not run the straight-line script"
wineRun=$(calc "%.6f" "$wineTotal - $startup")
nativeRate=$(calc "%.0f" "$straightLines / $native")
wineRate=$(calc "%.0f" "$straightLines / ($wineRun > 0 ? $wineRun : 1e-9)")
printf '  native core            %12s lines/s  (%.4f s, %.3f us a line)\n' \
    "$nativeRate" "$native" "$(calc "%.4f" "$native * 1e6 / $straightLines")"
printf '  KVRUN.EXE under Wine   %12s lines/s  (%.4f s after %.4f s start-up, %.3f us a line)\n' \
    "$wineRate" "$wineRun" "$startup" "$(calc "%.4f" "$wineRun * 1e6 / $straightLines")"
printf '  Wine / native          %11.1f %%\n' "$(calc "%.1f" "100 * $wineRate / $nativeRate")"

# --- counting loop ---
echo "Counting loop to 1000000 (%A = @SUCC(%A) ... UNTIL @EQUAL(%A,1000000))"
loopNative=$(nativeSeconds "$work/loop.kvs" $loopLines) ||
    fail "the counting loop did not run natively"
loopWineTotal=$(kvrunSeconds "$work/loop.kvs" $loopLines) ||
    fail "KVRUN.EXE did not run the counting loop"
loopWine=$(calc "%.6f" "$loopWineTotal - $startup")
tcl=$(tclSeconds) || fail "tclsh did not run the loop"
printf '  native core            %10.4f s\n' "$loopNative"
printf '  KVRUN.EXE under Wine   %10.4f s  (start-up subtracted)\n' "$loopWine"
printf '  tclsh, global scope    %10.4f s\n' "$tcl"
printf '  Tcl / native           %10.2f   (above 1: the native core is faster)\n' \
    "$(calc "%.2f" "$tcl / $loopNative")"
printf '  Tcl / Wine             %10.2f   (above 1: KVRUN.EXE under Wine is faster)\n' \
    "$(calc "%.2f" "$tcl / ($loopWine > 0 ? $loopWine : 1e-9)")"

# --- script dialog ---
if [[ -n ${3:-} ]]; then
    echo "Script dialog under Wine"
    wine "$(realpath "$3")" || fail "the script dialog benchmark did not run"
fi

# --- the environment's debugger on the straight-line script ---
if [[ -n ${4:-} ]]; then
    echo "Debugging the straight-line script in the environment"
    debugOut=
    for ((i = 0; i < repeats; i++)); do
        out=$(KV_NO_UI=1 wine "$(realpath "$4")" "$(windowsPath "$work/straight.kvs")")
        [[ $out == *" code=0"* ]] || fail "the debug run did not end cleanly: $out"
        seconds=$(sed -E 's/^debug_seconds=([^ ]+).*/\1/' <<<"$out")
        if [[ -z $debugOut ]] || awk -v a="$seconds" -v b="$debugBest" 'BEGIN { exit !(a < b) }'; then
            debugBest=$seconds
            debugOut=$out
        fi
    done
    field() { sed -E "s/.*$1=([^ ]+).*/\1/" <<<"$debugOut"; }
    printf '  debug run              %10.4f s  (%.1f %% of KVRUN.EXE'"'"'s run; goal: at most 110 %%)\n' \
        "$debugBest" "$(calc "%.1f" "100 * $debugBest / ($wineRun > 0 ? $wineRun : 1e-9)")"
    printf '  whole Debug command    %10.4f s  (with the end line marked in the editor)\n' \
        "$(field command_seconds)"
    printf '  Single Step            %10.1f ms typical, %.1f ms slowest, %.1f ms from Ready (goal: under 50 ms)\n' \
        "$(field step_ms_median)" "$(field step_ms_max)" "$(field step_ms_first)"
fi
