#!/usr/bin/env bash
# Where the window module is taken from, and what is refused: the module runs
# with the user's rights, so a copy of the program never loads one from a
# folder someone else controls, and a damaged, foreign or exposed module is a
# one-line error, never a crash, a hang or a reason to look elsewhere. None of
# these cases gets as far as the window, so no X server is needed.
#
#   window_module_test.sh <built program> <planted library>
. "$(dirname "$0")/desktop_lib.sh"
ROOT=$(mktemp -d)
trap 'chmod -R u+w "$ROOT"; rm -rf "$ROOT"' EXIT
PLANTED=$2
MODULE="$(dirname "$1")/charthos-window.so"
export CHARTHOS_PLANTED_MARK="$ROOT/planted-ran"
# A display that is not there: the window is wanted, and never opens.
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export DISPLAY=:65000

# run_case <description> <folder of the copy> <expected text in the message>
# The copy must end at once with status 1, one line on stderr naming the
# problem, and the planted library never run.
run_case() {
  rm -f "$CHARTHOS_PLANTED_MARK"
  local status
  (cd "$ROOT" && exec timeout 20 "$2/charthos") >"$ROOT/out" 2>"$ROOT/err" </dev/null
  status=$?
  check "$1: exit status" "1" "$status"
  check "$1: one line says why" "1 1" \
    "$(wc -l <"$ROOT/err") $(grep -c -F -- "$3" "$ROOT/err")"
  check_true "$1: nothing planted ran" test ! -e "$CHARTHOS_PLANTED_MARK"
  [ "$failed" -eq 0 ] || cat "$ROOT/err"
}

# A copy with its module: the damaged and foreign cases change only the module.
copy_with() {  # copy_with <folder> <module file to put beside the copy>
  mkdir -p "$1"
  cp "$PROGRAM_FILE" "$1/charthos"
  [ -n "$2" ] && cp "$2" "$1/charthos-window.so"
  return 0
}
PROGRAM_FILE=$1

# A copy alone in a private folder whose parent anyone may write: the
# parent's lib/charthos is not the installation's.
copy_with "$ROOT/tmp/private" ""
chmod 700 "$ROOT/tmp/private"
mkdir -p "$ROOT/tmp/lib/charthos"
cp "$PLANTED" "$ROOT/tmp/lib/charthos/charthos-window.so"
chmod 1777 "$ROOT/tmp"
run_case "a copy without its module" "$ROOT/tmp/private" "charthos-window.so is missing"

# Damaged, foreign and exposed modules beside the copy.
head -c 200000 "$MODULE" >"$ROOT/cut.so"
copy_with "$ROOT/cut" "$ROOT/cut.so"
run_case "a module cut short" "$ROOT/cut" "damaged"

copy_with "$ROOT/foreign" "$PLANTED"
run_case "a library that is no window module" "$ROOT/foreign" "not a window module"

python3 -c '
import sys
data = open(sys.argv[1], "rb").read()
mark = b"charthos window module stamp: "
at = data.index(mark) + len(mark)
open(sys.argv[2], "wb").write(data[:at] + b"0" + data[at + 1:])
' "$MODULE" "$ROOT/other.so"
copy_with "$ROOT/other" "$ROOT/other.so"
run_case "a module of another version" "$ROOT/other" "another version"

copy_with "$ROOT/pipe" ""
mkfifo "$ROOT/pipe/charthos-window.so"
run_case "a named pipe in the module's place" "$ROOT/pipe" "not a regular file"

copy_with "$ROOT/open" "$MODULE"
chmod o+w "$ROOT/open/charthos-window.so"
run_case "a module anyone may change" "$ROOT/open" "writable by other users"

copy_with "$ROOT/shared" "$MODULE"
chmod 1777 "$ROOT/shared"
run_case "a module in a folder anyone may write" "$ROOT/shared" "other users may change"

# Without /proc the executable's own path is unknown: the module is not then
# looked for relative to the current folder. Hiding /proc needs a mount
# namespace of our own, that is, root.
if [ "$(id -u)" = 0 ] && command -v unshare >/dev/null; then
  copy_with "$ROOT/noproc" ""
  cp "$PLANTED" "$ROOT/charthos-window.so"
  rm -f "$CHARTHOS_PLANTED_MARK"
  (cd "$ROOT" && exec timeout 20 unshare -m sh -c 'mount -t tmpfs none /proc && exec "$0/charthos"' \
    "$ROOT/noproc") >"$ROOT/out" 2>"$ROOT/err" </dev/null
  check_true "without /proc nothing in the current folder is loaded" \
    test ! -e "$CHARTHOS_PLANTED_MARK"
  rm -f "$ROOT/charthos-window.so"
else
  echo "skipped: hiding /proc needs root"
fi

# The copy with its own module still gets past the module (here, to the
# missing display), so the checks above refuse only what they should.
copy_with "$ROOT/good" "$MODULE"
(cd "$ROOT" && exec timeout 20 "$ROOT/good/charthos") >"$ROOT/out" 2>"$ROOT/err" </dev/null
check "a good module beside the copy is not refused" "0" \
  "$(grep -c 'the window cannot be started' "$ROOT/err")"
finish
