#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and runs every test: the release build, the kill test of the saves, the
# sanitizer build, a short run of every fuzz target, the formatting and licence checks, the
# static checks and the Debian package's checks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

jobs=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

echo "== release build and tests"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

echo "== saves killed at random moments"
bash scripts/kill_test.sh 300

bash scripts/check_sounds.sh

echo "== sanitizer build and tests"
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset debug -j "$jobs"

echo "== fuzz targets, 20 s each"
bash scripts/fuzz.sh 20

echo "== formatting"
files=$(git ls-files '*.cpp' '*.h')
if [ -n "$files" ]; then
    # shellcheck disable=SC2086
    clang-format --dry-run --Werror $files
fi

echo "== licence lines"
# Every source file names its licence in its first lines. The Debian changelog's format has
# no room for a comment.
unlicensed=$(git ls-files -- '*.cpp' '*.h' '*.in' '*.cmake' '*CMakeLists.txt' '*.sh' '*.6' |
    grep -vx 'packaging/changelog.in' |
    while read -r f; do head -n 3 "$f" | grep -q 'SPDX-License-Identifier: ' || echo "$f"; done)
if [ -n "$unlicensed" ]; then
    echo "No SPDX-License-Identifier line in: $unlicensed"
    exit 1
fi

bash scripts/static_checks.sh

echo "== the Debian package"
bash scripts/check_package.sh
echo "All checks passed."
