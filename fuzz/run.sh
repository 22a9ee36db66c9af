#!/usr/bin/env bash
# Runs every libFuzzer target for a while:  fuzz/run.sh BUILD_DIR SECONDS
# New inputs go to build/fuzz/corpus; the seeds and past findings in
# fuzz/corpus are read too. A finding is written to build/fuzz/findings and
# fails the run: add it to fuzz/corpus/TARGET once it is fixed.
set -euo pipefail

bin=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
for target in "$bin"/fuzz_*; do
    [[ -x $target && -f $target ]] || continue
    name=$(basename "$target")
    work="$root/build/fuzz/corpus/$name"
    findings="$root/build/fuzz/findings"
    mkdir -p "$work" "$findings"
    echo "fuzz: $name for ${seconds}s"
    if ! "$target" "$work" "$root/fuzz/corpus/$name" -max_total_time="$seconds" -timeout=10 \
            -rss_limit_mb=2048 -max_len=65536 -print_final_stats=0 \
            -artifact_prefix="$findings/$name-" >"$root/build/fuzz/$name.log" 2>&1; then
        echo "fuzz: $name found a fault; see build/fuzz/$name.log and $findings" >&2
        tail -n 30 "$root/build/fuzz/$name.log" >&2
        status=1
    fi
done
exit $status
