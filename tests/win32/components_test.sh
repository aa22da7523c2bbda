#!/bin/bash
# Runs the Windows build's component tests (a GoogleTest program of the
# Win32 backend, which makes real windows) under Wine on a private X server,
# in the prefix the Windows tests share (CHARTHOS_WINEPREFIX). A window
# manager runs as on a desktop: without one, Wine waits two seconds for a
# window manager's answer each time a window is hidden.
# Usage: components_test.sh <windows_widgets_test.exe>
source "$(dirname "$0")/../desktop/desktop_lib.sh"

start_x
trap cleanup EXIT
start_wm openbox || exit 1
export WINEPREFIX="${CHARTHOS_WINEPREFIX:?a Windows build runs in CHARTHOS_WINEPREFIX}"
export WINEDEBUG=-all
start_wine_server
(cd / && /usr/lib/wine/wine64 "$1")
