#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT close the real program as its close box would:
# the settings are written, then the program ends by that signal, whoever
# sent it (a shutdown, a closed terminal, Ctrl+C), and also with the font
# dialog open.
#
#   signals_test.sh <path of the built charthos>
. "$(dirname "$0")/desktop_lib.sh"
trap cleanup EXIT
# Job control: background jobs of a script would otherwise start with SIGINT
# ignored, and an ignored signal stays ignored in the program.
set -m

start_x
program=$1

# Starts a fresh copy, turns 8 bits on (a value that differs from the
# default), optionally opens the font dialog, sends the signal and waits for
# the end. Sets STATUS to the exit status.
run_and_signal() {  # run_and_signal <signal> [font-dialog]
  cleanup_program_dir
  make_program_dir "$program"
  start_program || return 1
  key ctrl+i
  if [ "${2:-}" == "font-dialog" ]; then
    key ctrl+f
    timeout 10 xdotool search --sync --onlyvisible --name '^Select Font$' >/dev/null
  fi
  kill -s "$1" "$PROGRAM_PID"
  STATUS=0
  timeout 10 tail --pid="$PROGRAM_PID" -f /dev/null
  wait "$PROGRAM_PID" 2>/dev/null || STATUS=$?
  PROGRAM_PID=
}

cleanup_program_dir() { [ -n "${WORK:-}" ] && rm -rf "$WORK"; WORK=; }

check_saved() {  # check_saved <what>
  local ini="$WORK/charthos.INI"
  check "$1: the settings file holds the 13 keys" "13" \
    "$(grep -cE '^(Left|Top|Vertical|8bits|Color|FixedColor|RawCode|Charset|Height|Name|Pitch|Style)=' "$ini" 2>/dev/null)"
  check "$1: 8 bits on is stored" "1" "$(grep -c '^8bits=1' "$ini" 2>/dev/null)"
}

for signal in TERM HUP INT; do
  run_and_signal "$signal"
  check "SIG$signal ends the program by that signal" "$((128 + $(kill -l "$signal")))" "$STATUS"
  check_saved "SIG$signal"
done

run_and_signal TERM font-dialog
check "SIGTERM with the font dialog open ends the program" "143" "$STATUS"
check_saved "SIGTERM with the font dialog open"

# Waits up to 10 s for the end; a copy still running then is killed, and
# fails the check of its status. Sets STATUS.
end_program() {
  STATUS=0
  timeout 10 tail --pid="$PROGRAM_PID" -f /dev/null || kill -s KILL "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || STATUS=$?
  PROGRAM_PID=
}

# Nothing waits for the user while the program ends: the settings cannot be
# written, and the error is told on stderr instead of in a box.
cleanup_program_dir
make_program_dir "$program"
printf '[MainWindow]\r\nLeft=7\r\n' >"$WORK/charthos.INI"
chmod 444 "$WORK/charthos.INI"
start_program
kill -s TERM "$PROGRAM_PID"
end_program
check "SIGTERM with a read-only settings file ends the program" "143" "$STATUS"
check_true "the write error is told on stderr" grep -q "charthos.INI" "$WORK/stdout.log"

# A signal while the error box about a malformed stored colour is up, before
# the window is first seen: the program ends and writes its settings once.
cleanup_program_dir
make_program_dir "$program"
printf '[MainWindow]\r\nColor=$1FFFFFFFF\r\n' >"$WORK/charthos.INI"
(cd / && exec "$WORK/charthos") >"$WORK/stdout.log" 2>&1 &
PROGRAM_PID=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Charthos$' >/dev/null
kill -s TERM "$PROGRAM_PID"
end_program
check "SIGTERM during the start-up error box ends the program" "143" "$STATUS"
check "the settings are written once, the colour in its default" "1" \
  "$(grep -c $'^Color=clWindow\r$' "$WORK/charthos.INI" 2>/dev/null)"

finish
