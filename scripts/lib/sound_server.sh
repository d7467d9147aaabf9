# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that play sounds: starts a private PulseAudio server of our own, with
# one null sink (the sound goes nowhere, its monitor can be recorded), in a folder of its own,
# and points the programs started afterwards at it (PULSE_SERVER). The caller stops it, from
# its exit trap.
#
#   start_sound_server [RATE CHANNELS]   0 when the server answers; otherwise 1, with the
#                                        reason in $sound_server_error
#   stop_sound_server                    ends it and removes its folder

sound_server_pid=""
sound_server_dir=""
sound_server_error=""

stop_sound_server() {
    if [ -n "$sound_server_pid" ]; then
        kill "$sound_server_pid" 2>/dev/null || true
        wait "$sound_server_pid" 2>/dev/null || true
        sound_server_pid=""
    fi
    [ -n "$sound_server_dir" ] && rm -rf "$sound_server_dir"
    sound_server_dir=""
    unset PULSE_SERVER
}

start_sound_server() {
    local rate="${1:-44100}" channels="${2:-2}"
    if ! command -v pulseaudio >/dev/null; then
        sound_server_error="pulseaudio is not installed"
        return 1
    fi
    sound_server_dir="$(mktemp -d)"
    local socket="$sound_server_dir/native"
    # Its own runtime and home folders, no D-Bus and no X server: nothing of the session's is
    # touched, and no helper is started that would outlive it. As root it warns and runs.
    env -u DISPLAY -u WAYLAND_DISPLAY HOME="$sound_server_dir" \
        XDG_RUNTIME_DIR="$sound_server_dir" PULSE_RUNTIME_PATH="$sound_server_dir" \
        PULSE_STATE_PATH="$sound_server_dir" XDG_CONFIG_HOME="$sound_server_dir" \
        DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent" \
        pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
        --log-target=file:"$sound_server_dir/log" \
        --load="module-null-sink sink_name=trimba_null rate=$rate channels=$channels" \
        --load="module-native-protocol-unix socket=$socket auth-anonymous=1" >/dev/null 2>&1 &
    sound_server_pid=$!
    local i
    for ((i = 0; i < 100; i++)); do
        if [ -S "$socket" ]; then
            export PULSE_SERVER="unix:$socket"
            return 0
        fi
        if ! kill -0 "$sound_server_pid" 2>/dev/null; then
            sound_server_error="pulseaudio did not start: $(tail -n 3 "$sound_server_dir/log" 2>/dev/null | tr '\n' ' ')"
            sound_server_pid=""
            stop_sound_server
            return 1
        fi
        sleep 0.05
    done
    sound_server_error="pulseaudio gave no socket within 5 s"
    stop_sound_server
    return 1
}
