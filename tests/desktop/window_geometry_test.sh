#!/usr/bin/env bash
# The window's geometry as the X server sees it: a layout change reaches the
# server as one change to the final size, never an in-between one; the font
# and colour dialogs open with their outer frame centred over the window's,
# wherever the window stands, inside the screen's work area, with a window
# manager (openbox) and without one; the two colour dialogs say which cells
# they colour.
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
  # A later change of the same layout would come from what the key left
  # queued in the program: a copy asked for after the key is answered once
  # all that is done (the clipboard holds something else until then).
  printf 'before the copy' | xclip -selection clipboard -i
  key ctrl+h
  wait_for eval '[ "$(clipboard)" = 00 ]'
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

# The outer frame of a window, the window manager's frame included:
# "<x> <y> <width> <height>".
frame_of() {
  local x y w h extents left right top bottom
  read -r x y w h < <(xwininfo -id "$1" |
    awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
         /^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print x, y, w, h}')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  read -r left right top bottom <<<"${extents:-0 0 0 0}"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# "<x> <y>": where a window stands on the screen, its frame apart.
window_place() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}

# <start> moved as little as puts a span of <length> inside [<low>, <high>).
clamp_span() {  # clamp_span <start> <length> <low> <high>
  if (($2 >= $4 - $3)) || (($1 < $3)); then
    echo "$3"
  elif (($1 + $2 > $4)); then
    echo "$(($4 - $2))"
  else
    echo "$1"
  fi
}

# Moves the main window to <x>,<y>, opens a dialog with <key>, checks that its
# outer frame is centred over the main window's (moved into the work area
# where it would stick out), and closes it.
check_dialog_place() {  # check_dialog_place <description> <key> <dialog title> <x> <y>
  local dialog ox oy ow oh dx dy dw dh ax ay aw ah
  xdotool windowmove --sync "$WID" "$4" "$5" 2>/dev/null || xdotool windowmove "$WID" "$4" "$5"
  # The window manager puts the frame there (the X server alone, the window).
  local place="$4 $5"
  wait_for eval '[ "$(frame_of "$WID" | cut -d" " -f1,2)" = "$place" ] ||
                 [ "$(window_place "$WID")" = "$place" ]'
  read -r ox oy ow oh < <(frame_of "$WID")
  # Through the keyboard itself (XTEST), not sent to the window: the dialog
  # takes the focus before the keys are let go, and a release sent to the
  # main window would leave Ctrl held down on the server.
  xdotool windowfocus --sync "$WID"
  xdotool key "$2"
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$3\$" | head -n 1)
  [ -n "$dialog" ] || { check "$1: the dialog opens" "opened" "not found"; return; }
  # A window manager frames the dialog as it maps it, and the program may
  # place it again once it knows that frame: the place is read once it is
  # the expected one, or after the time the placing may take.
  local expected
  dialog_placed() {
    read -r dx dy dw dh < <(frame_of "$dialog")
    read -r ax ay aw ah < <(work_area)
    expected="$(clamp_span $((ox + (ow - dw) / 2)) "$dw" "$ax" $((ax + aw))),$(clamp_span $((oy + (oh - dh) / 2)) "$dh" "$ay" $((ay + ah)))"
    [ "$expected" = "$dx,$dy" ]
  }
  wait_for dialog_placed
  check "$1: the frame's place over the window at $ox,$oy" "$expected" "$dx,$dy"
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
check_dialog_place "no window manager, font dialog" ctrl+f "Select Font" 20 20
check_dialog_place "no window manager, font dialog" ctrl+f "Select Font" 700 620
check_dialog_place "no window manager, colour dialog" ctrl+r "Select Color: Data Cells" 20 20
check_dialog_place "no window manager, colour dialog" ctrl+r "Select Color: Data Cells" 300 400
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
check_dialog_place "openbox, font dialog" ctrl+f "Select Font" 20 20
check_dialog_place "openbox, font dialog" ctrl+f "Select Font" 700 620
check_dialog_place "openbox, colour dialog" ctrl+r "Select Color: Data Cells" 300 400
check_dialog_place "openbox, fixed colour dialog" ctrl+l "Select Color: Header Cells" 20 20
check_dialog_place "openbox, fixed colour dialog" ctrl+l "Select Color: Header Cells" 700 620

finish
