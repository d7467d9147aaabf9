#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package from end to end. It builds the package; stages an install and
# looks for every file of it; validates the desktop entry and the AppStream metadata and runs
# lintian on the package. Then it installs the package, creates a user other than root and,
# on an Xvfb screen, starts the installed game from / as that user: the game must find its
# installed sounds and keep its files in the user's data folder; started in a folder holding
# the files of an older game it keeps them there; --dir wins over both. Last, the tests that
# root cannot run (unreadable and read-only files and folders) run as that user.
#
# It leaves the machine as it found it: the package is removed again unless it was installed
# before (then the new one stays), the user and every file of the check are removed. Needs
# root, as CI has.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
    echo "check_package.sh: skipped: installing a package and creating a user needs root"
    exit 0
fi

app_id=org.trimbagame.trimba
user=trimba-check
title="VORTANE Trimba 2"  # the table window
work=$(mktemp -d /tmp/trimba-check.XXXXXX)
chmod 755 "$work"
was_installed=no
dpkg-query -W -f='${Status}' trimba 2>/dev/null | grep -q "install ok installed" && was_installed=yes
xvfb_pid=""
game_pid=""

cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    id -u "$user" >/dev/null 2>&1 && userdel "$user" 2>/dev/null || true
    if [ "$was_installed" = no ] && dpkg-query -W trimba >/dev/null 2>&1; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq trimba >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "check_package.sh: $*" >&2
    exit 1
}

echo "== the package"
bash scripts/package.sh >"$work/package.out" 2>&1 || {
    cat "$work/package.out"
    fail "the package was not built"
}
deb=$(tail -n 1 "$work/package.out")
echo "$deb"

# The user the installed game is tried as.
id -u "$user" >/dev/null 2>&1 && userdel "$user"
home=$work/home
useradd --create-home --home-dir "$home" --shell /bin/sh "$user"
runtime=$work/runtime
install -d -m 700 -o "$user" "$runtime"
data=$home/.local/share/trimba
display=""
as_user() {
    runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" LANG=C.UTF-8 \
        PATH=/usr/games:/usr/bin:/bin DISPLAY="$display" XDG_RUNTIME_DIR="$runtime" "$@"
}

echo "== the staged install"
stage=$work/stage
DESTDIR=$stage cmake --install build/package >/dev/null
expected=(
    usr/games/trimba usr/games/trimba-sim
    usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/$app_id.svg
    usr/share/man/man6/trimba.6.gz usr/share/man/man6/trimba-sim.6.gz
    usr/share/doc/trimba/copyright usr/share/doc/trimba/changelog.gz
)
for n in 1 2 3 4 5 6 7; do expected+=("usr/share/trimba/$n.dll"); done
for side in 16 22 24 32 48 64 128 256; do
    png=usr/share/icons/hicolor/${side}x${side}/apps/$app_id.png
    expected+=("$png")
    file -b "$stage/$png" | grep -q "PNG image data, $side x $side," ||
        fail "the $side px icon is not a $side x $side PNG: $(file -b "$stage/$png")"
done
for f in "${expected[@]}"; do
    [ -s "$stage/$f" ] || fail "missing from the staged install: $f"
done
# The package holds exactly the staged files.
staged=$(cd "$stage" && find . -type f | sed 's|^\./||' | sort)
packaged=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)
[ "$staged" = "$(printf '%s\n' "${expected[@]}" | sort)" ] ||
    fail "the staged install holds other files than expected: $(diff <(echo "$staged") <(printf '%s\n' "${expected[@]}" | sort))"
[ "$staged" = "$packaged" ] || fail "the package and the staged install differ"
echo "${#expected[@]} files, also in $(basename "$deb")"

echo "== desktop-file-validate, appstreamcli, lintian"
desktop-file-validate "$stage/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net --explain "$stage/usr/share/metainfo/$app_id.metainfo.xml"
as_user lintian --fail-on error --info "$deb"
man -l "$stage/usr/share/man/man6/trimba.6.gz" >/dev/null
man -l "$stage/usr/share/man/man6/trimba-sim.6.gz" >/dev/null

echo "== the installed game"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
[ "$(/usr/games/trimba --version)" = "trimba $(sed -n 's/^project(trimba VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ] ||
    fail "trimba --version says: $(/usr/games/trimba --version)"
/usr/games/trimba --help | grep -q -- "--dir <dir>" || fail "trimba --help names no --dir"
# No display: one line, a failure status.
set +e
nodisplay=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/games/trimba 2>&1)
status=$?
set -e
[ "$status" -ne 0 ] && [ "$(printf '%s\n' "$nodisplay" | wc -l)" -eq 1 ] ||
    fail "without a display the game said (status $status): $nodisplay"
echo "without a display: $nodisplay (status $status)"


exec 3>"$work/display"
Xvfb -displayfd 3 -nolisten tcp -ac -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
display=:$(cat "$work/display")


# Starts the installed game as the user in folder $1 (the other arguments go to the game),
# waits for its table, changes the table's surface (which plays a sound), ends the game with
# its exit command and keeps the list of the files it opened in $work/opened. A sound server
# is named to it (none answers there): a game that finds no server reads no sound file.
play_once() {
    local folder=$1
    shift
    (cd "$folder" && as_user env PULSE_SERVER="unix:$runtime/no-server" \
        strace -f -qq -e trace=openat -o "$runtime/trace" \
        /usr/games/trimba "$@" >"$work/game.log" 2>&1) &
    game_pid=$!
    local window=""
    for _ in $(seq 200); do
        window=$(DISPLAY=$display xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | tail -n 1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "the table window did not come up (in $folder, $*): $(cat "$work/game.log")"
    sleep 1
    DISPLAY=$display xdotool windowfocus --sync "$window" key ctrl+b
    # The surface changes once the cards of the first deal have landed (a command waits for
    # a card in flight, the exit command does not): its sound is opened before the exit.
    for _ in $(seq 200); do
        grep -q '1\.dll", ' "$runtime/trace" 2>/dev/null && break
        sleep 0.1
    done
    sleep 1
    DISPLAY=$display xdotool windowfocus --sync "$window" key ctrl+q
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "the game did not end on its exit command"
    wait "$game_pid" || fail "the game ended with a failure status: $(cat "$work/game.log")"
    game_pid=""
    # The files opened, relative paths made absolute from the folder.
    sed -n 's/.*openat(AT_FDCWD, "\([^"]*\)".* = [0-9][0-9]*$/\1/p' "$runtime/trace" |
        sed "s|^\([^/]\)|$folder/\1|; s|^$folder/\./|$folder/|" > "$work/opened"
}

opened() { grep -qxF "$1" "$work/opened"; }

# From /: the sounds from /usr/share/trimba, the records into the user's data folder.
play_once /
[ -s "$data/trimba2.dll" ] || fail "started from /, the game kept no records in $data"
opened /usr/share/trimba/1.dll || fail "started from /, the game did not open its installed sound"
[ ! -e /trimba2.dll ] || fail "the game wrote into /"
echo "from /: the records in $data, the sound from /usr/share/trimba"

# Again: the options and records of the data folder are read back.
printf ' 6 \r\n 2 \r\n 200 \r\n' > "$data/option.dll"
chown "$user" "$data/option.dll"
play_once /
opened "$data/option.dll" && opened "$data/trimba2.dll" ||
    fail "the second run did not read the files of $data"
echo "again from /: the options and records of $data read back"

# A folder holding the old files: they stay there, and a player's own sound there wins.
old=$work/old
install -d -o "$user" "$old"
printf ' 1 \r\n 1 \r\n 75 \r\n' > "$old/option.dll"
cp /usr/share/trimba/1.dll "$old/1.dll"
chown "$user" "$old"/*
rm -f "$data/trimba2.dll"
play_once "$old"
[ -s "$old/trimba2.dll" ] || fail "the game kept no records beside the old options"
[ ! -e "$data/trimba2.dll" ] || fail "the game wrote its records into $data instead of $old"
opened "$old/option.dll" || fail "the game did not read the old options"
opened "$old/1.dll" || fail "the player's own sound in $old was not taken"
echo "in a folder with the old files: they are used there"

# --dir wins over the old files beside and over the data folder.
chosen=$home/saves/trimba
play_once "$old" --dir "$chosen"
[ -s "$chosen/trimba2.dll" ] || fail "--dir $chosen got no records"
[ ! -e "$data/trimba2.dll" ] || fail "with --dir the records went to $data"
opened "$old/option.dll" && fail "with --dir the old options were read"
echo "--dir: the folder is made and used"

# A game folder the user cannot write: the game plays with its defaults and ends normally.
play_once / --dir /
[ ! -e /trimba2.dll ] || fail "the game wrote into /"
play_once / --dir /proc/trimba
echo "a folder that cannot be written or made: the game plays on without its files"

echo "== the tests root cannot run, as $user"
tests=$work/tests
install -d -o "$user" "$tests"
cp build/release/tests/engine_tests "$tests/"
result=$(cd "$tests" && as_user ./engine_tests --gtest_brief=1 \
    --gtest_filter='OptionsFile.AnUnreadableFileGivesTheDefaults:OptionsFile.AReadOnlyFileIsNotReplaced:RecordsFile.WhenTheFolderIsReadOnlyThePresetsAreSkippedSilently' 2>&1) ||
    fail "as $user: $result"
printf '%s\n' "$result" | grep -q "\[  PASSED  \] 3 tests" || fail "as $user the three tests did not all run: $result"
printf '%s\n' "$result" | grep -q "SKIPPED" && fail "as $user a test was skipped: $result"
echo "3 tests passed as $user"
echo "The package checks passed."
