#!/usr/bin/env bash
# The benchmarks behind `make bench`; run inside a Wine session (tools/wine-session).
#   bench/run.sh KVBENCH KVRUN_EXE EXIT_CODE_EXE [DIALOG_BENCH_EXE [DEBUG_BENCH_EXE]]
# Each row is a piece of work run by the native core (kvbench, against the fake
# host), printed beside its goal; the counting loop is also run by python3 and
# tclsh in the same run, and the straight-line script, the loop and LOADFILE
# into a sorted list beside a plain one by KVRUN.EXE under Wine. With
# DIALOG_BENCH_EXE, the script dialog under Wine (DIALOG CREATE with 50
# controls until its window shows; a DIALOG SET and @DLGTEXT round trip);
# with DEBUG_BENCH_EXE, the straight-line script debugged in the
# environment's real main window and editor against KVRUN.EXE's run of it (the
# same run call on the same host inside the benchmark's process: the run lasts
# a fraction of Wine's start-up, too little to find by subtraction), and how
# long Single Step takes to answer on it. Every figure is the best of a few runs. A benchmark that cannot
# run, or that ends other than expected, fails the whole script: a missing
# figure is no result. The script ends with status 1 when a row misses its goal.
set -euo pipefail

fail() { echo "bench: $*" >&2; exit 1; }
command -v tclsh >/dev/null || fail "tclsh is needed for the loop (tools/install-deps.sh installs tcl)"
command -v python3 >/dev/null || fail "python3 is needed for the loop"

kvbench=$(realpath "$1")
kvrun=$(realpath "$2")
exitCodeExe=$(realpath "$3")
root=$(cd "$(dirname "$0")/.." && pwd)
work="$root/build/bench/scripts"
repeats=${BENCH_REPEATS:-3}
mkdir -p "$work"

windowsPath() { local p="Z:$1"; echo "${p//\//\\}"; }
calc() { awk "BEGIN { printf \"$1\n\", $2 }"; }
best() { sort -g | head -n 1; }
crlf() { sed 's/$/\r/'; }

# --- the scripts ---
straightLines=300000
awk -v n=$straightLines 'BEGIN {
    letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    for (i = 0; i < n; i++) printf "%%%s = x%d\r\n", substr(letters, i % 26 + 1, 1), i % 100
}' >"$work/straight.kvs"
awk -v n=$straightLines 'BEGIN { for (i = 0; i < n; i++) printf "%%A = x42\r\n" }' >"$work/x42.kvs"
printf '%%A = x\r\n' >"$work/one_line.kvs"
# A closing GOTO proves each result: a wrong value finds no label.
printf '%s\r\n' '%A = 0' 'REPEAT' '%A = @SUCC(%A)' 'UNTIL @EQUAL(%A,1000000)' \
    'GOTO reached_%A' ':reached_1000000' >"$work/loop.kvs"
loopLines=6
cat >"$work/loop.tcl" <<'EOF'
set start [clock microseconds]
set a 0
while {$a != 1000000} { set a [expr {$a + 1}] }
puts [expr {([clock microseconds] - $start) / 1e6}]
EOF
cat >"$work/loop.py" <<'EOF'
import time
start = time.perf_counter()
a = 0
while a != 1000000:
    a = a + 1
print(time.perf_counter() - start)
EOF

# count ITERATIONS FILLER: GOSUB to a label at line 100,000 and back, ITERATIONS times.
farLabelScript() {
    local iterations=$1 out=$2
    {
        printf '%s\n' '%N = 0' 'REPEAT' 'GOSUB far' '%N = @SUCC(%N)' "UNTIL @EQUAL(%N,$iterations)" \
            'GOTO finished'
        awk 'BEGIN { for (i = 7; i < 100000; i++) print "REM filler" }'
        printf '%s\n' ':far' 'EXIT' ':finished'
    } | crlf >"$out"
}
farLabelScript 20000 "$work/far_many.kvs"
farLabelScript 1 "$work/far_one.kvs"
farLines=100002

gotoPairs=16000
awk -v n=$gotoPairs 'BEGIN { for (i = 1; i <= n; i++) printf "GOTO next%d\r\n:next%d\r\n", i, i }' \
    >"$work/goto_pairs.kvs"

# 100,000 distinct keys in a scrambled order; the last line is the one @MATCH looks for.
listItems=100000
awk -v n=$listItems 'BEGIN { for (i = 1; i < n; i++) printf "K%06d\r\n", (i * 48271) % 100003
                             print "ZZLAST\r" }' >"$work/keys.txt"
printf '%s\r\n' 'LIST 1,CREATE,SORTED' 'LIST 1,LOADFILE,C:\KEYS.TXT' 'GOTO count_@COUNT(1)' \
    ":count_$listItems" >"$work/loadfile.kvs"
{
    echo 'LIST 1,CREATE,SORTED'
    awk -v n=$listItems 'BEGIN { for (i = 1; i < n; i++) printf "LIST 1,ADD,K%06d\n", (i * 48271) % 100003
                                 print "LIST 1,ADD,ZZLAST" }'
    printf '%s\n' 'LIST 1,SEEK,50000' 'GOTO item_@ITEM(1)' ':item_K050002' 'GOTO count_@COUNT(1)' \
        ":count_$listItems"
} | crlf >"$work/listadd.kvs"
listAddLines=$((listItems + 6))

matchScript() {
    local calls=$1 out=$2
    printf '%s\r\n' 'LIST 1,CREATE' 'LIST 1,LOADFILE,C:\KEYS.TXT' '%N = 0' 'REPEAT' 'LIST 1,SEEK,0' \
        '%R = @MATCH(1,zzlast)' '%N = @SUCC(%N)' "UNTIL @EQUAL(%N,$calls)" 'GOTO found_@INDEX(1)' \
        ":found_$((listItems - 1))" >"$out"
}
matchScript 200 "$work/match_many.kvs"
matchScript 1 "$work/match_one.kvs"
matchLines=10

appendScript="$work/append.kvs"
{
    printf '%%B = %s\n' "$(head -c 10000 /dev/zero | tr '\0' 'x')"
    printf '%s\n' '%N = 0' 'REPEAT' '%A = %A%B' '%N = @SUCC(%N)' 'UNTIL @EQUAL(%N,1000)' \
        'GOTO length_@LEN(%A)' ':length_10000000'
} | crlf >"$appendScript"
appendLines=8

# IF false over a block of 10,000 lines that start with I, ITERATIONS times.
skipBlock=10000
skipScript() {
    local iterations=$1 out=$2
    {
        printf '%s\n' '%N = 0' 'REPEAT' 'IF %Z'
        awk -v n=$skipBlock 'BEGIN { for (i = 0; i < n; i++) print "INFO skipped" }'
        printf '%s\n' 'END' '%N = @SUCC(%N)' "UNTIL @EQUAL(%N,$iterations)"
    } | crlf >"$out"
}
skipScript 200 "$work/skip_many.kvs"
skipScript 1 "$work/skip_one.kvs"
skipLines=$((skipBlock + 6))

# --- measuring ---
fakeFiles=(--file "C:\\KEYS.TXT=$work/keys.txt")

# Native: the seconds kvbench reports, reading and splitting the script
# included; with a third argument `run`, those of running it alone. Fails
# unless the run ended at `line` with code 0.
nativeSeconds() {
    local script=$1 line=$2 part=${3:-whole} i out
    for ((i = 0; i < repeats; i++)); do
        out=$("$kvbench" "${fakeFiles[@]}" "$script")
        if [[ $out != *" code=0 line=$line" ]]; then
            echo "bench: native run of $(basename "$script") ended unexpectedly: $out" >&2
            return 1
        fi
        if [[ $part == run ]]; then
            sed -E 's/^seconds=([^ ]+) load_seconds=([^ ]+).*/\1 \2/' <<<"$out" | awk '{ printf "%.6f\n", $1 - $2 }'
        else
            sed -E 's/^seconds=([^ ]+).*/\1/' <<<"$out"
        fi
    done | best
}

# KVRUN.EXE: wall-clock seconds of the whole process, started by exit_code.exe,
# which reads its full exit code: it must be a clean end at `line`.
kvrunSeconds() {
    local script=$1 line=$2 i start code
    # The plain form: Wine quotes an argument with blanks, and KVRUN takes that.
    local argument
    argument=$(windowsPath "$script")
    for ((i = 0; i < repeats; i++)); do
        start=$EPOCHREALTIME
        code=$(KV_NO_UI=1 wine "$exitCodeExe" "$(windowsPath "$kvrun")" "$argument" | tr -d '\r')
        if [[ $code != "$line" ]]; then
            echo "bench: KVRUN.EXE run of $(basename "$script") ended with exit code '$code'," \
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

pythonSeconds() {
    local i
    for ((i = 0; i < repeats; i++)); do python3 "$work/loop.py"; done | best
}

missed=0
# row TEXT VALUE UNIT GOAL: prints a row beside its goal (a value at most GOAL).
row() {
    local verdict=met
    if awk -v v="$2" -v g="$4" 'BEGIN { exit !(v > g) }'; then verdict=MISSED; missed=1; fi
    printf '  %-58s %12.4f %-3s  goal <= %-8.4g %s\n' "$1" "$2" "$3" "$4" "$verdict"
}

echo "Native core (kvbench against the fake host; best of $repeats)"
startupNative=$(nativeSeconds "$work/one_line.kvs" 1) || fail "the one-line script did not run"

loopNative=$(nativeSeconds "$work/loop.kvs" $loopLines) || fail "the counting loop did not run"
loopNative=$(calc "%.6f" "$loopNative - $startupNative")
python=$(pythonSeconds) || fail "python3 did not run the loop"
tcl=$(tclSeconds) || fail "tclsh did not run the loop"
row "counting loop to 1000000, start-up subtracted (s)" "$loopNative" s "$python"
printf '  %-58s %12.4f s\n' "  python3, global scope" "$python"
printf '  %-58s %12.4f s\n' "  tclsh, global scope" "$tcl"

farMany=$(nativeSeconds "$work/far_many.kvs" $farLines) || fail "the far GOSUB did not run"
farOne=$(nativeSeconds "$work/far_one.kvs" $farLines) || fail "the far GOSUB did not run"
row "GOSUB to a label at line 100000, with its loop (us a jump)" \
    "$(calc "%.6f" "($farMany - $farOne) * 1e6 / 19999")" us 1

pairs=$(nativeSeconds "$work/goto_pairs.kvs" $((2 * gotoPairs))) || fail "the GOTO pairs did not run"
row "$gotoPairs GOTO/label pairs, each to the next line (us a GOTO)" \
    "$(calc "%.6f" "$pairs * 1e6 / $gotoPairs")" us 0.5

loadFile=$(nativeSeconds "$work/loadfile.kvs" 4) || fail "LIST LOADFILE did not run"
row "LIST LOADFILE of $listItems lines into a sorted list (ms)" \
    "$(calc "%.6f" "($loadFile - $startupNative) * 1e3")" ms 100

listAdd=$(nativeSeconds "$work/listadd.kvs" $listAddLines) || fail "LIST ADD did not run"
row "LIST ADD of $listItems random keys into a sorted list (ms)" \
    "$(calc "%.6f" "($listAdd - $startupNative) * 1e3")" ms 150

append=$(nativeSeconds "$appendScript" $appendLines) || fail "the appending loop did not run"
row "%A = %A%B with a 10000-character %B up to 10 MB (ms)" \
    "$(calc "%.6f" "($append - $startupNative) * 1e3")" ms 100

matchMany=$(nativeSeconds "$work/match_many.kvs" $matchLines) || fail "@MATCH did not run"
matchOne=$(nativeSeconds "$work/match_one.kvs" $matchLines) || fail "@MATCH did not run"
row "@MATCH of the last of $listItems items (ms a call)" \
    "$(calc "%.6f" "($matchMany - $matchOne) * 1e3 / 199")" ms 0.5

skipMany=$(nativeSeconds "$work/skip_many.kvs" $skipLines) || fail "the IF block did not run"
skipOne=$(nativeSeconds "$work/skip_one.kvs" $skipLines) || fail "the IF block did not run"
row "IF false over $skipBlock lines that start with I (ns a line)" \
    "$(calc "%.6f" "($skipMany - $skipOne) * 1e9 / (199 * $skipBlock)")" ns 8

# A line's own run, each line run once: the script's reading and splitting,
# beside it, are left out of the row.
x42Run=$(nativeSeconds "$work/x42.kvs" $straightLines run) || fail "the straight-line script did not run"
x42=$(nativeSeconds "$work/x42.kvs" $straightLines) || fail "the straight-line script did not run"
row "a straight-line %A = x42 line, run alone (ns a line)" "$(calc "%.6f" "$x42Run * 1e9 / $straightLines")" ns 20
printf '  %-58s %12.4f ns\n' "  with reading and splitting the script" "$(calc "%.6f" "$x42 * 1e9 / $straightLines")"

# --- KVRUN.EXE under Wine ---
if [[ -n ${BENCH_NATIVE_ONLY:-} ]]; then
    ((missed == 0)) || { echo "bench: a row missed its goal" >&2; exit 1; }
    exit 0
fi
echo "KVRUN.EXE under Wine (the loop with Wine's start-up, measured with a one-line script, subtracted)"
native=$(nativeSeconds "$work/straight.kvs" $straightLines) || fail "the straight-line script did not run"
startup=$(kvrunSeconds "$work/one_line.kvs" 1) || fail "KVRUN.EXE did not run the one-line script"
wineTotal=$(kvrunSeconds "$work/straight.kvs" $straightLines) ||
    fail "KVRUN.EXE did not run the straight-line script"
nativeRate=$(calc "%.0f" "$straightLines / $native")
printf '  straight-line script, native core    %12s lines/s  (%.4f s, %.3f us a line)\n' \
    "$nativeRate" "$native" "$(calc "%.4f" "$native * 1e6 / $straightLines")"
# The run itself now lasts less than the start-up varies, so no rate is derived.
printf '  straight-line script, KVRUN.EXE      %12.4f s whole process  (one-line script %.4f s)\n' \
    "$wineTotal" "$startup"
loopWineTotal=$(kvrunSeconds "$work/loop.kvs" $loopLines) || fail "KVRUN.EXE did not run the counting loop"
loopWine=$(calc "%.6f" "$loopWineTotal - $startup")
printf '  counting loop, KVRUN.EXE             %12.4f s  (python3 %.4f s, tclsh %.4f s)\n' \
    "$loopWine" "$python" "$tcl"

# The same file loaded into a sorted list and into a plain one in the same
# run: what the locale's order costs on the real system.
loadScript() {
    local create=$1 out=$2
    printf '%s\r\n' "$create" "LIST 1,LOADFILE,$(windowsPath "$work/keys.txt")" 'GOTO count_@COUNT(1)' \
        ":count_$listItems" >"$out"
}
loadScript 'LIST 1,CREATE,SORTED' "$work/loadfile_sorted_wine.kvs"
loadScript 'LIST 1,CREATE' "$work/loadfile_plain_wine.kvs"
sortedLoad=$(kvrunSeconds "$work/loadfile_sorted_wine.kvs" 4) || fail "KVRUN.EXE did not load the sorted list"
plainLoad=$(kvrunSeconds "$work/loadfile_plain_wine.kvs" 4) || fail "KVRUN.EXE did not load the plain list"
row "LIST LOADFILE of $listItems lines, sorted less plain, KVRUN.EXE (ms)" \
    "$(calc "%.6f" "($sortedLoad - $plainLoad) * 1e3")" ms 100
printf '  %-58s %12.4f s\n' "  plain list, whole process" "$plainLoad"


# --- script dialog ---
if [[ -n ${4:-} ]]; then
    echo "Script dialog under Wine"
    wine "$(realpath "$4")" || missed=1   # its own line says whether it missed a goal or did not run
fi

# --- the environment's debugger on the straight-line script ---
if [[ -n ${5:-} ]]; then
    echo "Debugging the straight-line script in the environment"
    debugOut=
    for ((i = 0; i < repeats; i++)); do
        out=$(KV_NO_UI=1 wine "$(realpath "$5")" "$(windowsPath "$work/straight.kvs")")
        [[ $out == *" code=0"* ]] || fail "the debug run did not end cleanly: $out"
        seconds=$(sed -E 's/.*debug_seconds=([^ ]+).*/\1/' <<<"$out")
        run=$(sed -E 's/^run_seconds=([^ ]+).*/\1/' <<<"$out")
        if [[ -z $debugOut ]] || awk -v a="$seconds" -v b="$debugBest" 'BEGIN { exit !(a < b) }'; then
            debugBest=$seconds
            debugOut=$out
        fi
        if [[ -z ${runBest:-} ]] || awk -v a="$run" -v b="$runBest" 'BEGIN { exit !(a < b) }'; then
            runBest=$run
        fi
    done
    field() { sed -E "s/.*$1=([^ ]+).*/\1/" <<<"$debugOut"; }
    row "debug run of the straight-line script (% of KVRUN.EXE's run)" \
        "$(calc "%.4f" "100 * $debugBest / ($runBest > 0 ? $runBest : 1e-9)")" % 110
    printf '  %-58s %12.4f s\n' "  debug run" "$debugBest"
    printf '  %-58s %12.4f s\n' "  KVRUN.EXE's run of it, in the same process" "$runBest"
    printf '  %-58s %12.4f s\n' "  whole Debug command, with the end line marked" \
        "$(field command_seconds)"
    row "Single Step, slowest answer (ms)" "$(field step_ms_max)" ms 50
    printf '  %-58s %12.1f ms typical, %.1f ms from Ready\n' "  Single Step" \
        "$(field step_ms_median)" "$(field step_ms_first)"
fi

((missed == 0)) || { echo "bench: a row missed its goal" >&2; exit 1; }
