#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes every target for SECONDS seconds (default 60), all at once: the options reader, the
# records reader and writer, the name entry and the script interpreter, built with libFuzzer
# and the sanitizers (the preset fuzz). Each target starts from the seed corpus of the
# repository (fuzz/corpus) in a working copy under build/fuzz, so that what it finds does not
# change the tree (absolute paths: the script target works in a folder of its own). Prints
# the executions of each target; an input that breaks a target is kept under
# build/fuzz/findings and fails the script. Add it to fuzz/corpus to keep it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(options records name_entry script)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-6}" --target "${targets[@]/#/fuzz_}"

work=$PWD/build/fuzz/work
findings=$PWD/build/fuzz/findings
rm -rf "$work"
mkdir -p "$work" "$findings"
pids=()
for t in "${targets[@]}"; do
    mkdir -p "$work/$t/corpus" "$findings/$t"
    cp fuzz/corpus/"$t"/* "$work/$t/corpus/"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        build/fuzz/fuzz/fuzz_"$t" "$work/$t/corpus" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="$findings/$t/" >"$work/$t/log" 2>&1 &
    pids+=($!)
done
failed=0
for k in "${!targets[@]}"; do
    t=${targets[$k]}
    status=0
    wait "${pids[$k]}" || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t/log" | tail -1)
    inputs=$(find "$work/$t/corpus" -type f | wc -l)
    if [ "$status" -eq 0 ]; then
        printf '%-12s %10s executions, %5s inputs in the corpus, no finding\n' "$t" "${runs:-?}" "$inputs"
    else
        failed=1
        printf '%-12s FAILED after %s executions (status %s): see %s and %s\n' "$t" "${runs:-?}" \
            "$status" "$work/$t/log" "$findings/$t"
        grep -m 5 -E "ERROR|fuzz check failed|SUMMARY" "$work/$t/log" || true
    fi
done
exit "$failed"
