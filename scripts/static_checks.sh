#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The static checks, each with no finding left: GCC with -Wall -Wextra -Wpedantic -Wshadow
# -Wconversion, Clang with -Wall -Wextra -Wshadow (both as errors, on every target), the
# clang-tidy checks of .clang-tidy on the engine, the driver and the windows, and cppcheck on
# every source file.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}

echo "== GCC, strict warnings"
cmake -S . -B build/strict-gcc -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="-Wpedantic -Wshadow -Wconversion -Werror" >/dev/null
cmake --build build/strict-gcc -j "$jobs"

# Clang's warnings do not depend on the optimiser: a build without it is quicker.
echo "== Clang, strict warnings"
cmake -S . -B build/strict-clang -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DTRIMBA_BENCHMARKS=ON -DCMAKE_CXX_FLAGS="-Wshadow -Werror" >/dev/null
cmake --build build/strict-clang -j "$jobs"

# Reads the compile commands of the Clang build (its generated Qt sources included). The count
# of the warnings it suppressed in the system's headers is left out of the log.
echo "== clang-tidy"
git ls-files 'src/*.cpp' | xargs -P "$jobs" -n 2 clang-tidy -p build/strict-clang --quiet 2>&1 |
    { grep -v '^[0-9]* warnings\? generated\.$' || true; }

# The views lay their controls out in the constructor body, one line a control, as a form
# does: the initialiser-list suggestion is left out.
echo "== cppcheck"
# shellcheck disable=SC2046
cppcheck --std=c++20 --language=c++ -j "$jobs" -q --error-exitcode=1 \
    --enable=warning,performance,portability --library=googletest --library=qt \
    --suppress=useInitializationList -I src -I tests/engine $(git ls-files 'src' 'tests' 'tools' 'bench' | grep -E '\.(cpp|h)$')
echo "Static checks passed."
