#include "widgets/win32/control_p.h"

#include "widgets/form.h"
#include "widgets/menu.h"

namespace widgets {

// The window's text: what tools that walk the windows find it by.
void TControl::SetName(const std::string& name) {
  SetWindowTextW(widget_->Handle(), detail::Utf8ToWide(name).c_str());
}

void TControl::SetHint(const std::string& ansiHint) {
  hint_ = ansiHint;
  widget_->SetToolTip(detail::AnsiToWide(ansiHint));
}

namespace detail {

void DeleteControlWidget(ControlWidget* widget) { delete widget; }

ControlWidget::ControlWidget(TControl& control, HWND window)
    : control_(control), window_(CheckedWindow(window, "Cannot create the control's window")) {
  if (!SetWindowSubclass(window_, &ControlWidget::Procedure, 0,
                         reinterpret_cast<DWORD_PTR>(this))) {
    DestroyWindow(window_);
    ThrowLastError("Cannot take the control's window's messages");
  }
}

ControlWidget::~ControlWidget() {
  tie_->Disconnect();
  if (tooltip_ != nullptr) DestroyWindow(tooltip_);
  RemoveWindowSubclass(window_, &ControlWidget::Procedure, 0);
  DestroyWindow(window_);
}

// One tooltip control per control, made when the mouse first moves over the
// window (so that a window that starts with a hint does not pay for it before
// it appears); it then watches the mouse itself (TTF_SUBCLASS).
void ControlWidget::SetToolTip(const std::wstring& text) {
  toolTipText_ = text;
  if (tooltip_ == nullptr) return;
  TTTOOLINFOW tool = ToolInfo();
  SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

TTTOOLINFOW ControlWidget::ToolInfo() {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(window_);
  tool.lpszText = toolTipText_.data();
  return tool;
}

void ControlWidget::MakeToolTip() {
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, Instance(), nullptr);
  // Without its tooltip a control still works: the hint is not shown.
  if (tooltip_ == nullptr) return;
  // A width makes the tooltip break its text at "\n".
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 600);
  TTTOOLINFOW tool = ToolInfo();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

LRESULT CALLBACK ControlWidget::Procedure(HWND /*window*/, UINT message, WPARAM wParam,
                                          LPARAM lParam, UINT_PTR /*id*/, DWORD_PTR self) {
  return reinterpret_cast<ControlWidget*>(self)->OnMessage(message, wParam, lParam);
}

LRESULT ControlWidget::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefSubclassProc(window_, message, wParam, lParam);
}

void ControlWidget::OpenPopupMenu(POINT screen) {
  if (control_.popupMenu_ != nullptr) control_.popupMenu_->Popup(screen.x, screen.y);
}

LRESULT ControlWidget::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      if (tooltip_ == nullptr && !toolTipText_.empty()) {
        MakeToolTip();
        // The tooltip watches the moves from the next one on; this one is
        // its first.
        const MSG move{window_, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
        SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
      }
      break;
    case WM_RBUTTONUP: {
      // Opened here rather than by WM_CONTEXTMENU, which the window's own
      // procedure would send for the release too: one menu per release.
      POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      RECT client{};
      GetClientRect(window_, &client);
      if (control_.popupMenu_ != nullptr && PtInRect(&client, at)) {
        ClientToScreen(window_, &at);
        OpenPopupMenu(at);
        return 0;
      }
      break;
    }
    case WM_CONTEXTMENU:
      // From the keyboard (Shift+F10), the position is -1, -1: the menu opens
      // at the client origin, as the menu key opens it.
      if (lParam == -1) {
        POINT origin{0, 0};
        ClientToScreen(window_, &origin);
        OpenPopupMenu(origin);
      }
      return 0;
    default: break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace detail

}  // namespace widgets

namespace widgets::detail {

HWND ParentWindow(const TForm* owner) {
  if (owner != nullptr) return FormHandle(*owner);
  // Controls made without a form (in tests) live in a hidden window.
  static HWND orphanage = CheckedWindow(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0,
                                                        nullptr, nullptr, Instance(), nullptr),
                                        "Cannot create a window for controls without a form");
  return orphanage;
}

}  // namespace widgets::detail
