#!/usr/bin/env bash
# Start-up time and memory of Charthos beside two floors, on a private X
# server: an empty Qt window, and a Qt window drawing one line of Japanese in
# IPAPGothic (what any window showing Japanese names must at least do).
#   bench/startup.sh [RUNS, default 15] [benchmark build folder, default build-bench]
# The programs are built by `make bench`; Charthos runs from a copy in a
# temporary folder, so its settings file is written there.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
build=${2:-build-bench}
probe=$build/bench/startup/startup_probe

work=$(mktemp -d)
fifo=$work/display
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
read -r display <"$fifo"
cp "$build/charthos" "$work/charthos"

echo "$runs interleaved runs each after a warm-up round; $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg)"
env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
  XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}" \
  "$probe" "$runs" 300 \
  "bare=$build/bench/startup/floor_bare" \
  "text=$build/bench/startup/floor_text" \
  "charthos=$work/charthos"
