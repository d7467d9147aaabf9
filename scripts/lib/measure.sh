# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by the measuring scripts (sourced, not run).

# Starts an Xvfb server of its own on a free-looking display and points Qt at it; $xvfb is
# its process id, for the caller's clean-up.
start_xvfb() {
    local display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
    export DISPLAY="$display" QT_QPA_PLATFORM=xcb
}

# The value after KEY in the probe's "key value" lines read from standard input.
figure() { awk -v key="$1" '$1 == key {print $2}'; }

# The median of the numbers read from standard input, one a line.
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
