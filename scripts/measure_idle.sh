#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What an idle table costs: the game is started under Xvfb, deals its first deal and waits
# for the user; then the share of one core it uses is measured over SECONDS (30 unless
# given), RUNS times (3 unless given), and the median is reported with every run's figure.
# The same window is measured once more kept busy by timers of 1 and 2 ms that rewrite the
# money labels and redraw the upkeep, as polled ticks would. The game finds its sound files
# but no options, records or sound server. BEFORE=<another build folder> measures that
# build's idle table too, each of its runs right after one of this build's.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
runs="${2:-3}"
build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target table_probe >/dev/null
source scripts/lib/measure.sh
run="$(mktemp -d)"
trap 'rm -rf "$run"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
cp "$build"/run/*.dll "$run"/ 2>/dev/null || true
probe="$PWD/$build/tools/table_probe"
start_xvfb
unset PULSE_SERVER
cd "$run"
measure() {
    local probe="$1"
    shift
    rm -f option.dll trimba2.dll
    "$probe" idle "$seconds" "$@" 2>/dev/null | figure cpu_percent
}
now=() before=()
for ((i = 0; i < runs; i++)); do
    now+=("$(measure "$probe")")
    [ -n "${BEFORE:-}" ] && before+=("$(measure "$BEFORE/tools/table_probe")")
done
busy=$(measure "$probe" busy)
echo "idle table:                    $(printf '%s\n' "${now[@]}" | median) % of one core over ${seconds} s (median of ${runs}: ${now[*]})"
echo "kept busy by 1 ms and 2 ms timers: ${busy} % of one core over ${seconds} s"
if [ -n "${BEFORE:-}" ]; then
    echo "before ($BEFORE), idle table:  $(printf '%s\n' "${before[@]}" | median) % of one core over ${seconds} s (median of ${runs}: ${before[*]})"
fi
echo "load average while measured: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
