#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a deal costs: the game is started under Xvfb in an empty folder at each dealing speed
# (75, 100, 125, 200 and 700 twips a move), and the share of one core its first deal's
# twelve card flights take is measured RUNS times (3 unless given), from the step that sets
# the first card off until a look (ten a second) after the last has landed, so that the faces
# the user's cards turn up count too, with a check that every position of every flying card
# was painted; the median is reported with every run's figure.
# Beside it, run after run, the minimal window deals along the same paths at the same pace, as
# the yardsticks of what Qt itself costs for such a deal: the Qt way (twelve card widgets moved),
# and the lean way (the window draws the cards itself and repaints only the two places of the
# card in flight, its pixels sent as the game sends them).
# BEFORE=<another build folder> measures that build's probe too, alternating run by run.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target table_probe minimal_window >/dev/null
source scripts/lib/measure.sh
run="$(mktemp -d)"
trap 'rm -rf "$run"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
probes=("$PWD/$build/tools/table_probe")
minimal="$PWD/$build/tools/minimal_window"
[ -n "${BEFORE:-}" ] && probes+=("$BEFORE/tools/table_probe")
start_xvfb
cd "$run"
for speed in 75 100 125 200 700; do
    declare -A cpu=() missing=() moves=() seconds=()
    widgets="" drawn=""
    for ((i = 0; i < runs; i++)); do
        out=$("$minimal" deal "$speed" 2>/dev/null || true)
        widgets+="$(figure cpu_percent <<<"$out") "
        out=$("$minimal" deal "$speed" drawn 2>/dev/null || true)
        drawn+="$(figure cpu_percent <<<"$out") "
        for probe in "${probes[@]}"; do
            rm -f option.dll trimba2.dll
            printf ' 6 \r\n 0 \r\n %d \r\n' "$speed" >option.dll
            out=$("$probe" deal 2>/dev/null || true)
            cpu[$probe]+="$(figure cpu_percent <<<"$out") "
            # A run that reports nothing counts as one that dropped a move.
            dropped=$(figure moves_not_painted <<<"$out")
            missing[$probe]=$((${missing[$probe]:-0} + ${dropped:-1}))
            moves[$probe]=$(figure moves <<<"$out")
            seconds[$probe]=$(figure deal_seconds <<<"$out")
        done
    done
    for probe in "${probes[@]}"; do
        # shellcheck disable=SC2086
        printf 'speed %4s: %5s %% of one core over %s s of flights (median of %s: %s), %s moves, %s not painted  (%s)\n' \
            "$speed" "$(printf '%s\n' ${cpu[$probe]} | median)" "${seconds[$probe]}" "$runs" \
            "${cpu[$probe]% }" "${moves[$probe]}" "${missing[$probe]}" "$probe"
    done
    # shellcheck disable=SC2086
    printf 'speed %4s: %5s %% of one core for the minimal window moving card widgets (median of %s: %s)\n' \
        "$speed" "$(printf '%s\n' $widgets | median)" "$runs" "${widgets% }"
    # shellcheck disable=SC2086
    printf 'speed %4s: %5s %% of one core for the minimal window drawing the cards itself (median of %s: %s)\n' \
        "$speed" "$(printf '%s\n' $drawn | median)" "$runs" "${drawn% }"
    unset cpu missing moves seconds
done
echo "load average while measured: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
