#include "widgets/win32/control_p.h"

#include "widgets/form.h"
#include "widgets/menu.h"

namespace widgets {

// The window's text: what tools that walk the windows find it by.
void TControl::SetName(const std::string& name) {
  SetWindowTextW(widget_->Handle(), detail::Utf8ToWide(name).c_str());
}

namespace detail {

void DeleteControlWidget(ControlWidget* widget) { delete widget; }

ControlWidget::ControlWidget(TControl& control, HWND window) : control_(control), window_(window) {
  SetWindowSubclass(window_, &ControlWidget::Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

ControlWidget::~ControlWidget() {
  RemoveWindowSubclass(window_, &ControlWidget::Procedure, 0);
  DestroyWindow(window_);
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
  static HWND orphanage = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                          Instance(), nullptr);
  return orphanage;
}

}  // namespace widgets::detail
