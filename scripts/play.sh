#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game (only the program and its sounds) and starts it with its options and records
# in the run folder of the build. Without Qt (no table window built) it runs the headless
# driver on a short demonstration script instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
run=build/release/run
mkdir -p "$run"
if grep -q '^TRIMBA_WINDOWS:BOOL=ON' build/release/CMakeCache.txt; then
    cmake --build --preset release -j "$(nproc)" --target trimba
    exec build/release/src/windows/trimba --dir "$run"
fi
echo "The table window is not built: running the headless driver on a demonstration script."
cmake --build --preset release -j "$(nproc)" --target trimba-sim trimba_sounds
cd "$run" && exec ../src/trimba-sim script ../../../scripts/demo.script
