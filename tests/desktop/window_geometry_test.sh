#!/usr/bin/env bash
# The window's geometry as the X server sees it: a layout change reaches the
# server as one change to the final size, never an in-between one; the font
# and colour dialogs open with their outer frame centred horizontally and a
# third of the free height above it, with a window manager (openbox) and
# without one.
#
#   window_geometry_test.sh <path of the built charthos>
. "$(dirname "$0")/desktop_lib.sh"
trap 'cleanup_geometry; cleanup' EXIT

cleanup_geometry() {
  [ -n "${XEV_PID:-}" ] && kill "$XEV_PID" 2>/dev/null
  [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null
  return 0
}

# "<width>x<height>" of a window's client area.
client_size() {
  xwininfo -id "$1" | awk '/^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print w "x" h}'
}

# Sets a property of a new name on the window, again until xev has reported
# it: every event the server sent before it is then in the log.
marker=0
mark_events() {
  marker=$((marker + 1))
  for _ in $(seq 1 50); do
    xprop -id "$WID" -f "CHARTHOS_TEST_MARK_$marker" 32c -set "CHARTHOS_TEST_MARK_$marker" 1
    sleep 0.1
    grep -q "(CHARTHOS_TEST_MARK_$marker)" "$WORK/xev.log" && return 0
  done
  echo "xev did not report marker $marker"
  return 1
}

# The sizes of the ConfigureNotify events logged between two markers.
configured_sizes() {  # configured_sizes <first marker> <second marker>
  awk -v from="(CHARTHOS_TEST_MARK_$1)" -v to="(CHARTHOS_TEST_MARK_$2)" '
    index($0, from) { inside = 1 }
    index($0, to) { inside = 0 }
    /^ConfigureNotify/ { configure = 1; next }
    configure && match($0, /width [0-9]+, height [0-9]+/) {
      configure = 0
      if (inside) {
        s = substr($0, RSTART, RLENGTH)
        gsub(/width |height /, "", s)
        sub(/, /, "x", s)
        print s
      }
    }' "$WORK/xev.log"
}

# Presses <key>, which changes the layout, and checks that every geometry
# change the server reported carries the final size, and that there was one.
check_layout_change() {  # check_layout_change <description> <key>
  local before after sizes
  before=$(client_size "$WID")
  mark_events || return
  key "$2"
  for _ in $(seq 1 50); do
    after=$(client_size "$WID")
    [ "$after" != "$before" ] && break
    sleep 0.05
  done
  sleep 0.5  # any later change of the same layout
  after=$(client_size "$WID")
  mark_events || return
  sizes=$(configured_sizes $((marker - 1)) "$marker" | sort -u | tr '\n' ' ')
  check "$1: the window changed size" "yes" "$([ "$after" != "$before" ] && echo yes || echo no)"
  check "$1: every geometry change has the final size $after" "$after " "$sizes"
}

# Records the main window's structure and property events with xev.
watch_window() {
  xev -id "$WID" -event structure -event property >"$WORK/xev.log" 2>&1 &
  XEV_PID=$!
}

# The available area of the screen: the window manager's work area, else
# the whole screen. Prints "<x> <y> <width> <height>".
work_area() {
  local area
  area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
  [ -n "$area" ] || area="0 0 $(xwininfo -root | awk '/^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print w " " h}')"
  echo "$area"
}

# Opens a dialog with <key>, checks where its outer frame is, and closes it.
check_dialog_place() {  # check_dialog_place <description> <key> <dialog title>
  local dialog extents left right top bottom x y w h ax ay aw ah
  # Through the keyboard itself (XTEST), not sent to the window: the dialog
  # takes the focus before the keys are let go, and a release sent to the
  # main window would leave Ctrl held down on the server.
  xdotool windowfocus --sync "$WID"
  xdotool key "$2"
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$3\$" | head -n 1)
  [ -n "$dialog" ] || { check "$1: the dialog opens" "opened" "not found"; return; }
  sleep 0.5  # the window manager has framed it
  read -r x y w h < <(xwininfo -id "$dialog" |
    awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
         /^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print x, y, w, h}')
  extents=$(xprop -id "$dialog" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  read -r left right top bottom <<<"${extents:-0 0 0 0}"
  read -r ax ay aw ah < <(work_area)
  local fw=$((w + left + right)) fh=$((h + top + bottom))
  check "$1: the frame's place" \
    "$((ax + (aw - fw) / 2)),$((ay + (ah - fh) / 3))" "$((x - left)),$((y - top))"
  xdotool windowfocus --sync "$dialog"
  xdotool key Escape
  local open=yes
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "^$3\$" >/dev/null || { open=no; break; }
    sleep 0.1
  done
  check "$1: Esc closes the dialog" "no" "$open"
}

start_x
make_program_dir "$1"

# Without a window manager the X server applies every request as it comes,
# so an in-between size would show as its own ConfigureNotify.
start_program || { finish; exit 1; }
watch_window
check_layout_change "no window manager, horizontal to vertical" ctrl+v
check_layout_change "no window manager, 8 bits on" ctrl+i
check_layout_change "no window manager, 8 bits off" ctrl+i
check_layout_change "no window manager, vertical to horizontal" ctrl+v
check_dialog_place "no window manager, font dialog" ctrl+f "Select Font"
check_dialog_place "no window manager, colour dialog" ctrl+r "Select Color"
kill "$XEV_PID"
kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null

openbox >/dev/null 2>&1 &
WM_PID=$!
for _ in $(seq 1 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
start_program || { finish; exit 1; }
watch_window
check_layout_change "openbox, horizontal to vertical" ctrl+v
check_layout_change "openbox, vertical to horizontal" ctrl+v
check_dialog_place "openbox, font dialog" ctrl+f "Select Font"
check_dialog_place "openbox, colour dialog" ctrl+r "Select Color"
check_dialog_place "openbox, fixed colour dialog" ctrl+l "Select Color"

finish
