#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the game in build/package (the game and trimba-sim built with
# Debian's hardening flags, installed under /usr) and prints the path of the .deb as its last
# line. Install it with: sudo apt-get install ./build/package/trimba_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh >&2

jobs=${JOBS:-$(nproc)}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake --preset package -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >&2
cmake --build --preset package -j "$jobs" >&2
rm -f build/package/trimba_*.deb
(cd build/package && cpack -G DEB >&2)
deb=$(ls build/package/trimba_*.deb)
echo "$(pwd)/$deb"
