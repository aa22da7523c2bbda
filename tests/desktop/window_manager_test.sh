#!/usr/bin/env bash
# The fixed-size window under real window managers: they offer moving,
# minimising and closing it, but neither maximising nor resizing, at start
# and after a layout change resized it. Read from the actions each window
# manager allows (_NET_WM_ALLOWED_ACTIONS), as its title bar and window menu
# follow them.
#
#   window_manager_test.sh <path of the built charthos>
. "$(dirname "$0")/desktop_lib.sh"
trap 'kill "${WM_PID:-}" 2>/dev/null; cleanup' EXIT

# The actions the window manager allows the program's window, once it has
# set them.
allowed_actions() {
  local actions=""
  for _ in $(seq 1 50); do
    actions=$(xprop -id "$WID" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -o '_NET_WM_ACTION_[A-Z_]*')
    [ -n "$actions" ] && break
    sleep 0.1
  done
  echo "$actions" | sort | tr '\n' ' '
}

check_actions() {  # check_actions <situation>
  local actions
  actions=$(allowed_actions)
  for wanted in MOVE MINIMIZE CLOSE; do
    check "$1: $wanted offered" "yes" \
      "$([[ " $actions" == *" _NET_WM_ACTION_$wanted "* ]] && echo yes || echo "no ($actions)")"
  done
  for unwanted in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    check "$1: no $unwanted" "no" \
      "$([[ " $actions" == *" _NET_WM_ACTION_$unwanted "* ]] && echo "yes ($actions)" || echo no)"
  done
}

make_program_dir "$1"
for wm in openbox icewm; do
  start_x
  start_wm "$wm" || { finish; exit 1; }
  start_program || { finish; exit 1; }
  check_actions "$wm, at start"
  shape=$(xdotool getwindowgeometry "$WID" | grep Geometry)
  key ctrl+v
  key ctrl+i
  check_true "$wm: the window changes shape" \
    wait_for eval '[ "$(xdotool getwindowgeometry "$WID" | grep Geometry)" != "$shape" ]'
  check_actions "$wm, after the window changed shape"
  kill "$PROGRAM_PID" "$WM_PID" "$XVFB_PID" 2>/dev/null
  wait "$PROGRAM_PID" "$WM_PID" "$XVFB_PID" 2>/dev/null
  PROGRAM_PID=
  XVFB_PID=
done

finish
