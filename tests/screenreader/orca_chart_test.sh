#!/usr/bin/env bash
# What Orca, with its default settings, speaks as the user starts the
# program, walks the chart, toggles the view options and reads the status
# bar: every move speaks the code reached and no other cell; a toggle speaks
# the chart's new size, then the current code; each status panel says what
# it shows.
#
#   orca_chart_test.sh <path of the built charthos>
. "$(dirname "$0")/orca_lib.sh"
orca_begin "$@"

# The utterances that read a cell: they start with its code ("1B, ESC,
# ESCAPE." or "80.").
cell_utterances() { grep -E '^[0-9A-F]{2}(, |\.$)'; }

# ---- start: the window, the chart, the current cell -----------------------
check_true "Orca names the window and the chart" \
  orca_wait_speech "SPEECH OUTPUT: 'Code chart\.'" 30
check_true "Orca speaks the current cell" orca_wait_speech "SPEECH OUTPUT: '00, NUL, NULL\.'"
sleep 1  # the start's speech is over before the first key

# ---- moves: the cell reached, alone ---------------------------------------
# key | the cell reached, as Orca speaks it
moves=(
  "Down|10, DLE, DATALINK ESCAPE."
  "Right|11, DC1, DEVICE CONTROL ONE."
  "Next|71, q, LATIN SMALL LETTER Q."
  "Prior|01, SOH, START OF HEADING."
  "ctrl+End|7F, DEL, DELETE."
  "Right|00, NUL, NULL."
  "Left|7F, DEL, DELETE."
  "ctrl+Home|00, NUL, NULL."
  "End|0F, SI, SHIFT IN."
  "Right|10, DLE, DATALINK ESCAPE."
)
for move in "${moves[@]}"; do
  k=${move%%|*}
  expected=${move#*|}
  spoken=$(orca_keys_speech "$k")
  check "$k speaks the cell reached first" "$expected" "$(cell_utterances <<<"$spoken" | head -n 1)"
  check "$k speaks no other cell" "1" "$(cell_utterances <<<"$spoken" | wc -l)"
done

# ---- toggles: the new size, then the current cell --------------------------
# key | what the table's size is read as | the current cell
toggles=(
  "ctrl+i|table with 256 rows 1 column.|10, DLE, DATALINK ESCAPE."
  "ctrl+v|table with 256 rows 1 column.|10, DLE, DATALINK ESCAPE."
  "ctrl+i|table with 128 rows 1 column.|10, DLE, DATALINK ESCAPE."
  "ctrl+a|table with 128 rows 1 column.|10, DLE, DATALINK ESCAPE."
)
for toggle in "${toggles[@]}"; do
  IFS='|' read -r k size cell <<<"$toggle"
  spoken=$(orca_keys_speech "$k")
  check "$k speaks the chart's size" "$size" "$(grep -Fx -- "$size" <<<"$spoken")"
  check "$k then speaks the current cell" "$cell" "$(sed -n "/^${size}\$/,\$p" <<<"$spoken" | cell_utterances | head -n 1)"
done

# Vertical: the codes run down the columns, and Down reads the next code.
spoken=$(orca_keys_speech Down)
check "vertical: Down speaks the next code" "11, DC1, DEVICE CONTROL ONE." \
  "$(cell_utterances <<<"$spoken" | head -n 1)"
check "vertical: the cell's place is read after it" "row *1, column 1*" \
  "$(grep -F -A1 -- "11, DC1" <<<"$spoken" | tail -n 1)"

# ---- the status bar: Orca's command (Orca+Enter of the keypad, twice) -------
spoken=$(orca_keys_speech Insert+KP_Enter Insert+KP_Enter)
check "the status bar is read by its name" "Selected code statusbar." \
  "$(grep -F "Selected code" <<<"$spoken")"
check "each panel says what it is" "hex 11.|decimal 17.|octal 021.|binary 00010001.|" \
  "$(grep -E '^(hex|decimal|octal|binary) ' <<<"$spoken" | tr '\n' '|')"

# ---- a lead byte's chart: heard as the byte chart is -----------------------
pair_utterances() { grep -E '^[0-9A-F]{4}(, |\.$)'; }
orca_keys_speech ctrl+v >/dev/null  # horizontal again
orca_keys_speech ctrl+i >/dev/null  # 8 bits
# From 11 down to 81, then right to 83, a lead byte in code page 932.
orca_keys_speech Down Down Down Down Down Down Down Right Right >/dev/null
spoken=$(orca_keys_speech Return)
check "Enter on a lead byte says whose codes follow" "notification Codes of lead byte 83." \
  "$(grep -Fx "notification Codes of lead byte 83." <<<"$spoken")"
# The names of the double-byte pages' characters come with their tables:
# a build without them reads the code and the character alone.
# 40 is "@" in ASCII: the pair's note is read with it.
check "then the current pair, its trail byte told" "8340, ァ|trail byte 40 is ASCII @" \
  "$(pair_utterances <<<"$spoken" | head -n 1 | sed -E 's/^(8340, ァ)(, KATAKANA LETTER SMALL A)?, (trail byte 40 is ASCII @)\.?$/\1|\3/')"
spoken=$(orca_keys_speech Right)
check "Right speaks the pair reached" "8341, ア" \
  "$(pair_utterances <<<"$spoken" | head -n 1 | grep -oE '^8341, ア(, KATAKANA LETTER A)?\.$' | sed -E 's/^([0-9A-F]{4}, [^,.]+).*/\1/')"
check "Right speaks no other cell" "1" "$(pair_utterances <<<"$spoken" | wc -l)"
check "the pair's place names its lead byte" "row 83 4*, column *1." \
  "$(grep -F -A1 -- "8341, " <<<"$spoken" | tail -n 1)"
spoken=$(orca_keys_speech BackSpace)
check "Backspace goes back to the lead byte" "83, lead byte in code page 932." \
  "$(cell_utterances <<<"$spoken" | head -n 1)"

finish
