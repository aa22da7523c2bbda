#!/usr/bin/env bash
# Going to a code and copying it as a literal, in the real program under a
# private X server: the text typed into the Go-to box with xdotool, the
# clipboard read back with xclip as another program would paste it.
#
#   lookup_test.sh <path of the built charthos>
. "$(dirname "$0")/desktop_lib.sh"
trap cleanup EXIT

start_x
make_program_dir "$1"
start_program || { finish; exit 1; }

# Ctrl+T, \e, Enter: 0x1B is selected.
key ctrl+t
xdotool type --delay 40 '\e'
key Return
key ctrl+h; check_clipboard "Ctrl+T, \\e, Enter selects 0x1B" "1B"

# The three Ctrl+Shift shortcuts of the "Copy as" submenu.
key ctrl+shift+q; check_clipboard "Ctrl+Shift+Q copies the C character" "'\\x1b'"
key ctrl+shift+u; check_clipboard "Ctrl+Shift+U copies the code point" "U+001B"
key ctrl+shift+w; check_clipboard "Ctrl+Shift+W copies the HTML reference" "&#27;"
key Menu y e; check_clipboard "the submenu's mnemonics: E copies the shell word" "\$'\\e'"

# A Japanese-page character typed into the box: 8 bits go on, and its
# literals reach the clipboard as UTF-8.
key ctrl+t
xdotool type --delay 40 'ｱ'
key Return
key ctrl+h; check_clipboard "ｱ typed into the box selects 0xB1" "B1"
key Menu y 8; check_clipboard "its UTF-8 bytes" "EF BD B1"
key Menu y p; check_clipboard "its Python literal carries the character" "'ｱ'"
key Menu y w; check_clipboard "the raw byte is the character itself" "ｱ"

# The box keeps its text; Esc changes nothing.
key ctrl+Home
key ctrl+t
key Escape
key ctrl+h; check_clipboard "Esc leaves the chart where it was" "00"

key ctrl+x 2>/dev/null
check_true "Ctrl+X ends the program" wait_program_end
check "8 bits turned on by the box are stored like the menu command's" "1" \
  "$(grep -c '^8bits=1' "$WORK/charthos.INI" 2>/dev/null)"

finish
