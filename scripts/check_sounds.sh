#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sounds under a real sound server: starts a private PulseAudio server with a null sink in
# the format of the game's sound files, and runs the player's tests against it (the release
# build must be there: scripts/test.sh builds it first). Skipped, saying why, only where no
# server can be started.
set -euo pipefail
cd "$(dirname "$0")/.."
tests=build/release/tests/sound_server_tests
if [ ! -x "$tests" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j 6 --target sound_server_tests >/dev/null
fi
source scripts/lib/sound_server.sh
trap stop_sound_server EXIT
if ! start_sound_server 22050 1; then
    echo "SKIPPED: the sound tests under a sound server: $sound_server_error"
    exit 0
fi
"$tests"
