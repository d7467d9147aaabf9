#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the sounds cost the game, with no sound server and with a private PulseAudio server
# (a null sink): the idle table's share of one core over SECONDS (30 unless given), the times
# its main thread and all its threads woke meanwhile, its resident memory, and the ms from the
# exit command ("ext") and from the close box until the process has ended (the median of
# RUNS runs, 5 unless given). TRIMBA_BUILD names another build folder to measure (an older
# version's, for a comparison); without it the release build is brought up to date.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
runs="${2:-5}"
build="${TRIMBA_BUILD:-build/release}"
if [ -z "${TRIMBA_BUILD:-}" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j 6 --target table_probe >/dev/null
fi
source scripts/lib/sound_server.sh
run="$(mktemp -d)"
trap 'stop_sound_server; rm -rf "$run"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
cp "$build"/run/*.dll "$run"/
probe="$(realpath "$build")/tools/table_probe"
source scripts/lib/measure.sh
start_xvfb
cd "$run"
# The ms from the probe's exit command to the end of its process.
exit_ms() {
    local out end
    out=$("$probe" exit "$1" 2>/dev/null)
    end=$(date +%s%N)
    awk -v start="$(figure exit_ns <<<"$out")" -v end="$end" 'BEGIN {printf "%.0f", (end - start) / 1e6}'
}
report() {
    local out menu=() close=() i
    out=$("$probe" idle "$seconds" 2>/dev/null)
    for ((i = 0; i < runs; i++)); do
        menu+=("$(exit_ms menu)")
        close+=("$(exit_ms close)")
    done
    echo "$1:"
    echo "  idle table: $(figure cpu_percent <<<"$out") % of one core over ${seconds} s," \
        "wake-ups $(figure wakeups_main <<<"$out") (main thread)," \
        "$(figure wakeups_all <<<"$out") (all threads), resident $(figure rss_kb <<<"$out") kB"
    echo "  ended after the exit command: $(printf '%s\n' "${menu[@]}" | median) ms," \
        "after the close box: $(printf '%s\n' "${close[@]}" | median) ms (median of $runs)"
}
unset PULSE_SERVER
report "no sound server"
if start_sound_server; then
    report "a PulseAudio server with a null sink"
else
    echo "no sound server could be started: $sound_server_error"
fi
