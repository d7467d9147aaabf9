#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up against a minimal Qt 6 Widgets window, side by side on the same Xvfb screen: the
# ms from the launch until the game's splash is on the screen (exposed) and until it has been
# painted, and the game's resident memory once the table is dealt, against the same of the
# minimal window. The game runs in an empty folder and in a folder with its seven sound files,
# with no sound server, and in the folder with the sound files once more with a private
# PulseAudio server (a null sink; left out where none can be started), and in the empty folder
# as a first start, with nothing kept by an earlier one. RUNS runs of each,
# alternating, each round starting one launch further into the list, with SETTLE seconds (1
# unless given) before every launch (5 runs unless given); the medians are printed.
# BEFORE=<another build folder> runs that build's probe too, in the same alternation (a probe
# that does not tell the painted time shows 0 for it).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target table_probe minimal_window >/dev/null
run="$(mktemp -d)"
source scripts/lib/sound_server.sh
trap 'stop_sound_server; rm -rf "$run"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
mkdir "$run/empty" "$run/sounds"
cp "$build"/run/[1-7].dll "$run/sounds"/
minimal="$PWD/$build/tools/minimal_window"
probes=("$PWD/$build/tools/table_probe")
names=(now)
if [ -n "${BEFORE:-}" ]; then
    probes+=("$(realpath "$BEFORE")/tools/table_probe")
    names+=(before)
fi
# One X server for every run, so that no run pays for starting it.
source scripts/lib/measure.sh
start_xvfb
# The server is named to the game of the third condition only.
unset PULSE_SERVER
# "first": the empty folder, and a cache folder of its own emptied before every launch, so that
# the start finds nothing that an earlier one kept (see below).
folders=(empty sounds first)
server=""
if start_sound_server; then
    server="$PULSE_SERVER"
    unset PULSE_SERVER
    folders+=(server)
else
    echo "without a sound server: $sound_server_error"
fi
declare -A shown painted kb
min_shown=() min_painted=() min_kb=()
# Every launch of a round, the minimal window's among them; each round starts one further into
# the list, so that over the rounds each launch comes as often first, second and so on, and
# whatever the launch before leaves behind (the X server's clean-up of the last client, the
# machine's drift within a round) falls on all of them alike.
launches=(minimal)
for k in "${!probes[@]}"; do
    for folder in "${folders[@]}"; do launches+=("$k $folder"); done
done
# A start keeps what it drew for the next (the game's start-up cache, valid for the program it
# was made by): each probe keeps its own in a cache folder of the run (the player's is left
# alone), and is launched once first, not counted, as a player's earlier start.
for k in "${!probes[@]}"; do
    (cd "$run/empty" && XDG_CACHE_HOME="$run/cache-$k" TRIMBA_LAUNCH_NS=$(date +%s%N) \
        "${probes[$k]}" startup >/dev/null 2>&1) || true
    rm -f "$run/empty/option.dll" "$run/empty/trimba2.dll"
done
for ((i = 0; i < runs; i++)); do
    for ((j = 0; j < ${#launches[@]}; j++)); do
        launch="${launches[$(((i + j) % ${#launches[@]}))]}"
        # A moment for the X server and the machine to settle after the last launch's end.
        sleep "${SETTLE:-1}"
        if [ "$launch" = minimal ]; then
            out=$(cd "$run/empty" && TRIMBA_LAUNCH_NS=$(date +%s%N) "$minimal" 2>/dev/null)
            min_shown+=("$(figure window_ms <<<"$out")")
            min_painted+=("$(figure window_painted_ms <<<"$out")")
            min_kb+=("$(figure window_rss_kb <<<"$out")")
            continue
        fi
        read -r k folder <<<"$launch"
        dir="$folder" named=(XDG_CACHE_HOME="$run/cache-$k")
        if [ "$folder" = server ]; then dir=sounds named+=(PULSE_SERVER="$server"); fi
        if [ "$folder" = first ]; then
            dir=empty named=(XDG_CACHE_HOME="$run/cache-first")
            rm -rf "$run/cache-first"
        fi
        rm -f "$run/$dir/option.dll" "$run/$dir/trimba2.dll"
        out=$(cd "$run/$dir" && env "${named[@]}" TRIMBA_LAUNCH_NS=$(date +%s%N) "${probes[$k]}" startup 2>/dev/null)
        shown[$k,$folder]+="$(figure splash_ms <<<"$out") "
        painted[$k,$folder]+="$(figure splash_painted_ms <<<"$out" | grep . || echo 0) "
        kb[$k,$folder]+="$(figure table_rss_kb <<<"$out") "
    done
done
ms=$(printf '%s\n' "${min_shown[@]}" | median)
mp=$(printf '%s\n' "${min_painted[@]}" | median)
mk=$(printf '%s\n' "${min_kb[@]}" | median)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
of() { tr ' ' '\n' <<<"$1" | grep . | median; }
echo "minimal window: on the screen after ${ms} ms, painted after ${mp} ms; resident memory ${mk} kB"
for k in "${!probes[@]}"; do
    for folder in "${folders[@]}"; do
        gs=$(of "${shown[$k,$folder]}")
        gp=$(of "${painted[$k,$folder]}")
        gk=$(of "${kb[$k,$folder]}")
        case "$folder" in
            empty) where="no sound files" ;;
            sounds) where="sound files, no sound server" ;;
            server) where="sound files, a sound server" ;;
            first) where="no sound files, nothing kept by an earlier start" ;;
        esac
        echo "${names[$k]}, $where: splash on the screen after ${gs} ms ($(ratio "$gs" "$ms") ×)," \
            "painted after ${gp} ms ($(ratio "$gp" "$mp") ×); resident memory at the table ${gk} kB ($(ratio "$gk" "$mk") ×)"
    done
done
if [ -n "${BEFORE:-}" ]; then echo "before: $BEFORE"; fi
echo "load average while measured: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
