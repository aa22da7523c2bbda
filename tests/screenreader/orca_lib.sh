# Orca, the screen reader, headless: what it speaks while a test drives the
# program, read from its speech log.
#
# Usage, in a test script (bash) run by ctest with the program's path:
#
#   . "$(dirname "$0")/orca_lib.sh"
#   orca_begin "$@"                  # all of the five steps below, in order:
#     orca_session "$@"              # re-runs this script on a private session bus
#     trap orca_cleanup EXIT
#     start_x; make_program_dir "$1" # from desktop_lib.sh (sourced here)
#     orca_start                     # Orca running, its log in $ORCA_LOG
#     orca_start_program             # the program, with its accessibility on
#   orca_wait_speech 'SPEECH OUTPUT: .*1B, ESC' || ...   # the log matches, within 20 s
#   mark=$(orca_mark)                # a place in the log ...
#   key Down
#   orca_wait_speech_since "$mark" "1B" || ...
#   orca_speech_since "$mark"        # ... and what was spoken after it, one line each
#   orca_stop
#
# A session costs some 20-40 s (Orca's start is most of it): check many keys
# in one session rather than starting Orca per check.
#
# What makes it work: Orca 43 runs without a speech synthesizer and logs every
# utterance (orca_run.py keeps that log line-buffered); the session bus is
# private (dbus-run-session) and starts its own accessibility bus; HOME and the
# XDG folders are private, so Orca runs with its default settings; Qt's
# bridge is forced on.

. "$(dirname "${BASH_SOURCE[0]}")/../desktop/desktop_lib.sh"

ORCA_RUN="$(dirname "${BASH_SOURCE[0]}")/orca_run.py"

# Runs the calling script again inside a private session bus, unless it
# already is in one of its own.
orca_session() {  # orca_session "$@"
  if [ -z "${CHARTHOS_ORCA_SESSION:-}" ]; then
    CHARTHOS_ORCA_SESSION=1 exec dbus-run-session -- bash "$0" "$@" \
      2> >(grep -v -e 'Failed to set fd limit' -e 'Activating service' \
                   -e 'Successfully activated' -e 'SpiRegistry daemon' >&2)
  fi
}

# Starts Orca with its default settings in a private home under $WORK (see
# make_program_dir); waits until it has announced its start.
orca_start() {
  export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
  export XDG_DATA_HOME="$WORK/home/.local/share" XDG_CACHE_HOME="$WORK/cache"
  export XDG_RUNTIME_DIR="$WORK/runtime"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  ORCA_LOG="$WORK/orca.log"
  : >"$ORCA_LOG"
  /usr/bin/python3 "$ORCA_RUN" "$ORCA_LOG" >"$WORK/orca.out" 2>&1 &
  ORCA_PID=$!
  orca_wait_speech "SPEECH OUTPUT: 'Screen reader on.'" 60 ||
    { echo "Orca did not start"; tail -n 20 "$WORK/orca.out" "$ORCA_LOG"; return 1; }
}

# Starts the program (as start_program) with Qt's accessibility bridge on,
# and waits until Orca has spoken its window. Orca meets a window when it is
# activated: on a loaded machine the bridge can join the accessibility bus
# after the first activation, so the focus leaves the window and comes back
# until Orca has spoken it (three times at most).
orca_start_program() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 start_program || return 1
  local root
  root=$(xwininfo -root | awk '/Window id:/ {print $4}')
  for _ in 1 2 3; do
    orca_wait_speech "SPEECH OUTPUT: 'Charthos" 15 && return 0
    xdotool windowfocus --sync "$root" 2>/dev/null
    xdotool windowfocus --sync "$WID"
  done
  return 0  # the checks that follow tell what Orca missed
}

# What Orca spoke, one utterance a line, from the log's line <mark> on
# (orca_mark gives the current line; 0 is the start).
orca_speech_since() {  # orca_speech_since <mark>
  tail -n +"$(($1 + 1))" "$ORCA_LOG" |
    sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'\( voice=[a-z]*\)\? *{.*$/\1/p"
}

orca_mark() { wc -l <"$ORCA_LOG"; }

# Waits until a line of the log (all of it) matches the extended regular
# expression; fails after <seconds> (20).
orca_wait_speech() {  # orca_wait_speech <regex> [seconds]
  orca_wait_speech_since 0 "$@"
}

# Waits until an utterance spoken after <mark> matches the extended regular
# expression; fails after <seconds> (20).
orca_wait_speech_since() {  # orca_wait_speech_since <mark> <regex> [seconds]
  local deadline=$((SECONDS + ${3:-20}))
  while [ $SECONDS -lt $deadline ]; do
    tail -n +"$(($1 + 1))" "$ORCA_LOG" | grep -Eq -- "$2" && return 0
    sleep 0.1
  done
  return 1
}

# Presses keys and waits until Orca has spoken after them and fallen
# silent for <quiet> seconds (1): the speech of one step, without the
# next step's. Prints that speech, one utterance a line.
orca_keys_speech() {  # orca_keys_speech <key...>   (ORCA_QUIET overrides 1)
  local mark
  mark=$(orca_mark)
  key "$@"
  orca_wait_speech_since "$mark" "SPEECH OUTPUT" 10 || return 0
  local size=-1 now
  while now=$(wc -c <"$ORCA_LOG") && [ "$now" != "$size" ]; do
    size=$now
    sleep "${ORCA_QUIET:-1}"
  done
  orca_speech_since "$mark"
}

orca_stop() {
  [ -n "${ORCA_PID:-}" ] || return 0
  kill "$ORCA_PID" 2>/dev/null
  for _ in $(seq 1 50); do kill -0 "$ORCA_PID" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$ORCA_PID" 2>/dev/null
  ORCA_PID=
}

# Ends Orca and the program, waiting for the program to have written its
# settings before desktop_lib's cleanup removes its folder.
# After a failed check, what Orca spoke is shown.
orca_cleanup() {
  if [ "${failed:-0}" -gt 0 ] && [ -s "${ORCA_LOG:-}" ]; then
    echo "--- what Orca spoke"
    orca_speech_since 0
  fi
  orca_stop
  if [ -n "${PROGRAM_PID:-}" ]; then
    kill "$PROGRAM_PID" 2>/dev/null
    for _ in $(seq 1 50); do kill -0 "$PROGRAM_PID" 2>/dev/null || break; sleep 0.1; done
  fi
  cleanup
}

# A test's start: a private session bus, X, the program's folder from the
# built program <path>, Orca, then the program with Orca listening. Ends the
# script when Orca or the program does not come up.
orca_begin() {  # orca_begin "$@"   (the script's arguments: the program's path first)
  orca_session "$@"
  trap orca_cleanup EXIT
  start_x
  make_program_dir "$1"
  orca_start || exit 1
  orca_start_program || exit 1
}
