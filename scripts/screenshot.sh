#!/usr/bin/env bash
# Remakes the README's pictures of the window, under a private X server:
#   docs/charthos.png        the window in its default state
#   docs/charthos-menu.png   the popup menu open over the chart
# Usage: scripts/screenshot.sh [built program, default build/charthos]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/charthos}
[ -x "$program" ] || make build

need=()
for p in imagemagick openbox; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

. tests/desktop/desktop_lib.sh
trap cleanup EXIT
start_x
openbox >/dev/null 2>&1 &
WM_PID=$!
trap 'kill $WM_PID 2>/dev/null; cleanup' EXIT
sleep 1
make_program_dir "$program"
start_program
sleep 0.5
# The window as it opens, on code 0x00.
import -window "$WID" -frame docs/charthos.png
# A telling code for the menu: the letter A, with its English and Japanese names.
key Right Down Down Down Down
# The menu opened with the right button over the selected cell.
xdotool mousemove --window "$WID" 100 100 click 3
sleep 0.5
# The window and the menu over it, cut out of the whole (black) screen.
import -window root /tmp/charthos-screen.png
convert /tmp/charthos-screen.png -bordercolor black -border 1 -trim +repage docs/charthos-menu.png
key Escape
echo "wrote docs/charthos.png and docs/charthos-menu.png"
