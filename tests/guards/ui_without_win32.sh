#!/usr/bin/env bash
# Fails when the window code (src/ui) uses the Win32 API directly: includes a
# Windows header, names a Windows handle or message type, a window message, a
# GDI or window function, or links a Windows library. The window is written
# against the component layer (src/widgets), whose Win32 backend alone knows
# Windows, so that the same window code builds on both backends.
#
# Usage: ui_without_win32.sh <source folder>
set -euo pipefail
ui="${1:?usage: ui_without_win32.sh <source folder>}/src/ui"
[ -d "$ui" ] || { echo "no folder $ui" >&2; exit 1; }

patterns=(
  # windows.h, commctrl.h, commdlg.h, oleacc.h, winuser.h, wingdi.h ...
  -e '#[[:space:]]*include[[:space:]]*[<"](windows|win[a-z]*|commctrl|commdlg|oleacc|ole2|objbase|shellapi|shlobj|uxtheme|dwmapi)\.h'
  -e '\b(HWND|HDC|HFONT|HBRUSH|HMENU|HINSTANCE|HGDIOBJ|WPARAM|LPARAM|LRESULT|COLORREF|LOGFONTW?|TEXTMETRICW?|MSG|WNDCLASSEXW?)\b'
  -e '\bWM_[A-Z]+'                                      # WM_PAINT, WM_GETOBJECT
  -e '\b(CreateWindowExW?|DefWindowProcW?|SendMessageW?|PostMessageW?|GetDC|BeginPaint|MessageBoxW?|ChooseFontW?|ChooseColorW?|TrackPopupMenu(Ex)?)\b'
  -e '\b(comctl32|comdlg32|gdi32|user32|oleacc)\b'    # Windows libraries in CMake
)
if hits=$(grep -rnE "${patterns[@]}" "$ui"); then
  echo "src/ui uses the Win32 API directly; keep Windows inside src/widgets/win32:" >&2
  echo "$hits" >&2
  exit 1
fi
echo "src/ui uses no Win32 API"
