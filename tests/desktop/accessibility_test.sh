#!/usr/bin/env bash
# The program as a screen reader meets it: an AT-SPI walk of the running
# program on a private X server and a private session bus, with the
# accessibility bridge on (accessibility_walk.py holds the checks).
#
#   accessibility_test.sh <path of the built charthos>
. "$(dirname "$0")/desktop_lib.sh"
trap cleanup EXIT

start_x
make_program_dir "$1"
# The session bus starts the accessibility bus and its registry on demand.
# Debian's own Python: pyatspi comes from python3-pyatspi.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/accessibility_walk.py" "$WORK/charthos" \
  2>&1 | grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
                 -e 'SpiRegistry daemon'
status=${PIPESTATUS[0]}
[ $status -eq 0 ] || { echo "--- program output"; cat "$WORK/program.log"; }
exit $status
