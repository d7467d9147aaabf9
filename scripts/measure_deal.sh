#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a deal costs: the game is started under Xvfb in an empty folder at each dealing speed
# (75, 100, 125, 200 and 700 twips a move), and the share of one core its first deal's
# twelve card flights take is measured, with a check that every position of every flying
# card was painted. BEFORE=<another build folder> measures that build's probe too, alternating.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target table_probe >/dev/null
run="$(mktemp -d)"
trap 'rm -rf "$run"' EXIT
probes=("$PWD/$build/tools/table_probe")
[ -n "${BEFORE:-}" ] && probes+=("$BEFORE/tools/table_probe")
cd "$run"
for speed in 75 100 125 200 700; do
    for probe in "${probes[@]}"; do
        rm -f option.dll trimba2.dll
        printf ' 6 \r\n 0 \r\n %d \r\n' "$speed" >option.dll
        out=$(xvfb-run -a -s "-screen 0 1280x1024x24" "$probe" deal 2>/dev/null || true)
        awk -v probe="$probe" '
            { v[$1] = $2 }
            END { printf "speed %4s: %5s %% of one core over %s s of flights, %s moves, %s not painted  (%s)\n",
                  v["speed"], v["cpu_percent"], v["deal_seconds"], v["moves"], v["moves_not_painted"], probe }' <<<"$out"
    done
done
