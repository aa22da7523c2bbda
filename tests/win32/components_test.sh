#!/bin/bash
# Runs the Windows build's component tests (a GoogleTest program of the
# Win32 backend, which makes real windows) under Wine on a private X server,
# in the prefix the Windows tests share (CHARTHOS_WINEPREFIX).
# Usage: components_test.sh <windows_widgets_test.exe>
source "$(dirname "$0")/../desktop/desktop_lib.sh"

start_x
trap cleanup EXIT
export WINEPREFIX="${CHARTHOS_WINEPREFIX:?a Windows build runs in CHARTHOS_WINEPREFIX}"
export WINEDEBUG=-all
(cd / && /usr/lib/wine/wine64 "$1")
