#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running, testing and packaging the game need.
# Quick when everything is there already: apt-get runs only when a package is missing.
set -euo pipefail

packages=(
    # building
    build-essential cmake ninja-build
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libfontconfig-dev
    qt6-tools-dev qt6-l10n-tools
    # the sounds: the sound server's client library, and a server for their tests
    pkg-config libpulse-dev pulseaudio
    # whether the X display names a sound server
    libxcb1-dev
    # running and testing the windows
    fonts-liberation2 xvfb xauth
    # checking the code
    clang-format clang clang-tidy cppcheck
    # counting the instructions of the start (scripts/count_startup.sh)
    valgrind
    # fuzzing (the libFuzzer runtime of Clang)
    libclang-rt-14-dev
    # packaging and checking the package
    dpkg-dev file lintian desktop-file-utils appstream passwd strace xdotool
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
