#!/usr/bin/env bash
# Start-up time and memory of Charthos beside two floors, on a private X
# server: an empty Qt window, and a Qt window drawing one line of Japanese in
# IPAPGothic (what any window showing Japanese names must at least do).
#   bench/startup.sh [RUNS, default 15] [benchmark build folder, default build-bench]
#                    [Windows build folder, default build-windows]
# The programs are built by `make bench`; Charthos runs from a copy in a
# temporary folder, so its settings file is written there.
# When the Windows build (make windows) and Wine are there, the Windows pair
# follows, under Wine on the same X server: charthos.exe beside a bare Win32
# window drawing one line of Japanese (its floor), both started through Wine;
# and, when it is built, the same floor with a common-controls status bar
# (what the common controls alone add).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
build=${2:-build-bench}
winbuild=${3:-build-windows}
probe=$build/bench/startup/startup_probe

work=$(mktemp -d)
fifo=$work/display
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; [ -d "$work/wine" ] && WINEPREFIX="$work/wine" /usr/lib/wine/wineserver64 -k 2>/dev/null; rm -rf "$work"' EXIT
read -r display <"$fifo"
cp "$build/charthos" "$work/charthos"
# The window module goes with it: a copy loads none from elsewhere.
[ ! -f "$build/charthos-window.so" ] || cp "$build/charthos-window.so" "$work/"

echo "$runs interleaved runs each after a warm-up round; $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg)"
env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
  XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}" \
  "$probe" "$runs" 300 \
  "bare=$build/bench/startup/floor_bare" \
  "text=$build/bench/startup/floor_text" \
  "charthos=$work/charthos"

# ---- the Windows pair under Wine ----
[ -f "$winbuild/charthos.exe" ] && [ -f "$winbuild/floor_win32_text.exe" ] &&
  [ -x /usr/lib/wine/wine64 ] || exit 0
bash tests/win32/prepare_wine.sh "$work/wine" >/dev/null
names=(charthos floor_win32_text)
[ -f "$winbuild/floor_win32_bar.exe" ] && names+=(floor_win32_bar)
for name in "${names[@]}"; do cp "$winbuild/$name.exe" "$work/"; done
# The probe starts a program without arguments: a script each, which becomes
# Wine; the Wine server stays up between the runs, as it does on a desktop.
for name in "${names[@]}"; do
  printf '#!/bin/sh\nexec /usr/lib/wine/wine64 %q\n' "$work/$name.exe" >"$work/$name-wine"
  chmod +x "$work/$name-wine"
done
echo
echo "Windows build under Wine:"
env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY DISPLAY=":$display" \
  WINEPREFIX="$work/wine" WINEDEBUG=-all \
  "$probe" "$runs" 300 \
  "w32text=$work/floor_win32_text-wine" \
  "charthos.exe=$work/charthos-wine" \
  ${names[2]:+"w32text+bar=$work/floor_win32_bar-wine"}
