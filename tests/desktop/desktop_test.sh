#!/usr/bin/env bash
# The real program under a private X server: keys pressed with xdotool, the
# clipboard read back with xclip as another program would paste it, the
# files it writes beside itself, and its settings across a restart.
#
#   desktop_test.sh <path of the built charthos>
. "$(dirname "$0")/desktop_lib.sh"
trap cleanup EXIT

start_x
make_program_dir "$1"
start_program || { finish; exit 1; }

# The program takes the keys in order: once the name files that Ctrl+G
# writes are there, every key pressed before it has been handled. (Written
# to a new name and renamed, a file that is there is whole.)
keys_done() {
  rm -f "$WORK/ExplainE.txt" "$WORK/ExplainJ.txt"
  key ctrl+g
  wait_for test -f "$WORK/ExplainE.txt" -a -f "$WORK/ExplainJ.txt"
}

# The window opens on code 0x00.
key ctrl+h; check_clipboard "Ctrl+H on 0x00" "00"
key ctrl+s; check_clipboard "Ctrl+S on 0x00" "NUL"
key ctrl+c; check_clipboard "Ctrl+C on 0x00 copies the caret form" "^@"
key ctrl+j; check_clipboard "Ctrl+J on 0x00, a Japanese name" '"ヌル文字"'
key ctrl+m; check_clipboard "Ctrl+M on 0x00" '00 0 000 00000000 NUL "NULL" "ヌル文字" ^@'

# Right steps through the codes: 0x09 is nine steps on.
for _ in 1 2 3 4 5 6 7 8 9; do key Right; done
key ctrl+s; check_clipboard "Ctrl+S on 0x09 keeps the mnemonic's blank" "HT "
key ctrl+c; check_clipboard "Ctrl+C on 0x09" "^I"
key ctrl+e; check_clipboard "Ctrl+E on 0x09" '"CHARACTER TABULATION"'

# Right at the end of the row wraps onto the next one: 0x0F, then 0x10 ... 0x20.
for _ in $(seq 1 23); do key Right; done
key ctrl+h; check_clipboard "Right wraps across rows to 0x20" "20"
key ctrl+c; check_clipboard "Ctrl+C on 0x20 is a blank" " "
key ctrl+d; check_clipboard "Ctrl+D on 0x20" "32"
for _ in 1 2 3 4 5 6; do key Right; done
key ctrl+s; check_clipboard "Ctrl+S on 0x26 is the ampersand alone" "&"
key Down Down Left Left Left Left Left
key ctrl+o; check_clipboard "Ctrl+O on 0x41" "101"
key ctrl+b; check_clipboard "Ctrl+B on 0x41" "01000001"
key ctrl+j; check_clipboard "Ctrl+J on 0x41" '"英大文字Ａ"'

# The popup menu, opened by the menu key, by Shift+F10 and by the right
# button over a cell, worked by its mnemonic letters.
key Menu; key d; check_clipboard "the menu key opens the menu; D copies the decimal form" "65"
key shift+F10; key b; check_clipboard "Shift+F10 opens the menu; B copies the binary form" "01000001"
xdotool mousemove --window "$WID" 96 29 click 3
wait_for menus_shown
key h; check_clipboard "a right click selects the cell under it before the menu opens" "01"

# Left from the first code wraps to the last one, 0x7F, which has no caret form.
key ctrl+Home
key Left
key ctrl+h; check_clipboard "Left from 0x00 wraps to 0x7F" "7F"
key ctrl+c; keys_done; check_clipboard "Ctrl+C on 0x7F leaves the clipboard" "7F"

# 8 bits on: the code after 0x7F is 0x80, whose named forms do not exist.
key ctrl+i
key Right
key ctrl+h; check_clipboard "8 bits: Right from 0x7F reaches 0x80" "80"
key ctrl+s; keys_done; check_clipboard "Ctrl+S on 0x80 leaves the clipboard" "80"
key ctrl+m; check_clipboard "Ctrl+M on 0x80 ends in a blank" "80 128 200 10000000 "

# Ctrl+V keeps the selected code selected, at its place in the other layout:
# the copy is the code highlighted, and the arrows go on from it.
key ctrl+v
key ctrl+h; check_clipboard "Ctrl+V keeps 0x80 selected" "80"
key Down
key ctrl+h; check_clipboard "codes running down: Down from 0x80 reaches 0x81" "81"
key ctrl+v
key ctrl+h; check_clipboard "Ctrl+V back keeps 0x81 selected" "81"
key Left
key ctrl+h; check_clipboard "codes running across: Left from 0x81 reaches 0x80" "80"

# The name files, written beside the program.
size_of() { stat -c %s "$1" 2>/dev/null; }
key ctrl+g
wait_for eval '[ "$(size_of "$WORK/ExplainE.txt")" = 2277 ] && [ "$(size_of "$WORK/ExplainJ.txt")" = 1570 ]'
check "Ctrl+G writes ExplainE.txt" "2277" "$(size_of "$WORK/ExplainE.txt")"
check "Ctrl+G writes ExplainJ.txt" "1570" "$(size_of "$WORK/ExplainJ.txt")"

# Vertical and raw code on, then Ctrl+X: the settings are written and the
# program ends.
key ctrl+v
key ctrl+a
key ctrl+x 2>/dev/null  # the window is gone before xdotool lets go of Ctrl
check_true "Ctrl+X ends the program" wait_program_end
ini="$WORK/charthos.INI"
check "the settings file holds the 13 keys" "13" \
  "$(grep -cE '^(Left|Top|Vertical|8bits|Color|FixedColor|RawCode|Charset|Height|Name|Pitch|Style)=' "$ini" 2>/dev/null)"
check "Vertical is stored" "1" "$(grep -c '^Vertical=1' "$ini" 2>/dev/null)"
check "8 bits are stored" "1" "$(grep -c '^8bits=1' "$ini" 2>/dev/null)"
check "raw code is stored" "1" "$(grep -c '^RawCode=1' "$ini" 2>/dev/null)"

# The options survive a restart: in the vertical 8-bit layout Down steps
# through the codes, and the clipboard still answers. This run has a window
# manager, whose Alt+F4 puts the same close query.
start_wm openbox || { finish; exit 1; }
start_program || { finish; exit 1; }
key Down
key ctrl+h; check_clipboard "after a restart Down runs down the column" "01"
key ctrl+i
xdotool key alt+F4
check_true "Alt+F4 through the window manager ends the second run" wait_program_end
kill "$WM_PID" 2>/dev/null
check "8 bits off was stored at the second close" "1" "$(grep -c '^8bits=0' "$ini" 2>/dev/null)"

finish
