#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What an idle table costs: the game is started under Xvfb, deals its first deal and waits
# for the user; then the share of one core it uses is measured over SECONDS (30 unless
# given). The same window is measured once more kept busy by timers of 1 and 2 ms that
# rewrite the money labels and redraw the upkeep, as polled ticks would. The game finds no
# options, records or sound server. BEFORE=<another build folder> measures that build's idle
# table too, right after.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target table_probe >/dev/null
run="$(mktemp -d)"
trap 'rm -rf "$run"' EXIT
cp "$build"/run/*.dll "$run"/ 2>/dev/null || true
probe="$PWD/$build/tools/table_probe"
cd "$run"
measure() {
    local probe="$1"
    shift
    rm -f option.dll trimba2.dll
    xvfb-run -a -s "-screen 0 1280x1024x24" "$probe" idle "$seconds" "$@" 2>/dev/null |
        awk '/^cpu_percent/ {print $2}'
}
idle=$(measure "$probe")
busy=$(measure "$probe" busy)
echo "idle table:                    ${idle} % of one core over ${seconds} s"
echo "kept busy by 1 ms and 2 ms timers: ${busy} % of one core over ${seconds} s"
if [ -n "${BEFORE:-}" ]; then
    echo "before ($BEFORE), idle table:  $(measure "$BEFORE/tools/table_probe") % of one core over ${seconds} s"
fi
