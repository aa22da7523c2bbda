#!/usr/bin/env bash
# Going to a code and copying it as a literal, in the real program under a
# private X server: the text typed into the Go-to box with xdotool, the
# clipboard read back with xclip as another program would paste it.
#
#   lookup_test.sh <path of the built charthos>
. "$(dirname "$0")/desktop_lib.sh"
trap cleanup EXIT

# Keys through the X server's test extension, to the window with the
# keyboard, as a keyboard sends them. (Keys sent to a window by id arrive as
# synthetic events, and a letter of a Ctrl+Shift shortcut sent so may reach
# the box that opens next on its own.)
press() { xdotool key --clearmodifiers "$@"; }

# The menu key, then Y for the "Copy as" submenu, then <letter> there: each
# key once the menu it is meant for is shown.
copy_as() {  # copy_as <letter>
  press Menu
  wait_for menus_shown 1
  press y
  wait_for menus_shown 2
  press "$1"
}

# Ctrl+T, then waits until the box is up and has the keyboard.
open_box() {
  press ctrl+t
  BOX=$(timeout 10 xdotool search --sync --onlyvisible --name '^Go to code$' | head -n 1)
  [ -n "$BOX" ] && xdotool windowfocus --sync "$BOX"
}

# Types <text> into the box, presses <key> there and waits until the box is
# gone and the window has the keyboard again. A character that the keyboard
# map lacks is pasted instead: xdotool would map it onto a spare key only for
# the moment of the key press, and the program may read the map after that.
answer_box() {  # answer_box <text> <key>
  if LC_ALL=C grep -q '[^ -~]' <<<"$1"; then
    printf '%s' "$1" | xclip -selection clipboard -i
    press ctrl+v
  elif [ -n "$1" ]; then
    xdotool type --delay 40 "$1"
  fi
  press "$2"
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name '^Go to code$' >/dev/null || break
    sleep 0.1
  done
  xdotool windowfocus --sync "$WID"
}

start_x
make_program_dir "$1"
start_program || { finish; exit 1; }

# Ctrl+T, \e, Enter: 0x1B is selected.
open_box
answer_box '\e' Return
press ctrl+h; check_clipboard "Ctrl+T, \\e, Enter selects 0x1B" "1B"

# The three Ctrl+Shift shortcuts of the "Copy as" submenu.
press ctrl+shift+q; check_clipboard "Ctrl+Shift+Q copies the C character" "'\\x1b'"
press ctrl+shift+u; check_clipboard "Ctrl+Shift+U copies the code point" "U+001B"
press ctrl+shift+w; check_clipboard "ESC has no HTML reference: Ctrl+Shift+W copies nothing" "U+001B"
copy_as e; check_clipboard "the submenu's mnemonics: E copies the shell word" "\$'\\e'"

# A Japanese-page character put into the box: 8 bits go on, and its
# literals reach the clipboard as UTF-8.
open_box
answer_box 'ｱ' Return
press ctrl+h; check_clipboard "ｱ in the box selects 0xB1" "B1"
copy_as 8; check_clipboard "its UTF-8 bytes" "EF BD B1"
copy_as p; check_clipboard "its Python literal carries the character" "'ｱ'"
copy_as w; check_clipboard "the raw byte is the character itself" "ｱ"
press ctrl+shift+w; check_clipboard "Ctrl+Shift+W copies the HTML reference" "&#65393;"

# Several codes in the box: one a line, then the sequence's forms. Enter on
# a form copies it and leaves the box open for the next; Enter on a code
# goes to it.
box_shown() { xdotool search --onlyvisible --name '^Go to code$' >/dev/null; }
open_box
xdotool type --delay 40 '\e[2J'
press Down Down Down Down Return
check_clipboard "a sequence's C string copied from the box" '"\033[2J"'
check_true "the box stays open after a copy" box_shown
press Down Return
check_clipboard "then its Python bytes" "b'\\x1b[2J'"
press Up Up Up
answer_box '' Return
press ctrl+h; check_clipboard "Enter on the line of 32 selects it" "32"

# The box keeps its text; Esc changes nothing.
press ctrl+Home
open_box
answer_box '' Escape
press ctrl+h; check_clipboard "Esc leaves the chart where it was" "00"

press ctrl+x 2>/dev/null
check_true "Ctrl+X ends the program" wait_program_end
check "8 bits turned on by the box are stored like the menu command's" "1" \
  "$(grep -c '^8bits=1' "$WORK/charthos.INI" 2>/dev/null)"

finish
