#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The engine's speed: `trimba-sim simulate --games GAMES --seed 1 --user strategy` (15000
# games unless given) on one job and on eight, with the deals per second of wall time and of
# processor time. On a machine that other work shares, the wall figures of eight jobs fall
# short of eight cores; the processor figures say what the program itself does: eight jobs
# spend as much processor time a deal as one does when they scale linearly.
# BEFORE=<another build folder> measures that build's trimba-sim too, alternating with ours.
set -euo pipefail
cd "$(dirname "$0")/.."
games="${1:-15000}"
build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target trimba-sim >/dev/null
run="$(mktemp -d)"
trap 'rm -rf "$run"' EXIT
cd "$run"
# One run: prints "deals wall_s cpu_s signature".
one() {
    local sim="$1" jobs="$2" out
    out=$( { /usr/bin/time -f "cpu %U %S" "$sim" simulate --games "$games" --seed 1 \
        --user strategy --jobs "$jobs" --json; } 2>&1)
    awk '/^\{/ {
            match($0, /"deals":[0-9]+/); deals = substr($0, RSTART + 8, RLENGTH - 8)
            match($0, /"seconds":[0-9.e-]+/); wall = substr($0, RSTART + 10, RLENGTH - 10)
            match($0, /"signature":"[0-9a-f]+"/); sig = substr($0, RSTART + 13, RLENGTH - 14) }
         /^cpu / { cpu = $2 + $3 }
         END { print deals, wall, cpu, sig }' <<<"$out"
}
report() {
    local name="$1" sim="$2" a b
    a=$(one "$sim" 1)
    b=$(one "$sim" 8)
    awk -v name="$name" -v a="$a" -v b="$b" 'BEGIN {
        split(a, x, " "); split(b, y, " ")
        printf "%s: signature %s\n", name, x[4]
        printf "  1 job:  %8.0f deals/s of wall time, %8.0f deals/s of processor time\n", x[1] / x[2], x[1] / x[3]
        printf "  8 jobs: %8.0f deals/s of wall time (%.2f of linear), processor time a deal %.2f of one job\n",
            y[1] / y[2], (y[1] / y[2]) / (8 * x[1] / x[2]), (y[3] / y[1]) / (x[3] / x[1])
    }'
}
report "this build" "$OLDPWD/$build/src/trimba-sim"
if [ -n "${BEFORE:-}" ]; then
    report "before ($BEFORE)" "$BEFORE/src/trimba-sim"
fi
echo "load average while measured: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
