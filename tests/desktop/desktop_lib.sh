# Shared steps of the desktop tests: a private X server, a copy of the
# program in a temporary folder, and small checks that count their results.
# Sourced by the test scripts; needs Xvfb, xdotool and xclip.

set -u

passed=0
failed=0

check() {  # check <description> <expected> <actual>
  if [ "$2" == "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL: %s\n  expected: [%s]\n  actual:   [%s]\n' "$1" "$2" "$3"
  fi
}

check_true() {  # check_true <description> <command...>
  local what=$1
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $what"; fi
}

finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

# Starts Xvfb on a free display and exports DISPLAY.
start_x() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  XVFB_PID=$!
  local display
  read -r display <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$display"
}

# Copies the program into a fresh folder: its settings and name files are
# written beside it there. A Windows build (a path ending in .exe) runs under
# Wine, in the prefix the Windows tests prepared (CHARTHOS_WINEPREFIX).
make_program_dir() {  # make_program_dir <built program>
  WORK=$(mktemp -d)
  if [[ "$1" == *.exe ]]; then
    PROGRAM="$WORK/charthos.exe"
    export WINEPREFIX="${CHARTHOS_WINEPREFIX:?a Windows build runs in CHARTHOS_WINEPREFIX}"
    export WINEDEBUG=-all
    start_wine_server
  else
    PROGRAM="$WORK/charthos"
  fi
  cp "$1" "$PROGRAM"
  # The window module goes with the program: a copy never loads one from elsewhere.
  local module
  module="$(dirname "$1")/charthos-window.so"
  if [ -f "$module" ]; then cp "$module" "$WORK/"; fi
  # What the program keeps in the user's cache folder stays in the test's.
  export XDG_CACHE_HOME="$WORK/cache"
}

start_program() {
  if [[ "$PROGRAM" == *.exe ]]; then
    (cd / && exec /usr/lib/wine/wine64 "$PROGRAM") >"$WORK/stdout.log" 2>&1 &
  else
    (cd / && exec "$PROGRAM") >"$WORK/stdout.log" 2>&1 &
  fi
  PROGRAM_PID=$!
  WID=$(timeout 60 xdotool search --sync --onlyvisible --name '^Charthos$' | head -n 1)
  [ -n "$WID" ] || { echo "the window did not appear"; cat "$WORK/stdout.log"; return 1; }
  xdotool windowfocus --sync "$WID"
}

# The program takes the keys in the order they are pressed; what a key does
# is watched for by the check after it (check_clipboard, wait_for).
key() { xdotool key --window "$WID" --clearmodifiers "$@"; }

# Runs <command> until it succeeds, for up to 20 seconds; fails if it never
# does. The deadline is generous: polling returns as soon as the condition
# holds, and a loaded machine (the suite runs its tests two at a time) can
# take seconds to start a window manager.
wait_for() {  # wait_for <command...>
  for _ in $(seq 1 400); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# Starts a window manager and waits until it has announced itself on the
# root window (_NET_SUPPORTING_WM_CHECK), as it does once it manages windows.
start_wm() {  # start_wm <window manager>
  "$1" >/dev/null 2>&1 &
  WM_PID=$!
  wait_for eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    { echo "the window manager $1 did not start"; return 1; }
}

# At least <count> popup menus are shown (override-redirect windows mapped on
# the screen): a menu key pressed now reaches the menu, not the window.
menus_shown() {  # menus_shown [<count>, default 1]
  local shown=0 w
  for w in $(xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && shown=$((shown + 1))
  done
  [ "$shown" -ge "${1:-1}" ]
}

clipboard() { xclip -o -selection clipboard 2>/dev/null; }

# The clipboard is expected to hold <expected>: the key that changes it is
# handled asynchronously, so look again for a while before calling it wrong.
check_clipboard() {  # check_clipboard <description> <expected>
  local actual
  for _ in $(seq 1 30); do
    actual=$(clipboard)
    [ "$actual" == "$2" ] && break
    sleep 0.1
  done
  check "$1" "$2" "$actual"
}

# Waits for the program to end by itself (after Ctrl+X or Alt+F4). Then
# lets go of the keys of those shortcuts: when the window goes away before
# xdotool has released them, the X server holds them down and repeats them
# into whichever window takes the focus next (the program's next run).
wait_program_end() {
  local ended=1
  for _ in $(seq 1 100); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || { ended=0; break; }
    sleep 0.1
  done
  xdotool keyup ctrl alt x F4 2>/dev/null
  return $ended
}

# One Wine server for the whole script, on this script's X server: the
# runs of the program in it start in a second instead of booting Wine each
# time, and a setting written to the registry (reg add) is the one the next
# program reads, from the server's memory. Between runs only the program
# ends (end_wine_program); the server and Wine's own processes (explorer,
# services) end with the script (stop_wine_server).
start_wine_server() {
  [ -n "${WINE_SERVER_STARTED:-}" ] && return 0
  # Output away from the test's pipes, which the server would hold open.
  /usr/lib/wine/wineserver64 -p </dev/null >/dev/null 2>&1
  WINE_SERVER_STARTED=$WINEPREFIX
  # Wine's own processes (services, explorer on this display), started now
  # with no pipe of the test's: started by the first program, they would
  # hold its output open, and a $(...) reading it would wait for them.
  /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1
}

# Ends the Windows program and waits until it is gone, leaving Wine's server.
end_wine_program() {
  [ -n "${PROGRAM_PID:-}" ] || return 0
  kill "$PROGRAM_PID" 2>/dev/null
  wait "$PROGRAM_PID" 2>/dev/null
  unset PROGRAM_PID
  # Its windows go with its X connection; the next run must not find them.
  wait_for eval '! xdotool search --onlyvisible --name "^Charthos\$" >/dev/null 2>&1'
}

# Ends the server and every process of the prefix, and returns once they are
# gone: the next test in the same prefix then starts a server of its own
# instead of meeting this one on its way out.
stop_wine_server() {
  [ -n "${WINE_SERVER_STARTED:-}" ] || return 0
  WINEPREFIX=$WINE_SERVER_STARTED /usr/lib/wine/wineserver64 -k 2>/dev/null
  WINEPREFIX=$WINE_SERVER_STARTED /usr/lib/wine/wineserver64 -w 2>/dev/null
  unset WINE_SERVER_STARTED
  return 0
}

cleanup() {
  [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null
  # Wine's own processes (its server, explorer, services) end with the test.
  stop_wine_server
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  [ -n "${WORK:-}" ] && rm -rf "$WORK"
  return 0
}
