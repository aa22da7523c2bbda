#!/usr/bin/env bash
# The terminal front end's start-up beside the common terminal tool for the
# same job, in one run: `charthos --lookup A` and Debian's `ascii A`, in
# turns, each timed from fork to exit, with its peak resident memory. Then
# the memory of a lookup of many TEXTs, whose output is streamed.
#   bench/lookup.sh [RUNS, default 300] [benchmark build folder, default build-bench]
# Goal: at most 1.5 times the median time and 2 times the peak memory of
# `ascii A`. Charthos runs from a copy in a temporary folder, with no
# settings or name files beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-300}
build=${2:-build-bench}
probe=$build/bench/lookup/lookup_probe
ascii=$(command -v ascii) || { echo "ascii is not installed (scripts/setup-debian.sh)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/charthos" "$work/charthos"
export HOME=$work XDG_CONFIG_HOME=$work LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

echo "$runs interleaved runs each after a warm-up round; $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg)"
"$probe" "$runs" "ascii=$ascii" A -- "charthos=$work/charthos" --lookup A >"$work/results"
awk '
  { time[$1] = $2; rss[$1] = $3
    printf "  %-28s median %7.3f ms   peak RSS %6.2f MiB\n", ($1 == "ascii" ? "ascii A" : "charthos --lookup A"), $2, $3 / 1024 }
  END {
    t = time["charthos"] / time["ascii"]; m = rss["charthos"] / rss["ascii"]
    printf "  time   %.2fx ascii A (goal at most 1.5x): %s\n", t, (t <= 1.5 ? "met" : "MISSED")
    printf "  memory %.2fx ascii A (goal at most 2x):   %s\n", m, (m <= 2 ? "met" : "MISSED")
  }' "$work/results"

# 150,000 TEXTs, as many as fit on a command line: the memory stays near that
# of one lookup because every block is written as it is made.
many=()
for ((i = 0; i < 150000; i++)); do many+=(A); done
"$probe" 1 "many=$work/charthos" --lookup "${many[@]}" >"$work/many"
awk '{ printf "  charthos --lookup with 150000 TEXTs: %.0f ms, peak RSS %.2f MiB\n", $2, $3 / 1024 }' "$work/many"

# A --brief lookup of all 256 codes beside the blocks of the same 256: a code
# costs no more as a line than as a block (start-up included in both).
"$probe" 20 "blocks=$work/charthos" --lookup 0x00..0xFF -- "brief=$work/charthos" --brief 0x00..0xFF >"$work/brief"
awk '
  { time[$1] = $2 }
  END {
    b = time["blocks"] / 256 * 1000; r = time["brief"] / 256 * 1000
    printf "  256 codes: %.1f us a code as blocks, %.1f us a code with --brief: %s\n",
           b, r, (r <= b ? "met" : "MISSED")
  }' "$work/brief"

# --string of 100 kB and of 1 MB (eight TEXTs, as one argument holds at most
# 128 KiB): the rows and forms are written as they are made, so the memory
# grows with the arguments only, not with the output.
text=$(python3 -c 'import random; random.seed(1); print("".join(random.choice(["abc", "\\e[2J", "\\r\\n", "x", "Hello "]) for _ in range(25000))[:100000])')
"$probe" 1 "string100k=$work/charthos" --string "$text" >"$work/string"
"$probe" 1 "string1M=$work/charthos" --string "$text" "$text" "$text" "$text" "$text" "$text" "$text" "$text" "$text" "$text" >>"$work/string"
"$probe" 1 "json1M=$work/charthos" --json --string "$text" "$text" "$text" "$text" "$text" "$text" "$text" "$text" "$text" "$text" >>"$work/string"
awk '{ printf "  charthos %-11s peak RSS %.2f MiB\n", $1, $3 / 1024 }' "$work/string"
