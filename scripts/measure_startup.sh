#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up against a minimal Qt 6 Widgets window, side by side on the same Xvfb screen: the
# ms from the launch until the game's splash is on the screen, and its resident memory once
# the table is dealt, against the ms until the minimal window is on the screen and its
# resident memory. RUNS runs of each, alternating (5 unless given); the medians are printed.
# BEFORE=<another build folder> runs that build's probe too, in the same alternation.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target table_probe minimal_window >/dev/null
run="$(mktemp -d)"
trap 'rm -rf "$run"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
cp "$build"/run/*.dll "$run"/ 2>/dev/null || true
probe="$PWD/$build/tools/table_probe"
minimal="$PWD/$build/tools/minimal_window"
# One X server for every run, so that no run pays for starting it.
source scripts/lib/measure.sh
start_xvfb
cd "$run"
before_probe=""
[ -n "${BEFORE:-}" ] && before_probe="$BEFORE/tools/table_probe"
game_ms=() game_kb=() min_ms=() min_kb=() before_ms=() before_kb=()
for ((i = 0; i < runs; i++)); do
    out=$(TRIMBA_LAUNCH_NS=$(date +%s%N) "$minimal" 2>/dev/null)
    min_ms+=("$(figure window_ms <<<"$out")")
    min_kb+=("$(figure window_rss_kb <<<"$out")")
    rm -f option.dll trimba2.dll
    out=$(TRIMBA_LAUNCH_NS=$(date +%s%N) "$probe" startup 2>/dev/null)
    game_ms+=("$(figure splash_ms <<<"$out")")
    game_kb+=("$(figure table_rss_kb <<<"$out")")
    if [ -n "$before_probe" ]; then
        rm -f option.dll trimba2.dll
        out=$(TRIMBA_LAUNCH_NS=$(date +%s%N) "$before_probe" startup 2>/dev/null)
        before_ms+=("$(figure splash_ms <<<"$out")")
        before_kb+=("$(figure table_rss_kb <<<"$out")")
    fi
done
gm=$(printf '%s\n' "${game_ms[@]}" | median)
mm=$(printf '%s\n' "${min_ms[@]}" | median)
gk=$(printf '%s\n' "${game_kb[@]}" | median)
mk=$(printf '%s\n' "${min_kb[@]}" | median)
echo "launch to splash on screen: ${gm} ms; minimal window: ${mm} ms; ratio $(awk -v a="$gm" -v b="$mm" 'BEGIN {printf "%.2f", a / b}')"
echo "resident memory at the table: ${gk} kB; minimal window: ${mk} kB; ratio $(awk -v a="$gk" -v b="$mk" 'BEGIN {printf "%.2f", a / b}')"
if [ -n "$before_probe" ]; then
    bm=$(printf '%s\n' "${before_ms[@]}" | median)
    bk=$(printf '%s\n' "${before_kb[@]}" | median)
    echo "before ($BEFORE): splash ${bm} ms, ratio $(awk -v a="$bm" -v b="$mm" 'BEGIN {printf "%.2f", a / b}'); memory ${bk} kB, ratio $(awk -v a="$bk" -v b="$mk" 'BEGIN {printf "%.2f", a / b}')"
fi
echo "load average while measured: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
