#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the picture of the table shown in the README: starts the game (under Xvfb when it is
# there, else on Qt's offscreen platform), lets it deal the first deal, and saves the table
# window to docs/table.png. SCALE=2 takes it at twice the size.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/table.png}"
build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target table_probe >/dev/null
mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
# The game runs in a folder of its own, as on a first start: no options, no records.
run="$(mktemp -d)"
trap 'rm -rf "$run"' EXIT
cp "$build"/run/*.dll "$run"/ 2>/dev/null || true
probe="$PWD/$build/tools/table_probe"
export QT_SCALE_FACTOR="${SCALE:-1}"
cd "$run"
if command -v xvfb-run >/dev/null; then
    size=$((1280 * ${SCALE:-1}))x$((1024 * ${SCALE:-1}))x24
    xvfb-run -a -s "-screen 0 $size" "$probe" shot "$out"
else
    QT_QPA_PLATFORM=offscreen "$probe" shot "$out"
fi
echo "Saved $out"
