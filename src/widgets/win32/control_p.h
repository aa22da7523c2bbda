#pragma once
// Internal to the Win32 backend: the window behind a control, and where the
// rest of the backend reaches the windows of the components.

#include "widgets/win32/windows_p.h"

#include <memory>
#include <string>

#include "widgets/control.h"
#include "widgets/win32/accessible_p.h"

namespace widgets {
class TForm;
}

namespace widgets::detail {

// The window that draws a control: a child of its form's window, subclassed
// so that this object sees its messages first. The right button's release
// inside it opens the control's popup menu at the mouse; a keyboard request
// for a context menu (Shift+F10) opens it at the window's client origin.
class ControlWidget {
 public:
  // Subclasses `window` (created by the derived class) and takes it over:
  // the window is destroyed with this object.
  ControlWidget(TControl& control, HWND window);
  virtual ~ControlWidget();
  ControlWidget(const ControlWidget&) = delete;
  ControlWidget& operator=(const ControlWidget&) = delete;

  TControl& Control() const { return control_; }
  HWND Handle() const { return window_; }

  // What ties the control to its accessible objects; disconnected when the
  // control goes.
  const std::shared_ptr<AccessibleTie>& Tie() const { return tie_; }

  // Shows `text` as the window's tooltip ("" shows none).
  void SetToolTip(const std::wstring& text);

  // The widget of `control`.
  static ControlWidget& Of(const TControl& control) { return *control.widget_; }

 protected:
  // A message of the window; the default passes it to the window's own
  // procedure (after the popup menu's handling).
  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
  // Opens the popup menu (if any) at a screen point.
  void OpenPopupMenu(POINT screen);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR self);
  TTTOOLINFOW ToolInfo();
  void MakeToolTip();

  TControl& control_;
  HWND window_;
  std::shared_ptr<AccessibleTie> tie_ = std::make_shared<AccessibleTie>();
  HWND tooltip_ = nullptr;
  std::wstring toolTipText_;
};

// The parent window for a control of `owner` (a hidden one of the backend
// when there is no owner).
HWND ParentWindow(const TForm* owner);

// The window of a form.
HWND FormHandle(const TForm& form);

}  // namespace widgets::detail
