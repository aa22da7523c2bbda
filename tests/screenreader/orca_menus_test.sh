#!/usr/bin/env bash
# What Orca, with its default settings, speaks in the popup menu and in the
# Go to code box: the menu's opening, each item with its shortcut, a submenu's
# item saying it opens one, an option with its state, the way back from a
# submenu; the box's readings as they change while the focus stays in its
# line, the no-reading message, and why Enter does nothing then.
#
#   orca_menus_test.sh <path of the built charthos>
. "$(dirname "$0")/orca_lib.sh"
orca_begin "$@"
check_true "Orca speaks the current cell" orca_wait_speech "SPEECH OUTPUT: '00, NUL, NULL\.'" 30
sleep 1  # the start's speech is over before the first key

# Runs <command...> and prints what Orca speaks after it, once it has fallen
# silent (as orca_keys_speech, for keys that go elsewhere than the window).
speech_of() {  # speech_of <command...>
  local mark size=-1 now
  mark=$(orca_mark)
  "$@"
  orca_wait_speech_since "$mark" "SPEECH OUTPUT" 10 || return 0
  while now=$(wc -c <"$ORCA_LOG") && [ "$now" != "$size" ]; do
    size=$now
    sleep "${ORCA_QUIET:-0.7}"
  done
  orca_speech_since "$mark"
}

# Keys and text to the window with the keyboard (the box), as a keyboard
# sends them.
to_box() { xdotool key --clearmodifiers --delay 80 "$@"; }
type_in_box() { xdotool type --delay 120 "$1"; }

# ---- the popup menu ----------------------------------------------------------
# step keys | what Orca speaks (one utterance a line, in order, among others)
menu_steps=(
  "Menu|H) 00 Ctrl+H."
  "Down|D) 0 Ctrl+D."
  "Up Up Up Up Up|Preference.
submenu."
  "Right|Vertical check box not checked.
Ctrl+V."
  "Down|8 bits check box not checked.
Ctrl+I."
  "Left|Preference.
submenu."
  "Up Up Up|Copy as.
submenu."
)
for step in "${menu_steps[@]}"; do
  keys=${step%%|*}
  expected=${step#*|}
  # shellcheck disable=SC2086  # the keys are words
  spoken=$(speech_of key $keys)
  check "menu, $keys: spoken in order" "$expected" \
    "$(grep -Fx -f <(printf '%s\n' "$expected") <<<"$spoken")"
done
spoken=$(speech_of key Escape)
check "Esc closes the menu back to the cell" "00, NUL, NULL." \
  "$(grep -Fx '00, NUL, NULL.' <<<"$spoken" | head -n 1)"

# ---- Go to code -------------------------------------------------------------
spoken=$(speech_of key ctrl+t)
BOX=$(timeout 10 xdotool search --sync --onlyvisible --name '^Go to code$' | head -n 1)
[ -n "$BOX" ] && xdotool windowfocus --sync "$BOX"  # no window manager to give it the keyboard
check "the box is named once as it opens" "1" "$(grep -c '^Go to code dialog' <<<"$spoken")"
check "its line is read with the example notations" \
  "Type a code in any notation, for example ESC as 1B, 0x1b, ^[, \\e, ESC, 27." \
  "$(grep -F 'Type a code' <<<"$spoken" | head -n 1)"

# step | what Orca speaks after it
box_steps=(
  "type_in_box 10|notification 4 readings, first: 0A – decimal – LF – LINE FEED."
  "to_box Down|notification 2 of 4: 10 – hexadecimal – DLE – DATALINK ESCAPE."
  "to_box ctrl+a BackSpace|notification Type a code in any notation, for example ESC as 1B, 0x1b, ^[, \\e, ESC, 27."
  "type_in_box zz|notification \"zz\" stands for no code from 0x00 to 0xFF."
  "to_box Return|notification Nothing to go to: \"zz\" stands for no code from 0x00 to 0xFF."
  "to_box Return|notification Nothing to go to: \"zz\" stands for no code from 0x00 to 0xFF."
)
for step in "${box_steps[@]}"; do
  command=${step%%|*}
  expected=${step#*|}
  # shellcheck disable=SC2086  # the command and its words
  spoken=$(speech_of $command)
  check "box, $command: the readings are spoken" "$expected" \
    "$(grep -Fx -- "$expected" <<<"$spoken" | tail -n 1)"
  check "box, $command: the focus stays in the line (no list, no dialog again)" "" \
    "$(grep -E '^(Go to code dialog|Readings)' <<<"$spoken")"
done
to_box Escape

finish
