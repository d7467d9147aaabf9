#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and starts it in the run folder, where the build writes its sound files and
# where the game keeps its options and records. Without Qt (no table window built) it runs the
# headless driver on a short demonstration script instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
run=build/release/run
mkdir -p "$run"
if [ -x build/release/src/windows/trimba ]; then
    cd "$run" && exec ../src/windows/trimba
fi
echo "The table window is not built: running the headless driver on a demonstration script."
cd "$run" && exec ../src/trimba-sim script ../../../scripts/demo.script
