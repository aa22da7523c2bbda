#!/usr/bin/env bash
# What only the Windows build's window shows, under Wine on a private X
# server: the chart drawn (a picture's pixels), the current cell's highlight
# following a move, the chart as a screen reader reads it through MSAA, the font and colour dialogs opened and accepted, the
# default error box (a message box before the window appears), the settings
# written when Windows ends the session, and the files it writes byte for byte the same as the
# Linux build's after the same keys. (desktop_test.sh and lookup_test.sh run
# against the Windows build as they are.)
#
#   windows_window_test.sh <charthos.exe> <Linux charthos> <window_shot> <accessible_probe.exe>
#                          <refit_probe.exe>
. "$(dirname "$0")/../desktop/desktop_lib.sh"
trap cleanup EXIT
exe=$1
linux=$2
shot=$3
probe=$4
refit_probe=$5

start_x

# Ends one run of the program, leaving the X server and Wine's server for the
# next.
end_run() {
  end_wine_program
  [ -n "${WORK:-}" ] && rm -rf "$WORK"
  unset WORK WINEPREFIX
}

pixel() { "$shot" "$WID" "$WORK/shot.png" --pixel "$1" "$2"; }

# What the MSAA probe reads of the running window (its arguments: see the probe).
probe_says() { /usr/lib/wine/wine64 "$probe" "$@" | tr -d '\r'; }

# Waits for a window titled <title> (a dialog) and gives it the keyboard.
wait_window() {  # wait_window <title regex>
  DIALOG=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
  [ -n "$DIALOG" ] && xdotool windowfocus --sync "$DIALOG"
}

# Waits until no window titled <title> is shown.
window_gone() {  # window_gone <title regex>
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# ---- the chart as drawn ----------------------------------------------------
make_program_dir "$exe"
start_program || { finish; exit 1; }
# A point inside the cell of code 0x01 (the cell the Linux test clicks),
# clear of its centred text.
x=80
y=33
# A key's repaint reaches the X server a moment after the key: the pixel is
# read until it changes (for up to 5 s).
pixel_once_changed() {  # pixel_once_changed <colour before>
  local value=""
  for _ in $(seq 1 50); do
    value=$(pixel $x $y)
    [ "$value" != "$1" ] && break
    sleep 0.1
  done
  echo "$value"
}
before=$(pixel $x $y)
key Right
highlight=$(pixel_once_changed "$before")
key Left
window=$(pixel_once_changed "$highlight")
check "the current cell is drawn in a colour of its own" "different" \
  "$([ -n "$highlight" ] && [ "$highlight" != "$window" ] && echo different)"
check "the cell left is drawn in the window colour (white)" "FFFFFF" "$window"
"$shot" "$WID" "$WORK/chart.png" --colors >"$WORK/colors.txt"
count_of() { awk -v c="$1" '$1 == c { print $2 }' "$WORK/colors.txt"; }
check_true "silver grid lines run between the data cells" \
  test "$(count_of C0C0C0)" -ge 2000
check_true "the texts of the cells are drawn in black" test "$(count_of 000000)" -ge 2000
check_true "the highlight fills the current cell" test "$(count_of "$highlight")" -ge 300

# ---- what a screen reader reads (MSAA) -------------------------------------
# As on Linux, a table of one column whose children are the 128 data cells
# in reading order, no headers: in the 7-bit chart child id = code + 1. The
# cells are named and described as the Linux walk reads them; the current
# cell (0x00) is selected and focused (300046: read-only, selectable,
# focusable, selected, focused), the others only could be (300040).
ids=()
expected="table Code chart role=24 children=128"
while IFS=$'\t' read -r code name place; do
  [ "${code#\#}" != "$code" ] && continue
  id=$((16#$code + 1))
  ids+=("$id")
  state=300040
  [ "$id" = 1 ] && state=300046
  expected+=$'\n'"$id $name role=29 state=$state description=$place"
done <"$(dirname "$0")/../desktop/cell_readings.tsv"
expected+=$'\nfocus 1\nselection 1'
check "MSAA reads the chart as a table of its data cells, as on Linux" "$expected" \
  "$(probe_says "${ids[@]}")"

# Next and down lead through the one column to the following code, previous
# and up to the one before; nothing lies beside a cell.
expected="next 29
down 29
previous 27
up 27
left none
right none"
check "MSAA navigation from 0x1B steps through the codes" "$expected" \
  "$(probe_says --navigate 28 next down previous up left right)"
check "MSAA navigation from the table: first and last cell" $'first 1\nlast 128' \
  "$(probe_says --navigate 0 first last)"
check "MSAA navigation ends at the last cell" "next none" "$(probe_says --navigate 128 next)"

# A point finds the cell that lies there; over a header there is no cell,
# only the table.
check "a point on a cell finds that cell (0x10 below 0x00)" "hit 17" "$(probe_says --hit 1 0 1)"
check "a point on the column header finds the table" "hit self" "$(probe_says --hit 1 0 -1)"
check "a point on the row header finds the table" "hit self" "$(probe_says --hit 1 -1 0)"

# A screen reader selecting a cell moves the current cell there: the
# status bar shows its code.
check "selecting child 28 through MSAA moves to 0x1B" \
  $'selected\ntable Code chart role=24 children=128\nfocus 28\nselection 28\n1 hex 1B role=41 state=40' \
  "$(probe_says --select 28; probe_says; probe_says --status-bar | sed -n 2p)"
check "selecting child 1 moves back to 0x00" "selected" "$(probe_says --select 1)"

# What a screen reader hears of the keys (WinEvents, by child id): a move
# unselects the cell left, selects the cell reached and gives it the focus;
# a rebuild (Ctrl+I) tells that the children are new, then selects and
# focuses the current cell, whatever moves it made on the way.
events_of() {  # events_of <count> <key>...: the first <count> events the keys raise
  local count=$1 heard="$WORK/events.txt"
  shift
  /usr/lib/wine/wine64 "$probe" --events "$count" >"$heard" 2>/dev/null &
  local listener=$!
  for _ in $(seq 1 100); do
    grep -q listening "$heard" && break
    sleep 0.1
  done
  for pressed in "$@"; do key "$pressed"; done
  wait "$listener"
  tr -d '\r' <"$heard" | sed 1d
}
check "Down is heard as the move from 0x00 to 0x10" $'unselection 1\nselection 17\nfocus 17' \
  "$(events_of 3 Down)"
check "the focus and selection are 0x10's" \
  $'table Code chart role=24 children=128\nfocus 17\nselection 17' "$(probe_says)"
check "Up is heard as the move back" $'unselection 17\nselection 1\nfocus 1' "$(events_of 3 Up)"
check "8 bits is heard as a new table, then its current cell" $'reorder 0\nselection 1\nfocus 1' \
  "$(events_of 3 ctrl+i)"
check "8 bits: 256 cells, 0x00 still focused" \
  $'table Code chart role=24 children=256\nfocus 1\nselection 1' "$(probe_says)"
check "7 bits again is heard alike" $'reorder 0\nselection 1\nfocus 1' "$(events_of 3 ctrl+i)"
check "7 bits again: 128 cells" $'table Code chart role=24 children=128\nfocus 1\nselection 1' \
  "$(probe_says)"
# Vertical: the codes run down the columns, and so do the children; a
# cell's place names the headers of the new layout.
check "Vertical is heard as a new table, then its current cell" $'reorder 0\nselection 1\nfocus 1' \
  "$(events_of 3 ctrl+v)"
check "vertical: child 0x1B + 1 is still 0x1B, in its new place" \
  "28 1B, ESC, ESCAPE role=29 state=300040 description=row *B, column 1*" \
  "$(probe_says 28 | sed -n 2p)"
check "vertical: the cell right of 0x00 is 0x10" "hit 17" "$(probe_says --hit 1 1 0)"
events_of 3 ctrl+v >/dev/null

# The status bar's five panels as static texts, named as on Linux.
expected="statusbar Selected code role=23 children=5
1 hex 00 role=41 state=40
2 decimal 0 role=41 state=40
3 octal 000 role=41 state=40
4 binary 00000000 role=41 state=40
5 NUL \"NULL\" \"ヌル文字\" ^@ role=41 state=40"
check "MSAA reads the status bar's five panels" "$expected" \
  "$(probe_says --status-bar)"

# The popup menu and its Copy as submenu: items named by their captions
# without the mnemonic marker, the shortcut apart, check marks, disabled
# items and the submenu's item as states (focusable 100000, has a popup
# 40000000, unavailable 1, focused and hot 84), separators as role 21.
menu_lines() {  # menu_lines --menu|--submenu <line numbers as sed -n script>
  local out=""
  for _ in $(seq 1 100); do
    out=$(probe_says "$1")
    [ "${out#no menu}" = "$out" ] && break
    sleep 0.1
  done
  printf '%s\n' "$out" | sed -n "$2"
}
key shift+F10
expected="menu <none> role=11 children=21
1 H) 00 role=12 state=100000 key=Ctrl+H
9 M) 00 0 000 00000000 NUL \"NULL\" \"ヌル文字\" ^@ role=12 state=100000 key=Ctrl+M
10 Copy as role=12 state=40100000
11  role=21 state=100000
12 Go to code… role=12 state=100000 key=Ctrl+T
13 Keys role=12 state=100000 key=F1
14 Lead byte's codes role=12 state=100001
21 Exit role=12 state=100000 key=Ctrl+X"
check "MSAA reads the popup menu's items" "$expected" "$(menu_lines --menu '1,2p;10,15p;22p')"
for _ in $(seq 1 10); do xdotool key Down; done
xdotool key Right
expected="menu <none> role=11 children=10
1 C character: '\\0' role=12 state=100084 key=Shift+Ctrl+Q
5 HTML role=12 state=100001 key=Shift+Ctrl+W
10 Raw byte role=12 state=100001"
check "MSAA reads the Copy as submenu, its first item focused" "$expected" \
  "$(menu_lines --submenu '1,2p;6p;11p')"
xdotool key Escape
xdotool key Escape
menu_closed() {
  for _ in $(seq 1 100); do
    [ "$(probe_says --menu)" = "no menu" ] && return 0
    sleep 0.1
  done
  return 1
}
check_true "Escape closes the submenu and the menu" menu_closed
xdotool windowfocus --sync "$WID"

# ---- the dialogs -----------------------------------------------------------
key ctrl+f
check_true "Ctrl+F opens the font dialog" wait_window '^Font$'
xdotool key --window "$DIALOG" Return
check_true "Return accepts the font dialog" window_gone '^Font$'
xdotool windowfocus --sync "$WID"
key ctrl+r
check_true "Ctrl+R opens the colour dialog, titled by the cells it colours" wait_window '^Select Color: Data Cells$'
xdotool key --window "$DIALOG" Return
check_true "Return accepts the colour dialog" window_gone '^Select Color: Data Cells$'
xdotool windowfocus --sync "$WID"
key ctrl+x
check_true "Ctrl+X ends the program" wait_program_end
check "the colour accepted is stored as the explicit colour" "1" \
  "$(grep -c $'^Color=clWhite\r$' "$WORK/charthos.INI" 2>/dev/null)"
end_run

# ---- the default error box -------------------------------------------------
make_program_dir "$exe"
printf '[MainWindow]\r\nLeft=40\r\nColor=\r\n' >"$WORK/charthos.INI"
(cd / && exec /usr/lib/wine/wine64 "$PROGRAM") >"$WORK/stdout.log" 2>&1 &
PROGRAM_PID=$!
check_true "a malformed colour shows the error box" wait_window '^Charthos$'
check "the error box says what is wrong" "'' は整数ではありません." \
  "$(probe_says --message-box)"
xdotool key --window "$DIALOG" Return
window_gone_then_shown() {
  for _ in $(seq 1 100); do
    WID=$(xdotool search --onlyvisible --name '^Charthos$' 2>/dev/null | head -n 1)
    [ -n "$WID" ] && [ "$WID" != "$DIALOG" ] && return 0
    sleep 0.1
  done
  return 1
}
check_true "the window appears after the box" window_gone_then_shown
xdotool windowfocus --sync "$WID" 2>/dev/null
key ctrl+x
check_true "Ctrl+X ends the program after the error" wait_program_end
check "what came before the malformed colour was applied, and is stored" "1" \
  "$(grep -c $'^Left=40\r$' "$WORK/charthos.INI" 2>/dev/null)"
end_run

# ---- the end of the Windows session -----------------------------------------
# Windows asks before the session ends: the window agrees and writes its
# settings then, while it is still open.
make_program_dir "$exe"
start_program || { finish; exit 1; }
key ctrl+v
check "the window agrees to the session's end" "agreed" \
  "$(probe_says --query-end-session)"
check "the settings are written when the session ends" "1" \
  "$(grep -c $'^Vertical=1\r$' "$WORK/charthos.INI" 2>/dev/null)"
end_run

# ---- the stored position ----------------------------------------------------
# The window takes the position it was stored with when its title bar can be
# reached there, else the nearest one on the monitor, and stores what it took.
# (Wine's X window is the client area: it stands below and right of Left/Top.)
stored_position() {  # stored_position <Left> <Top>: "<x> <y> of the X window, <Left> <Top> stored"
  make_program_dir "$exe"
  printf '[MainWindow]\r\nLeft=%s\r\nTop=%s\r\n' "$1" "$2" >"$WORK/charthos.INI"
  if start_program; then
    xdotool getwindowgeometry "$WID" | awk '/Position:/ { sub(",", " ", $2); printf "%s ", $2 }'
    key ctrl+x && wait_program_end &&
      echo "$(sed -n 's/^Left=\([^\r]*\)\r*$/\1/p' "$WORK/charthos.INI")" \
        "$(sed -n 's/^Top=\([^\r]*\)\r*$/\1/p' "$WORK/charthos.INI")"
  fi
  end_run
}
on_screen() {  # on_screen <x> <y>
  [ -n "$1" ] && [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ "$1" -lt 1280 ] && [ "$2" -lt 1024 ]
}
read -r x y left top <<<"$(stored_position 300 200)"
check "a stored position on the monitor is kept and stored again" "300 200" "$left $top"
check_true "the window stands there (client at $x,$y)" \
  test "${x:-0}" -gt 300 -a "${x:-0}" -lt 320 -a "${y:-0}" -gt 200 -a "${y:-0}" -lt 240
read -r x y left top <<<"$(stored_position -5000 -5000)"
check_true "a window stored off every monitor appears on it (client at ${x:-none},${y:-none})" \
  on_screen "$x" "$y"
check_true "and stores where it appeared (${left:-none} ${top:-none})" on_screen "$left" "$top"

# ---- at another DPI ---------------------------------------------------------
# The window is fitted to its font at the monitor's DPI: at 144 (150 %) the
# font is half as large again, and so, but for the cells' fixed margins, is
# the client area (Wine's X window). Wine reads the DPI when a program starts,
# from the registry its server holds: the server runs on between the runs,
# so the program started next reads what reg wrote, with no file between.
client_size() {  # "<width> <height>"
  xdotool getwindowgeometry "$WID" | awk '/Geometry:/ { sub("x", " ", $2); print $2 }'
}
set_dpi() {  # set_dpi <dots per inch>
  export WINEPREFIX=$CHARTHOS_WINEPREFIX WINEDEBUG=-all
  start_wine_server
  /usr/lib/wine/wine64 reg add \
    'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}
size_at() {  # size_at <dots per inch>: the client size of a run at that DPI
  set_dpi "$1"
  make_program_dir "$exe"
  start_program && client_size
  end_run
  set_dpi 96
}
read -r width96 height96 <<<"$(size_at 96)"
read -r width144 height144 <<<"$(size_at 144)"
grows_by_a_quarter_to_a_half() {  # <size at 96> <size at 144>
  [ -n "$1" ] && [ -n "$2" ] && [ $(($2 * 100)) -ge $(($1 * 125)) ] &&
    [ $(($2 * 100)) -le $(($1 * 150)) ]
}
check_true "at 144 DPI the window is wider ($width96 -> ${width144:-none})" \
  grows_by_a_quarter_to_a_half "$width96" "$width144"
check_true "at 144 DPI the window is taller ($height96 -> ${height144:-none})" \
  grows_by_a_quarter_to_a_half "$height96" "$height144"

# Moved onto a monitor of another DPI (WM_DPICHANGED, sent in-process by the
# probe as Windows sends it), the window refits to exactly the size it has
# when started at that DPI, where Windows suggests; and back again.
refits=$(cd / && WINEPREFIX=$CHARTHOS_WINEPREFIX WINEDEBUG=-all \
  /usr/lib/wine/wine64 "$refit_probe" 144 96 2>/dev/null | tr -d '\r')
check "started at 96 DPI in the probe" "start ${width96}x${height96}" "$(sed -n 1p <<<"$refits")"
check "moved to a monitor of 144 DPI" "144 ${width144}x${height144} at 60,40" \
  "$(sed -n 2p <<<"$refits")"
check "moved back to a monitor of 96 DPI" "96 ${width96}x${height96} at 100,70" \
  "$(sed -n 3p <<<"$refits")"

# ---- the same files as the Linux build writes ------------------------------
# The same keys in both builds: vertical and 8 bits on, the name files
# written, then Ctrl+X.
run_keys() {  # run_keys <program> <folder to keep the files in>
  make_program_dir "$1"
  start_program || return 1
  key ctrl+v
  key ctrl+i
  key ctrl+g
  # The name files are written whole before Ctrl+X is sent.
  wait_for eval '[ "$(stat -c %s "$WORK/ExplainE.txt" 2>/dev/null)" = 2277 ] &&
                 [ "$(stat -c %s "$WORK/ExplainJ.txt" 2>/dev/null)" = 1570 ]'
  key ctrl+x
  wait_program_end
  mkdir -p "$2"
  cp "$WORK"/charthos.INI "$WORK"/ExplainE.txt "$WORK"/ExplainJ.txt "$2"/
  end_run
}
kept=$(mktemp -d)
run_keys "$exe" "$kept/windows"
run_keys "$linux" "$kept/linux"
for file in charthos.INI ExplainE.txt ExplainJ.txt; do
  check_true "$file is byte for byte the Linux build's" cmp "$kept/windows/$file" "$kept/linux/$file"
done
rm -rf "$kept"

finish
