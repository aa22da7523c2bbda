// The floor of the Windows build's start-up: a bare Win32 window that draws
// one line of Japanese in the program's default face ("ＭＳ Ｐゴシック",
// 12 pixels, Shift-JIS character set), what any window showing Japanese names
// must at least do. Linked as charthos.exe is (static, GUI subsystem).
// Built a second time with CHARTHOS_FLOOR_STATUS_BAR (floor_win32_bar.exe):
// the same window with a common-controls status bar and the program's
// manifest (common controls 6), what the Windows window's status bar costs.
#include "platform/windowsheaders.h"
#ifdef CHARTHOS_FLOOR_STATUS_BAR
// After windows.h, which it needs.
#include <commctrl.h>
#endif

namespace {

constexpr wchar_t kLine[] = L"ヌル文字 英大文字Ａ 0x1B ESC";

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(window, &paint);
      LOGFONTW logFont{};
      logFont.lfHeight = -12;
      logFont.lfCharSet = SHIFTJIS_CHARSET;
      lstrcpyW(logFont.lfFaceName, L"ＭＳ Ｐゴシック");
      HFONT font = CreateFontIndirectW(&logFont);
      HGDIOBJ old = SelectObject(dc, font);
      TextOutW(dc, 8, 8, kLine, static_cast<int>(sizeof kLine / sizeof kLine[0]) - 1);
      SelectObject(dc, old);
      DeleteObject(font);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &Procedure;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  windowClass.lpszClassName = L"FloorText";
  RegisterClassExW(&windowClass);
  HWND window =
      CreateWindowExW(0, L"FloorText", L"Floor", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                      CW_USEDEFAULT, CW_USEDEFAULT, 400, 120, nullptr, nullptr, instance, nullptr);
#ifdef CHARTHOS_FLOOR_STATUS_BAR
  CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 60, 400, 20, window, nullptr,
                  instance, nullptr);
#endif
  ShowWindow(window, show);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
