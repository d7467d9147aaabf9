#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The instructions the start executes, counted by callgrind: from the launch until the game's
# splash has been painted (table_probe splash), against the same of the minimal Qt window
# (minimal_window painted), in an empty folder on an Xvfb screen of their own. Every thread
# is counted and shown; the X server's work is not. Unlike the milliseconds of
# measure_startup.sh, the count is the same run after run whatever else the machine does
# (within a few hundred thousand: the drawing threads take their pictures in whatever order
# they come free). BEFORE=<another build folder> counts that build's probe too.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target table_probe minimal_window >/dev/null
run="$(mktemp -d)"
trap 'rm -rf "$run"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
mkdir "$run/empty"
source scripts/lib/measure.sh
start_xvfb

# Counts one program; prints its total and each thread's share, in millions.
count() {
    local name="$1"
    shift
    rm -f "$run"/cg.*
    (cd "$run/empty" && rm -f option.dll trimba2.dll &&
        TRIMBA_LAUNCH_NS=$(date +%s%N) valgrind --tool=callgrind --separate-threads=yes \
            --callgrind-out-file="$run/cg.%p" "$@" >/dev/null 2>&1)
    # The program's own files are those of the lowest process id: a child it forks (the
    # session bus's launcher) starts with a copy of its counts.
    local pid
    pid=$(find "$run" -name 'cg.*-01' | sed 's/.*cg\.\([0-9]*\)-01/\1/' | sort -n | head -n 1)
    awk -v name="$name" '
        FNR == 1 { n = split(FILENAME, parts, "-"); thread = parts[n] }
        /^summary:/ { total += $2; line = line sprintf(" %s:%.1f", thread, $2 / 1e6) }
        END { printf "%-8s %7.1f M instructions; by thread (M):%s\n", name, total / 1e6, line }
    ' "$run/cg.$pid"-*
}

# A start keeps what it drew for the next (the game's start-up cache), valid for the program and
# the libraries it runs with: valgrind's own among them. So a launch to the dealt table under
# valgrind first, for the count of a start after an earlier one; each probe keeps its own in a
# cache folder of the run (the player's is left alone).
prime() {
    export XDG_CACHE_HOME="$run/cache-$2"
    (cd "$run/empty" && rm -f option.dll trimba2.dll &&
        TRIMBA_LAUNCH_NS=$(date +%s%N) valgrind --tool=callgrind --callgrind-out-file=/dev/null \
            "$1" startup >/dev/null 2>&1) || true
}
count minimal "$PWD/$build/tools/minimal_window" painted
prime "$PWD/$build/tools/table_probe" now
count now "$PWD/$build/tools/table_probe" splash
if [ -n "${BEFORE:-}" ]; then
    prime "$(realpath "$BEFORE")/tools/table_probe" before
    count before "$(realpath "$BEFORE")/tools/table_probe" splash
fi
