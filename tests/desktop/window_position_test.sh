#!/usr/bin/env bash
# Where the window stands and which position it stores. A stored position
# whose title bar is on no screen is brought back onto the screen at start,
# and the position stored at the close is the one shown. A damaged cache of
# kept measurements (every size 40,000) gives the window neither another size
# nor another place. Under a Wayland compositor (weston, headless), which
# never tells a program where its windows are, the stored position stays as
# it was, and one off every screen is brought back all the same. With a
# window manager (openbox) the position is the frame's, title bar included.
#
#   window_position_test.sh <path of the built charthos>
. "$(dirname "$0")/desktop_lib.sh"
trap 'cleanup_wayland; cleanup' EXIT

cleanup_wayland() {
  [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null
  [ -n "${WESTON_PID:-}" ] && kill "$WESTON_PID" 2>/dev/null
  [ -n "${RUNTIME:-}" ] && rm -rf "$RUNTIME"
  return 0
}

# "<x> <y> <width> <height>" of the window's client area on the screen.
window_geometry() {
  xwininfo -id "$WID" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print x, y, w, h}'
}

# The value stored for <key> in the settings file.
stored() { sed -n "s/^$1=\([^\r]*\)\r*\$/\1/p" "$WORK/charthos.INI" | head -n 1; }

stores() { printf '[MainWindow]\r\nLeft=%s\r\nTop=%s\r\n' "$1" "$2" >"$WORK/charthos.INI"; }

close_window() {
  key ctrl+x 2>/dev/null
  check_true "$1: Ctrl+X ends the program" wait_program_end
}

start_x
make_program_dir "$1"
read -r screen_width screen_height < <(xwininfo -root | awk '/^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print w, h}')

# Without a window manager the frame is the client area, so the window
# stands exactly where the program puts it.
stores 300 200
start_program || { finish; exit 1; }
read -r _ _ width height < <(window_geometry)
check "a stored position on the screen is where the window starts" "300 200" \
  "$(window_geometry | cut -d' ' -f1,2)"
close_window "on the screen"
check "and it is stored again" "300 200" "$(stored Left) $(stored Top)"

for given in "-5000 -5000" "-3 -30" "5000 300" "300 5000"; do
  read -r left top <<<"$given"
  stores "$left" "$top"
  start_program || continue
  read -r x y w h < <(window_geometry)
  check_true "stored at $given: the window starts inside the screen" \
    test "$x" -ge 0 -a "$y" -ge 0 -a $((x + w)) -le "$screen_width" -a $((y + h)) -le "$screen_height"
  close_window "stored at $given"
  check "stored at $given: the position shown is stored" "$x $y" "$(stored Left) $(stored Top)"
done

# Every kept measurement made 40,000: the window takes the size the fonts
# give it and stays where it was stored.
cache="$XDG_CACHE_HOME/charthos/font-measurements"
check_true "the measurements are kept" test -s "$cache"
sed -i -E 's/\t-?[0-9]+$/\t40000/' "$cache"
check_true "the kept sizes are all 40,000" grep -q $'\t40000$' "$cache"
stores 300 200
start_program || { finish; exit 1; }
fitted() { [ "$(window_geometry)" == "300 200 $width $height" ]; }
wait_for fitted
check "a damaged measurement cache: size and place" "300 200 $width $height" "$(window_geometry)"
close_window "a damaged measurement cache"
check "a damaged measurement cache: the stored position" "300 200" "$(stored Left) $(stored Top)"

# With openbox: the frame stands where the position says, the client area
# inside it, and a damaged cache changes nothing of either.
start_wm openbox || { finish; exit 1; }
# "<x> <y>" of the window's frame, from its client area and the frame extents.
frame_position() {
  local x y extents left right top bottom
  read -r x y _ _ < <(window_geometry)
  extents=$(xprop -id "$WID" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  read -r left right top bottom <<<"${extents:-0 0 0 0}"
  echo "$((x - left)) $((y - top))"
}
for cache_state in measured damaged; do
  [ "$cache_state" == damaged ] && sed -i -E 's/\t-?[0-9]+$/\t40000/' "$cache"
  stores 300 200
  start_program || continue
  at_place() { [ "$(frame_position)" == "300 200" ]; }
  wait_for at_place
  check "openbox, $cache_state cache: the frame's place" "300 200" "$(frame_position)"
  check "openbox, $cache_state cache: the size" "$width $height" "$(window_geometry | cut -d' ' -f3,4)"
  close_window "openbox, $cache_state cache"
  check "openbox, $cache_state cache: the stored position" "300 200" "$(stored Left) $(stored Top)"
done
stores -5000 -5000
start_program || { finish; exit 1; }
read -r x y < <(frame_position)
check_true "openbox, stored off the screen: the title bar is on the screen" \
  test "$x" -ge 0 -a "$y" -ge 0 -a "$x" -lt "$screen_width" -a "$y" -lt "$screen_height"
close_window "openbox, stored off the screen"
check "openbox, stored off the screen: the position shown is stored" "$x $y" \
  "$(stored Left) $(stored Top)"
kill "$WM_PID"
WM_PID=

# Under weston. The program shows its window once the compositor has
# configured its surface; SIGTERM then closes it as its close box would.
RUNTIME=$(mktemp -d)
chmod 700 "$RUNTIME"
XDG_RUNTIME_DIR=$RUNTIME weston --backend=headless-backend.so --socket=charthos-test \
  --idle-time=0 >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
wait_for test -S "$RUNTIME/charthos-test" || { echo "weston did not start"; cat "$WORK/weston.log"; }

run_under_wayland() {  # run_under_wayland <description>
  (cd / && DISPLAY='' XDG_RUNTIME_DIR=$RUNTIME WAYLAND_DISPLAY=charthos-test \
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 exec "$PROGRAM") >"$WORK/wayland.log" 2>&1 &
  PROGRAM_PID=$!
  check_true "$1: the window is shown" wait_for grep -q 'xdg_surface@[0-9]*\.ack_configure' \
    "$WORK/wayland.log"
  kill -s TERM "$PROGRAM_PID"
  timeout 10 tail --pid="$PROGRAM_PID" -f /dev/null
  PROGRAM_PID=
}

stores 300 300
run_under_wayland "Wayland"
check "Wayland: the stored position stays" "300 300" "$(stored Left) $(stored Top)"
stores -5000 -5000
run_under_wayland "Wayland, stored off the screen"
check "Wayland: a position off the screen is brought back" "0 0" "$(stored Left) $(stored Top)"

finish
