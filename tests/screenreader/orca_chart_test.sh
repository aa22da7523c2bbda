#!/usr/bin/env bash
# What Orca speaks as the user starts the program and walks the chart.
#
#   orca_chart_test.sh <path of the built charthos>
. "$(dirname "$0")/orca_lib.sh"
orca_session "$@"
trap orca_cleanup EXIT

start_x
make_program_dir "$1"
orca_start || exit 1
orca_start_program || exit 1

# ---- start: the window, the chart, the current cell -----------------------
check_true "Orca names the window and the chart" \
  orca_wait_speech "SPEECH OUTPUT: 'Code chart\.'" 30
check_true "Orca speaks the current cell" orca_wait_speech "SPEECH OUTPUT: '00, NUL, NULL\.'"

finish
