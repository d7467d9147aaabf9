#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The engine's speed: `trimba-sim simulate --games GAMES --seed 1 --user strategy` (15000
# games unless given) on one job and on eight, with the deals per second of wall time and of
# processor time, as medians of RUNS rounds (3 unless given). A round that is not counted
# goes first: the first run after a quiet spell is slower for reasons of the machine (the
# program and its pages are read in, the cores wake up). On a machine that other work
# shares, the wall figures of eight jobs fall short of eight cores; the processor figures
# say what the program itself does: eight jobs spend as much processor time a deal as one
# does when they scale linearly.
# BEFORE=<another build folder> measures that build's trimba-sim too, alternating with ours
# round by round.
set -euo pipefail
cd "$(dirname "$0")/.."
games="${1:-15000}"
runs="${2:-3}"
build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target trimba-sim >/dev/null
source scripts/lib/measure.sh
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
# One round of a build: prints "one_job_wall one_job_cpu eight_jobs_wall linear cpu_ratio
# signature", the deals per second and the ratios of that round.
round() {
    local a b
    a=$(one "$1" 1)
    b=$(one "$1" 8)
    awk -v a="$a" -v b="$b" 'BEGIN {
        split(a, x, " "); split(b, y, " ")
        printf "%.0f %.0f %.0f %.3f %.3f %s\n", x[1] / x[2], x[1] / x[3], y[1] / y[2],
            (y[1] / y[2]) / (8 * x[1] / x[2]), (y[3] / y[1]) / (x[3] / x[1]), x[4]
    }'
}
names=("this build")
sims=("$OLDPWD/$build/src/trimba-sim")
if [ -n "${BEFORE:-}" ]; then
    names+=("before ($BEFORE)")
    sims+=("$(cd "$OLDPWD" && realpath "$BEFORE")/src/trimba-sim")
fi
for sim in "${sims[@]}"; do one "$sim" 1 >/dev/null; done
declare -A rounds
for ((i = 0; i < runs; i++)); do
    for k in "${!sims[@]}"; do rounds[$k]+="$(round "${sims[$k]}")"$'\n'; done
done
# The median of column N of a build's rounds, and every round's figure.
column() { awk -v n="$2" 'NF {print $n}' <<<"${rounds[$1]}" | median; }
every() { awk -v n="$2" 'NF {printf "%s%s", sep, $n; sep = " "}' <<<"${rounds[$1]}"; }
for k in "${!sims[@]}"; do
    echo "${names[$k]}: signature $(every "$k" 6)"
    printf '  1 job:  %8.0f deals/s of wall time (%s), %8.0f deals/s of processor time\n' \
        "$(column "$k" 1)" "$(every "$k" 1)" "$(column "$k" 2)"
    printf '  8 jobs: %8.0f deals/s of wall time, %s of linear (%s), processor time a deal %s of one job (%s)\n' \
        "$(column "$k" 3)" "$(column "$k" 4)" "$(every "$k" 4)" "$(column "$k" 5)" "$(every "$k" 5)"
done
echo "medians of $runs rounds after one not counted"
echo "load average while measured: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
