#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Crash safety of the game's saves: trimba-sim plays a game to a won end, which writes the
# records file and then the options file, and is killed with SIGKILL at a random moment of
# its run, TRIALS times (default 300). After every trial each file must be either the old one
# or the new one, byte for byte: never missing, empty or half written.
# Usage: scripts/kill_test.sh [TRIALS] [TRIMBA_SIM]
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-300}
sim=$(realpath "${2:-build/release/src/trimba-sim}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A won game: the opponents lose their money, the name entry, the records window, and the
# No of the new-game question, which ends the program and writes the options (back 2).
cat >"$work/win.script" <<'SCRIPT'
seed 7
start
run
menu rub
click Image2
set denc1 0
set denc2 0
set denc3 5
request Timer4
run 1
run
answer ok
run
type Тестер
click Command1
run
click Command1
run
answer no
SCRIPT
printf ' 4 \r\n 3 \r\n 75 \r\n' >"$work/option.old"
for k in 1 2 3 4 5 6 7 8 9 10; do printf '0%d:00:00 Row %d\r\n' "$k" "$k"; done >"$work/trimba2.old"

# Puts the old files in a fresh game folder.
fresh() {
    rm -rf "$work/game"
    mkdir "$work/game"
    cp "$work/option.old" "$work/game/option.dll"
    cp "$work/trimba2.old" "$work/game/trimba2.dll"
}

# The files a whole run leaves, and how long it takes (the quickest of five runs).
run_us=
for k in 1 2 3 4 5; do
    fresh
    start=$(date +%s%N)
    (cd "$work/game" && "$sim" script "$work/win.script" >/dev/null)
    us=$((($(date +%s%N) - start) / 1000))
    if [ -z "$run_us" ] || [ "$us" -lt "$run_us" ]; then run_us=$us; fi
done
cp "$work/game/option.dll" "$work/option.new"
cp "$work/game/trimba2.dll" "$work/trimba2.new"
if cmp -s "$work/option.old" "$work/option.new" || cmp -s "$work/trimba2.old" "$work/trimba2.new"; then
    echo "kill test: the run did not change both files" >&2
    exit 1
fi

# Kills land anywhere from the start to a little after the end of a whole run.
range_us=$((run_us + run_us / 4 + 1))
killed=0 before=0 between=0 after=0 leftovers=0
for ((trial = 1; trial <= trials; trial++)); do
    fresh
    (cd "$work/game" && exec "$sim" script "$work/win.script" >/dev/null 2>&1) &
    pid=$!
    delay_us=$(((RANDOM * 32768 + RANDOM) % range_us))
    sleep "$(printf '0.%06d' "$delay_us")"
    if kill -KILL "$pid" 2>/dev/null; then killed=$((killed + 1)); fi
    wait "$pid" 2>/dev/null || true
    state=""
    for f in trimba2 option; do
        name=$f.dll
        [ "$f" = option ] && name=option.dll
        if cmp -s "$work/game/$name" "$work/$f.old"; then
            state+="old "
        elif cmp -s "$work/game/$name" "$work/$f.new"; then
            state+="new "
        else
            echo "kill test: trial $trial (killed after ${delay_us} us): $name is neither the old nor the new file" >&2
            ls -la "$work/game" >&2
            exit 1
        fi
    done
    case "$state" in
        "old old ") before=$((before + 1)) ;;
        "new old ") between=$((between + 1)) ;;
        "new new ") after=$((after + 1)) ;;
        *) echo "kill test: trial $trial: the options were saved before the records ($state)" >&2; exit 1 ;;
    esac
    leftovers=$((leftovers + $(find "$work/game" -name '*.tmp.*' | wc -l)))
done
echo "kill test: $trials trials, $killed killed during the run (a whole run takes ${run_us} us):" \
    "both files old $before, records new and options old $between, both new $after;" \
    "temporary files left by killed saves: $leftovers"
