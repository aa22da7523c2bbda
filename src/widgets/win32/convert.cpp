/*
 * Provides helpers shared across the Win32 backend: conversions between UTF-8, UTF-16 and the
 * program's ANSI code pages, colours and DPI, errors thrown from GetLastError, a cache of GDI
 * fonts, shift states, window classes, functions looked up in system DLLs, and the placing of
 * dialogs. SetDpi sets the value that Dpi returns, and FontHandle uses that value both in its
 * cache key and to scale the height. A DPI change therefore makes new font handles while the old
 * ones stay cached. ThrowLastError reads GetLastError, so it has to follow the failing call with
 * no other API call in between.
 */
#include "widgets/win32/windows_p.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

#include "platform/ansi.h"
#include "platform/error.h"
#include "platform/widetext.h"
#include "widgets/screenplacement.h"

namespace widgets::detail {

std::wstring Utf8ToWide(std::string_view utf8) { return platform::Widen(utf8); }

std::string WideToUtf8(std::wstring_view wide) { return platform::Narrow(wide); }

// Through the program's own code-page tables, so that a text reads alike on
// both backends whatever code page Windows runs with.
std::wstring AnsiToWide(const std::string& ansi) { return Utf8ToWide(platform::AnsiToUtf8(ansi)); }

std::string WideToAnsi(std::wstring_view wide) {
  // Goes through UTF-8 and the program's tables, like AnsiToWide, so both directions use the same
  // code page.
  return platform::Utf8ToAnsi(core::Utf8Text(WideToUtf8(wide)));
}

COLORREF ToColorRef(platform::TColor color) {
  if (platform::IsSystemColor(color)) return GetSysColor(platform::SystemColorIndex(color));
  // System colours are resolved by Windows. Any other colour keeps only its low 24 bits, which
  // hold red, green and blue.
  return static_cast<COLORREF>(color) & 0x00FFFFFFU;
}

namespace {

// TFont's pitch (0 default, 1 variable, 2 fixed) in LOGFONT's terms.
BYTE PitchOf(int pitch) {
  switch (pitch) {
    case 1: return VARIABLE_PITCH;
    case 2: return FIXED_PITCH;
    // Any other value, including 0, means the default pitch.
    default: return DEFAULT_PITCH;
  }
}

}  // namespace

namespace {

constexpr int kDesignDpi = 96;
int currentDpi = kDesignDpi;

}  // namespace

int Dpi() { return currentDpi; }

// A zero or negative DPI falls back to 96.
void SetDpi(int dpi) { currentDpi = dpi > 0 ? dpi : kDesignDpi; }

// GetDpiForWindow where Windows has it (10, version 1607 on), looked up so
// that the program still starts where it has not; else the screen's DPI.
int WindowDpi(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const GetDpiForWindowFunction getDpiForWindow = [] {
    GetDpiForWindowFunction function = nullptr;
    const FARPROC address = GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    static_assert(sizeof function == sizeof address);
    // memcpy turns the FARPROC into the function type, and the static_assert checks that both are
    // the same size. The lookup runs once per process.
    std::memcpy(&function, &address, sizeof function);
    return function;
  }();
  // If the function is missing or no window is given, the answer is the screen's vertical DPI.
  if (getDpiForWindow != nullptr && window != nullptr) {
    return static_cast<int>(getDpiForWindow(window));
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

void ThrowLastError(const char* what) {
  const DWORD code = GetLastError();
  wchar_t* reason = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr);
  std::wstring text = length > 0 ? std::wstring(reason, length) : std::wstring();
  if (reason != nullptr) LocalFree(reason);
  // Trailing line breaks and periods are trimmed so that the message reads as "what: reason" on
  // one line.
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.'))
    text.pop_back();
  std::string utf8 = what;
  // If FormatMessage finds no text, the error is just `what`.
  if (!text.empty()) utf8 += ": " + WideToUtf8(text);
  // The error carries the message both in the ANSI code page and in UTF-8.
  throw platform::Error(platform::Utf8ToAnsi(core::Utf8Text(utf8)), core::Utf8Text(utf8));
}

HWND CheckedWindow(HWND window, const char* what) {
  if (window == nullptr) ThrowLastError(what);
  return window;
}

// A font that cannot be made is not kept: the next use tries again.
HFONT FontHandle(const TFont& font) {
  using Key = std::tuple<std::string, int, int, int, int, int>;
  // Cached handles are never deleted or evicted.
  static std::map<Key, HFONT> fonts;
  const Key key{font.Name(), font.Charset(), font.Height(), font.Pitch(), font.Style(), Dpi()};
  if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
  LOGFONTW logFont{};
  // Scales the drawn height from 96 DPI. For example, -16 at 144 DPI gives MulDiv(-16, 144, 96) =
  // -24.
  logFont.lfHeight = MulDiv(DrawnFontHeight(font.Height()), Dpi(), kDesignDpi);
  logFont.lfWeight = (font.Style() & fsBold) != 0 ? FW_BOLD : FW_NORMAL;
  logFont.lfItalic = (font.Style() & fsItalic) != 0 ? TRUE : FALSE;
  logFont.lfUnderline = (font.Style() & fsUnderline) != 0 ? TRUE : FALSE;
  logFont.lfStrikeOut = (font.Style() & fsStrikeOut) != 0 ? TRUE : FALSE;
  logFont.lfCharSet = static_cast<BYTE>(font.Charset());
  logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  logFont.lfQuality = DEFAULT_QUALITY;
  logFont.lfPitchAndFamily = PitchOf(font.Pitch());
  const std::wstring face = AnsiToWide(font.Name());
  // At most 31 characters are copied, so the zeroed LOGFONT keeps a terminating null.
  face.copy(logFont.lfFaceName, LF_FACESIZE - 1);
  HFONT handle = CreateFontIndirectW(&logFont);
  if (handle == nullptr) ThrowLastError("Cannot create the font");
  fonts.emplace(key, handle);
  return handle;
}

TShiftState KeyShiftState() {
  TShiftState shift = 0;
  // GetKeyState is negative while the key is down.
  if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

TShiftState MouseShiftState(WPARAM mouseKeys) {
  TShiftState shift = 0;
  if (mouseKeys & MK_SHIFT) shift |= ssShift;
  if (mouseKeys & MK_CONTROL) shift |= ssCtrl;
  // Mouse messages carry Shift, Ctrl and the buttons but not Alt, so Alt comes from the keyboard
  // state.
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  if (mouseKeys & MK_LBUTTON) shift |= ssLeft;
  if (mouseKeys & MK_RBUTTON) shift |= ssRight;
  if (mouseKeys & MK_MBUTTON) shift |= ssMiddle;
  return shift;
}

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

const wchar_t* RegisterOnce(const wchar_t* name, WNDPROC procedure, UINT style, int background,
                            ClassIcon icon) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  // A class already registered under `name` is left as it is, so the first registration's
  // procedure, style and background win.
  if (GetClassInfoExW(Instance(), name, &existing)) return name;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = Instance();
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  if (icon == ClassIcon::kProgram) windowClass.hIcon = LoadIconW(Instance(), MAKEINTRESOURCEW(1));
  windowClass.hbrBackground = background >= 0 ? GetSysColorBrush(background) : nullptr;
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
  return name;
}

FARPROC LateFunction(const wchar_t* dll, const char* name) {
  HMODULE module = GetModuleHandleW(dll);
  // From the system folder only: by its bare name a DLL that is no KnownDLL
  // would be taken from the program's folder first (a Downloads folder).
  if (module == nullptr) module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module == nullptr && GetLastError() == ERROR_INVALID_PARAMETER) {
    // A Windows 7 without the search flags: the system folder's full path.
    wchar_t system[MAX_PATH];
    const UINT n = GetSystemDirectoryW(system, MAX_PATH);
    // A result of 0 means failure. A result of MAX_PATH or more means the path did not fit.
    if (n > 0 && n < MAX_PATH)
      module = LoadLibraryW((std::wstring(system, n) + L"\\" + dll).c_str());
  }
  // Gives null when neither the DLL nor the function can be found.
  return module != nullptr ? GetProcAddress(module, name) : nullptr;
}

void PlaceDialog(HWND dialog, HWND owner) {
  RECT box{};
  GetWindowRect(dialog, &box);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  // Uses the work area of the owner's monitor, or the dialog's own when there is no owner, falling
  // back to the primary monitor.
  HMONITOR handle = MonitorFromWindow(owner != nullptr ? owner : dialog, MONITOR_DEFAULTTOPRIMARY);
  // If the monitor cannot be read, the dialog stays where it is.
  if (!GetMonitorInfoW(handle, &monitor)) return;
  const RECT& area = monitor.rcWork;
  const LONG width = box.right - box.left;
  const LONG height = box.bottom - box.top;
  const ScreenPoint alone = PlacedWithoutOwner({static_cast<int>(width), static_cast<int>(height)},
                                               {area.left, area.top, area.right, area.bottom});
  LONG left = alone.x;
  LONG top = alone.y;
  RECT ownerFrame{};
  if (owner != nullptr && GetWindowRect(owner, &ownerFrame)) {
    // Over the owner's window wherever it stands, inside its monitor.
    const ScreenPoint over =
        CentredOver({ownerFrame.left, ownerFrame.top, ownerFrame.right, ownerFrame.bottom},
                    {static_cast<int>(width), static_cast<int>(height)},
                    {area.left, area.top, area.right, area.bottom});
    left = over.x;
    top = over.y;
  }
  // Only the position changes: the size and z-order are kept, and the dialog is not activated.
  SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace widgets::detail
