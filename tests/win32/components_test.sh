#!/bin/bash
# Runs the Windows build's component tests (a GoogleTest program of the
# Win32 backend, which makes real windows) under Wine on a private X server,
# in the prefix the Windows tests share (CHARTHOS_WINEPREFIX), with one Wine
# server for the run. The program's windows are not left to a window manager
# (Wine's Managed=N, for this program only): there is none here, and Wine
# would wait two seconds for its answer each time a window is hidden.
# Usage: components_test.sh <windows_widgets_test.exe>
source "$(dirname "$0")/../desktop/desktop_lib.sh"

start_x
trap cleanup EXIT
export WINEPREFIX="${CHARTHOS_WINEPREFIX:?a Windows build runs in CHARTHOS_WINEPREFIX}"
export WINEDEBUG=-all
start_wine_server
/usr/lib/wine/wine64 reg add \
  "HKCU\\Software\\Wine\\AppDefaults\\$(basename "$1")\\X11 Driver" \
  /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
(cd / && /usr/lib/wine/wine64 "$1")
