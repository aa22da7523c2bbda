// The component tests' driver on Win32 (driver.h): Windows' own messages
// sent or posted to the windows behind the components, pixels read from
// their device contexts, and modal boxes and menus worked from a thread
// timer, which their modal loops run. main() of the Windows component tests
// is here too: one application object for the run.
#include "platform/windowsheaders.h"

#include "driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>

#include "widgets/application.h"
#include "widgets/form.h"
#include "widgets/lookupdialog.h"
#include "widgets/menu.h"
#include "widgets/statusbar.h"
#include "widgets/win32/control_p.h"
#include "widgets/win32/msaa_p.h"

namespace testing_support {

using widgets::Word;

namespace {

// Resolves the native window handle behind a control through its ControlWidget; every message and
// query below goes to this handle.
HWND WindowOf(const widgets::TControl& control) {
  return widgets::detail::ControlWidget::Of(control).Handle();
}

// Packs the point as a mouse message's lParam, with x in the low word and y in the high word, in
// the control's client coordinates. For example, (3, 4) becomes 0x00040003.
LPARAM PointParam(TPoint at) { return MAKELPARAM(at.X, at.Y); }

// Copies the four edges as they are, so the result holds right and bottom rather than a width and
// a height.
widgets::ScreenRect FromRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

std::wstring Wide(const std::string& utf8) { return widgets::detail::Utf8ToWide(utf8); }
std::string Utf8(const std::wstring& wide) { return widgets::detail::WideToUtf8(wide); }

// Sizes the buffer one past the length for the terminating null that GetWindowTextW writes, then
// drops that null. An empty title gives a one-unit buffer and an empty string.
std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(text.size() - 1);
  return text;
}

// GetClassNameW cuts longer names at 63 characters plus the null. That is enough for the short
// class names compared below.
std::wstring ClassOf(HWND window) {
  wchar_t name[64] = L"";
  GetClassNameW(window, name, 64);
  return name;
}

// The modifiers of `shift` held, as GetKeyState reads them, for one scope.
class HeldModifiers {
 public:
  // Saves this thread's whole 256-key state and copies it. It then sets the high bit (0x80, down)
  // of Shift, Ctrl and Alt as `shift` asks and clears it otherwise. Only reads of the thread's key
  // state see the change; the physical keyboard is untouched.
  explicit HeldModifiers(widgets::TShiftState shift) {
    GetKeyboardState(saved_);
    BYTE held[256];
    std::memcpy(held, saved_, sizeof held);
    const auto hold = [&held](int key, bool down) { held[key] = down ? 0x80 : 0; };
    hold(VK_SHIFT, (shift & widgets::ssShift) != 0);
    hold(VK_CONTROL, (shift & widgets::ssCtrl) != 0);
    hold(VK_MENU, (shift & widgets::ssAlt) != 0);
    SetKeyboardState(held);
  }
  // Without copies the saved state is restored exactly once, by the one destructor.
  HeldModifiers(const HeldModifiers&) = delete;
  HeldModifiers& operator=(const HeldModifiers&) = delete;
  ~HeldModifiers() { SetKeyboardState(saved_); }

 private:
  BYTE saved_[256];
};

// Builds a mouse message's wParam from the button and from Shift and Ctrl. Alt has no MK_ flag, so
// it is dropped here. For example, the right button with ssCtrl gives MK_RBUTTON | MK_CONTROL.
WPARAM MouseKeys(widgets::TMouseButton button, widgets::TShiftState shift) {
  WPARAM keys = 0;
  if (button == widgets::TMouseButton::mbLeft) keys |= MK_LBUTTON;
  if (button == widgets::TMouseButton::mbRight) keys |= MK_RBUTTON;
  if (button == widgets::TMouseButton::mbMiddle) keys |= MK_MBUTTON;
  if (shift & widgets::ssShift) keys |= MK_SHIFT;
  if (shift & widgets::ssCtrl) keys |= MK_CONTROL;
  return keys;
}

// Work done from inside a modal loop that this thread runs: a thread timer,
// whose ticks the loop dispatches like any message. `tick` returns false
// when its work is done. A loop nobody ends within ten seconds fails the
// test.
class InModalLoop {
 public:
  // Registers this object as the one the timer reaches. It then starts a 10 ms thread timer (no
  // window), which any message loop of this thread dispatches, including the modal loop of a menu
  // or box. started_ was set as the object was built, so the ten seconds count from here.
  explicit InModalLoop(std::function<bool()> tick) : tick_(std::move(tick)) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 10, &InModalLoop::OnTimer);
  }
  InModalLoop(const InModalLoop&) = delete;
  InModalLoop& operator=(const InModalLoop&) = delete;
  // Kills the timer before clearing current_, so no tick arrives for a destroyed object.
  ~InModalLoop() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }

 private:
  // Once done_ is set, later ticks do nothing until the destructor kills the timer. This happens
  // either because tick_ returned false or because the ten-second limit failed the test.
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    InModalLoop* self = current_;
    if (self == nullptr || self->done_) return;
    if (std::chrono::steady_clock::now() - self->started_ > std::chrono::seconds(10)) {
      ADD_FAILURE() << "a modal loop was still running after ten seconds";
      self->done_ = true;
      return;
    }
    self->done_ = !self->tick_();
  }

  // Shared by the static callback, which gets no user data. Only the most recently constructed
  // instance receives ticks.
  static inline InModalLoop* current_ = nullptr;
  std::function<bool()> tick_;
  UINT_PTR timer_ = 0;
  bool done_ = false;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

// The first shown top-level window of this thread of class `className`
// (any but the forms', menus' and tooltips' with nullptr).
HWND ShownWindow(const wchar_t* className) {
  // The enumeration callback is a captureless lambda turned into a function pointer, so the
  // search's input and result travel through the LPARAM.
  struct Search {
    const wchar_t* className;
    HWND found;
  } search{className, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        // Skips hidden windows. Returning FALSE below stops the enumeration at the first match, in
        // enumeration order.
        if (!IsWindowVisible(window)) return TRUE;
        const std::wstring name = ClassOf(window);
        const bool wanted = s.className != nullptr ? name == s.className
                                                   : name != L"CharthosForm" && name != L"#32768" &&
                                                         name != L"tooltips_class32";
        if (!wanted) return TRUE;
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Calls GetMenuItemInfoW twice: first with no buffer to learn the text length in cch, then with a
// buffer one longer for the null. The text is finally cut at its first null. Submenus are read
// recursively in position order.
ShownItem ReadItem(HMENU menu, UINT position) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
  GetMenuItemInfoW(menu, position, TRUE, &info);
  std::wstring text(info.cch + 1, L'\0');
  info.dwTypeData = text.data();
  info.cch = static_cast<UINT>(text.size());
  GetMenuItemInfoW(menu, position, TRUE, &info);
  text.resize(wcslen(text.c_str()));
  ShownItem item;
  item.separator = (info.fType & MFT_SEPARATOR) != 0;
  if (!item.separator) item.text = Utf8(text);
  // Grayed and disabled both count as not enabled.
  item.enabled = (info.fState & (MFS_GRAYED | MFS_DISABLED)) == 0;
  item.checked = (info.fState & MFS_CHECKED) != 0;
  if (info.hSubMenu != nullptr) {
    for (int i = 0; i < GetMenuItemCount(info.hSubMenu); ++i)
      item.submenu.push_back(ReadItem(info.hSubMenu, static_cast<UINT>(i)));
  }
  return item;
}

// A key as it reaches a window that has the focus: letters and digits as
// the characters they type, other keys as key presses.
void PostKey(HWND window, Word key) {
  // Letters become the lowercase characters they type, so 'H' (0x48) is posted as 'h' (0x68);
  // digits pass unchanged. Messages are posted, not sent, so the receiving window's loop handles
  // them after the current tick returns.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    const auto typed = static_cast<WPARAM>(key >= 'A' ? key - 'A' + 'a' : key);
    PostMessageW(window, WM_CHAR, typed, 1);
    return;
  }
  // lParam 1 is a repeat count of one. The key-up value 0xC0000001 also sets bits 30 and 31, which
  // mark the key as previously down and being released.
  PostMessageW(window, WM_KEYDOWN, key, 1);
  PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

}  // namespace

Backend CurrentBackend() { return Backend::kWin32; }

// Sends synchronously, so the handlers run while the held modifiers are still in scope. With Alt,
// the system key messages carry context bit 29 (0x20000001) as a real Alt press would.
void SendKey(widgets::TControl& control, Word key, widgets::TShiftState shift) {
  const HeldModifiers held(shift);
  const HWND window = WindowOf(control);
  const bool alt = (shift & widgets::ssAlt) != 0;
  SendMessageW(window, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, alt ? 0x20000001 : 1);
  SendMessageW(window, alt ? WM_SYSKEYUP : WM_KEYUP, key, alt ? 0xE0000001 : 0xC0000001);
}

// Any button other than left or right is sent as the middle button. The modifiers are held only
// for the duration of the send.
void Press(widgets::TControl& control, widgets::TMouseButton button, TPoint at,
           widgets::TShiftState shift) {
  const HeldModifiers held(shift);
  const UINT message = button == widgets::TMouseButton::mbLeft    ? WM_LBUTTONDOWN
                       : button == widgets::TMouseButton::mbRight ? WM_RBUTTONDOWN
                                                                  : WM_MBUTTONDOWN;
  SendMessageW(WindowOf(control), message, MouseKeys(button, shift), PointParam(at));
}

// wParam 0 reports no button or modifier still down after the release.
void Release(widgets::TControl& control, widgets::TMouseButton button, TPoint at) {
  const UINT message = button == widgets::TMouseButton::mbLeft    ? WM_LBUTTONUP
                       : button == widgets::TMouseButton::mbRight ? WM_RBUTTONUP
                                                                  : WM_MBUTTONUP;
  SendMessageW(WindowOf(control), message, 0, PointParam(at));
}

void MoveMouse(widgets::TControl& control, TPoint at, bool leftHeld) {
  SendMessageW(WindowOf(control), WM_MOUSEMOVE, leftHeld ? MK_LBUTTON : 0, PointParam(at));
}

// Sends only the double-click message and the release after it. No single press precedes it.
void DoubleClick(widgets::TControl& control, TPoint at) {
  SendMessageW(WindowOf(control), WM_LBUTTONDBLCLK, MK_LBUTTON, PointParam(at));
  Release(control, widgets::TMouseButton::mbLeft, at);
}

// What the window shows once what waits to be painted is painted: the
// control's own invalidation decides what is new.
Picture Grab(widgets::TControl& control) {
  const HWND window = WindowOf(control);
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT client{};
  GetClientRect(window, &client);
  Picture picture;
  picture.width = client.right;
  picture.height = client.bottom;
  HDC dc = GetDC(window);
  HDC memory = CreateCompatibleDC(dc);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.width;
  // A negative height makes a top-down DIB, so pixel 0 is the top-left corner and rows follow in
  // order.
  info.bmiHeader.biHeight = -picture.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, picture.width, picture.height, dc, 0, 0, SRCCOPY);
  // Makes GDI finish writing the DIB before its bits are read directly.
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  // Swaps the red and blue bytes so red lands in the low byte. For example, 0x00102030 becomes
  // 0x00302010. An empty client area yields no pixels.
  for (int i = 0; i < picture.width * picture.height; ++i) {
    const std::uint32_t bgr = pixels[i];  // 0x00RRGGBB in memory order B, G, R
    picture.pixels.push_back(static_cast<platform::TColor>(((bgr >> 16) & 0xFF) | (bgr & 0xFF00) |
                                                           ((bgr & 0xFF) << 16)));
  }
  // Selects the old object back before deleting the bitmap, since a bitmap still selected into a
  // DC is not deleted.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, dc);
  return picture;
}

// Activation may not take effect at once. The loop pumps messages and waits up to 50 ms for input
// at a time, for at most five seconds. A timeout is not reported, and the final pump drains what
// activation queued.
void Activate(widgets::TForm& form) {
  form.Show();
  const HWND window = widgets::detail::FormHandle(form);
  SetForegroundWindow(window);
  SetActiveWindow(window);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (GetActiveWindow() != window && std::chrono::steady_clock::now() < deadline) {
    ProcessEvents();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
  ProcessEvents();
}

// Takes the focus off every window of the thread, whatever control is passed.
void TakeFocusAway(widgets::TControl&) { SetFocus(nullptr); }

bool HasFocus(const widgets::TControl& control) { return GetFocus() == WindowOf(control); }

// Drains the thread's queue without waiting and returns when it is empty. TranslateMessage turns
// posted key presses into the character messages handlers expect.
void ProcessEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Maps the screen frame into the parent's client coordinates, treating the RECT as two POINTs.
// With no parent, the target is the screen and the frame stays as it is.
widgets::ScreenRect ControlBounds(const widgets::TControl& control) {
  const HWND window = WindowOf(control);
  RECT frame{};
  GetWindowRect(window, &frame);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&frame), 2);
  return FromRect(frame);
}

std::string ShownCaption(const widgets::TForm& form) {
  return Utf8(WindowText(widgets::detail::FormHandle(form)));
}

widgets::ScreenSize ShownClientSize(const widgets::TForm& form) {
  RECT client{};
  GetClientRect(widgets::detail::FormHandle(form), &client);
  return {client.right, client.bottom};
}

// In screen coordinates, including the non-client frame.
widgets::ScreenRect ShownFrame(const widgets::TForm& form) {
  RECT frame{};
  GetWindowRect(widgets::detail::FormHandle(form), &frame);
  return FromRect(frame);
}

// The primary monitor's work area, which excludes the task bar.
widgets::ScreenRect PrimaryWorkArea() {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return FromRect(area);
}

// Takes the monitor nearest the form, so a form off every screen still gets a work area.
widgets::ScreenRect WorkAreaOf(const widgets::TForm& form) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(MonitorFromWindow(widgets::detail::FormHandle(form), MONITOR_DEFAULTTONEAREST),
                  &info);
  return FromRect(info.rcWork);
}

// SB_GETPARTS fills up to 256 right edges and returns the part count; an edge of -1 runs to the
// window's right border. For example, edges {100, 250, -1} in a 400-wide bar give part 0 the span
// {0, 100} and part 2 the span {250, 400}. An index out of range gives an empty span.
PanelSpan ShownPanelSpan(const widgets::TStatusBar& bar, int index) {
  const HWND window = WindowOf(bar);
  int edges[256] = {};
  const auto count =
      static_cast<int>(SendMessageW(window, SB_GETPARTS, 256, reinterpret_cast<LPARAM>(edges)));
  if (index < 0 || index >= count) return {};
  RECT client{};
  GetClientRect(window, &client);
  const int left = index == 0 ? 0 : edges[index - 1];
  const int right = edges[index] < 0 ? static_cast<int>(client.right) : edges[index];
  return {left, right};
}

OpenedMenu OpenMenu(widgets::TPopupMenu& menu, int screenX, int screenY,
                    const std::vector<Word>& keys) {
  OpenedMenu opened;
  bool read = false;
  // The timer must exist before Popup, because Popup runs the menu's modal loop and returns only
  // when the menu closes.
  const InModalLoop loop([&] {
    const HWND window = ShownWindow(L"#32768");
    if (window == nullptr) return !read;  // not open yet, or closed
    if (!read) {
      const auto shown =
          reinterpret_cast<HMENU>(SendMessageW(window, 0x01E1, 0, 0));  // MN_GETHMENU
      for (int i = 0; i < GetMenuItemCount(shown); ++i)
        opened.items.push_back(ReadItem(shown, static_cast<UINT>(i)));
      RECT frame{};
      GetWindowRect(window, &frame);
      opened.at = {frame.left, frame.top};
      read = true;
      // These keys are handled by the menu's loop after this tick. Later ticks post Escape until
      // the window is gone, and the first tick that then finds none ends the work.
      for (const Word key : keys) PostKey(window, key);
      return true;
    }
    // Still open once the keys were handled.
    PostKey(window, widgets::KeyCode(widgets::VirtualKey::kEscape));
    return true;
  });
  menu.Popup(screenX, screenY);
  // Checked only after Popup returns, once the menu has closed.
  EXPECT_TRUE(read) << "the menu did not open";
  return opened;
}

bool MenuIsOpen() { return ShownWindow(L"#32768") != nullptr; }

// Every tick closes the first shown box found, but only the first sighting records its frame. The
// work never ends itself, so ticks go on until the destructor runs after open() returns. When no
// box appeared, the frame stays default.
widgets::ScreenRect ModalFrame(const std::function<void()>& open) {
  widgets::ScreenRect frame;
  bool seen = false;
  const InModalLoop loop([&] {
    const HWND box = ShownWindow(nullptr);
    if (box == nullptr) return true;
    if (!seen) {
      RECT rect{};
      GetWindowRect(box, &rect);
      frame = FromRect(rect);
      seen = true;
    }
    PostMessageW(box, WM_CLOSE, 0, 0);
    return true;
  });
  open();
  EXPECT_TRUE(seen) << "no box opened";
  return frame;
}

namespace {

// The lookup box's window and its controls, by their ids.
class Win32LookupBox final : public LookupBox {
 public:
  // Holds the box's handle without owning it.
  explicit Win32LookupBox(HWND box) : box_(box) {}

  // Each UTF-16 unit is posted as its own character message, so a surrogate pair arrives as two.
  void Type(const std::string& utf8) override {
    for (const wchar_t unit : Wide(utf8)) PostMessageW(Line(), WM_CHAR, unit, 1);
  }
  // The clipboard gets the text with its terminating null; "ab" needs 6 bytes. After
  // SetClipboardData the system owns the memory, so it is not freed here.
  void Paste(const std::string& utf8) override {
    const std::wstring text = Wide(utf8);
    if (!OpenClipboard(box_)) {
      ADD_FAILURE() << "the clipboard cannot be opened";
      return;
    }
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    PostMessageW(Line(), WM_PASTE, 0, 0);
  }
  void Key(Word key) override { PostKey(Line(), key); }

  bool IsOpen() override { return IsWindowVisible(box_) != FALSE; }
  std::string Text() override { return Utf8(WindowText(Line())); }
  // LB_GETTEXTLEN excludes the null, so each buffer is one longer and is then cut back to the
  // row's length.
  std::vector<std::string> Rows() override {
    std::vector<std::string> rows;
    const auto count = static_cast<int>(SendMessageW(List(), LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      const auto length = static_cast<int>(SendMessageW(List(), LB_GETTEXTLEN, i, 0));
      std::wstring row(static_cast<std::size_t>(length) + 1, L'\0');
      SendMessageW(List(), LB_GETTEXT, i, reinterpret_cast<LPARAM>(row.data()));
      row.resize(static_cast<std::size_t>(length));
      rows.push_back(Utf8(row));
    }
    return rows;
  }
  // LB_GETCURSEL returns LB_ERR (-1) when no row is selected.
  int CurrentRow() override { return static_cast<int>(SendMessageW(List(), LB_GETCURSEL, 0, 0)); }
  bool OkEnabled() override { return IsWindowEnabled(GetDlgItem(box_, IDOK)) != FALSE; }
  std::string Description() override { return widgets::detail::AccessibleDescription(Line()); }
  widgets::ScreenRect Frame() override {
    RECT rect{};
    GetWindowRect(box_, &rect);
    return FromRect(rect);
  }

 private:
  // Looked up by id on every call, so it follows the box's current children.
  HWND Line() const { return GetDlgItem(box_, 101); }
  HWND List() const { return GetDlgItem(box_, 102); }

  HWND box_;
};

}  // namespace

bool RunLookupBox(widgets::TLookupDialog& dialog, widgets::TForm* owner,
                  const std::vector<std::function<void(LookupBox&)>>& steps) {
  std::size_t next = 0;
  bool seen = false;
  // Each tick runs at most one step, and then posts WM_CLOSE once the steps are used up. With two
  // steps, for example, tick 1 runs step 0, tick 2 runs step 1 and tick 3 closes the box. After
  // the box closes, the next tick returns false and the work ends.
  const InModalLoop loop([&] {
    const HWND window = ShownWindow(L"CharthosLookup");
    if (window == nullptr) return !seen;
    seen = true;
    Win32LookupBox box(window);
    if (next < steps.size()) {
      steps[next++](box);  // its input is handled before the next tick
      return true;
    }
    PostMessageW(window, WM_CLOSE, 0, 0);
    return true;
  });
  // Execute runs the box's modal loop and returns only after it closes; its result is passed
  // through unchanged.
  const bool taken = dialog.Execute(owner);
  EXPECT_TRUE(seen) << "the lookup box did not open";
  return taken;
}

}  // namespace testing_support

// InitGoogleTest removes its own flags from argc and argv before the application sees them. The
// single application lives across every test that RUN_ALL_TESTS runs.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  widgets::TApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
