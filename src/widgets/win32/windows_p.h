#pragma once
// Internal to the Win32 backend: the Windows headers, and where the program's
// values meet Windows' (texts, colours, fonts, key and mouse states).
#include "platform/windowsheaders.h"
// After windows.h, which they need.
#include <commctrl.h>
#include <commdlg.h>

#include <string>
#include <string_view>

#include "core/text.h"
#include "platform/color.h"
#include "widgets/font.h"
#include "widgets/types.h"

namespace widgets::detail {

// The backend's own window messages, each posted or sent to one of its
// windows; one list, so that no two share a number.
enum PrivateMessage : UINT {
  // To a grid: run what waits for the end of a paint.
  kRunAfterPainting = WM_APP + 1,
  // To a grid, from its accessible object: move the current cell where a
  // screen reader selected one (LOWORD col, HIWORD row), as a click does.
  kSelectCellMessage = WM_APP + 2,
  // To a grid: announce a change of shape once the program has finished it.
  kAnnounceReset = WM_APP + 3,
  // To a form: a control changed its size (the status bar its height);
  // arrange the controls anew.
  kArrangeControls = WM_APP + 4,
  // To a form: run what TForm::RunLater was given.
  kRunLater = WM_APP + 5,
};

// UTF-8 to UTF-16 and back, every character kept (a zero included).
std::wstring Utf8ToWide(std::string_view utf8);
inline std::wstring Utf8ToWide(const core::Utf8Text& utf8) { return Utf8ToWide(utf8.UnitsView()); }
std::string WideToUtf8(std::wstring_view wide);

// ANSI (code page 932) bytes to UTF-16 and back.
std::wstring AnsiToWide(const std::string& ansi);
std::string WideToAnsi(std::wstring_view wide);

// The explicit colour a program colour stands for now (system colours from
// the desktop's own, GetSysColor).
COLORREF ToColorRef(platform::TColor color);

// The dots per inch the window is drawn at: its monitor's (the program is
// aware of each monitor's DPI), 96 until the main window exists.
int Dpi();
void SetDpi(int dpi);
// The DPI of the monitor a window is on.
int WindowDpi(HWND window);

// The font for a program font: the face, the height with its sign as
// Windows reads it, scaled from 96 DPI to Dpi() (a stored height is what
// it was at 96), the character set the program stores (so that GDI draws the
// bytes 0x80-0xFF as that code page's characters), pitch and style. Kept for
// the life of the program: the window uses a handful. Throws when Windows
// cannot make it.
HFONT FontHandle(const TFont& font);

// The modifier keys held now and the mouse buttons of a message's state.
TShiftState KeyShiftState();
TShiftState MouseShiftState(WPARAM mouseKeys);

// The module's instance handle (the program's).
HINSTANCE Instance();

// Registers a window class of this backend once; returns its name. A
// top-level window's class shows the program's icon; a control's needs none
// (loading one costs its start-up).
enum class ClassIcon { kNone, kProgram };
const wchar_t* RegisterOnce(const wchar_t* name, WNDPROC procedure, UINT style, int background,
                            ClassIcon icon);

// A function of a DLL the program loads only when it first needs it (the
// dialogs' and the screen readers' DLLs, which a start without them would
// load for nothing); null when the DLL or the function is not there.
FARPROC LateFunction(const wchar_t* dll, const char* name);
template <typename Function>
Function Late(const wchar_t* dll, const char* name) {
  const FARPROC address = LateFunction(dll, name);
  Function function = nullptr;
  static_assert(sizeof function == sizeof address);
  __builtin_memcpy(&function, &address, sizeof function);
  return function;
}

// Throws the program's error for a Windows call that failed: `what` the
// program could not do (English), then the system's reason for the last
// error. Dispatch shows it in the default error box.
[[noreturn]] void ThrowLastError(const char* what);
// `window` when the call that made it succeeded; else ThrowLastError.
HWND CheckedWindow(HWND window, const char* what);

// Places a dialog as the component layer's dialogs are placed: centred over
// `owner`'s window inside its monitor's work area; without an owner,
// centred horizontally on the primary monitor with a third of the free
// height above it.
void PlaceDialog(HWND dialog, HWND owner);

}  // namespace widgets::detail
