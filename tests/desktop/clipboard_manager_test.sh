#!/usr/bin/env bash
# The clipboard after the program ends. With a clipboard manager running
# (xfce4-clipman, which takes the CLIPBOARD_MANAGER selection but does not
# answer a request to save the clipboard), the copied text is still there to
# paste, and the program did not wait out Qt's five seconds for that answer.
# Without a manager the text goes with the program, as with any X11 program.
#
#   clipboard_manager_test.sh <path of the built charthos> <selection_owner tool>
. "$(dirname "$0")/desktop_lib.sh"
trap 'kill "${MANAGER_PID:-}" 2>/dev/null; cleanup; rm -rf "${MANAGER_HOME:-}"' EXIT
program=$1
selection_owner=$2

copy_and_exit() {  # copies the combined line of 0x41, then Ctrl+X
  make_program_dir "$program"
  start_program || { check_true "$1: the window appears" false; return 1; }
  key Right Down Down Down Down
  key ctrl+m
  check_clipboard "$1: the copy is on the clipboard while the program runs" "$expected"
  key ctrl+x 2>/dev/null  # the window is gone before xdotool lets go of Ctrl
  check_true "$1: Ctrl+X ends the program" wait_program_end
}

expected='41 65 101 01000001 A "LATIN CAPITAL LETTER A" "英大文字Ａ" A'

start_x

# A clipboard manager of the desktop, with a home of its own.
MANAGER_HOME=$(mktemp -d)
HOME=$MANAGER_HOME XDG_CONFIG_HOME=$MANAGER_HOME/config XDG_DATA_HOME=$MANAGER_HOME/data \
  xfce4-clipman >/dev/null 2>&1 &
MANAGER_PID=$!
for _ in $(seq 1 100); do
  [ "$("$selection_owner" CLIPBOARD_MANAGER)" != "0" ] && break
  sleep 0.1
done
owner=$("$selection_owner" CLIPBOARD_MANAGER)
check_true "xfce4-clipman owns CLIPBOARD_MANAGER" test -n "$owner" -a "$owner" != "0"

copy_and_exit "with a manager"
check_clipboard "with a manager, the text survives the program" "$expected"
check "the program did not wait out Qt's time-out for the manager" "" \
  "$(grep 'clipboard manager in a reasonable time' "$WORK/stdout.log")"

kill "$MANAGER_PID"
wait "$MANAGER_PID" 2>/dev/null
MANAGER_PID=
rm -rf "$WORK"
copy_and_exit "without a manager"
# The X server lets the selection go when the program's connection closes.
wait_for eval '[ "$("$selection_owner" CLIPBOARD)" = 0 ]'
check "without a manager, the text goes with the program" "" "$(clipboard)"

finish
