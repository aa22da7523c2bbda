#pragma once
// Internal to the Win32 backend: the common-controls status bar behind a
// TStatusBar.

#include "widgets/win32/control_p.h"

#include "widgets/statusbar.h"

namespace widgets::detail {

class StatusBarWidget : public ControlWidget {
 public:
  StatusBarWidget(TStatusBar& bar, HWND parent);

  static StatusBarWidget& Of(const TStatusBar& bar) {
    return static_cast<StatusBarWidget&>(ControlWidget::Of(bar));
  }

  // Gives the bar its height (the form arranges its controls anew).
  void ApplyHeight();
  // Gives the bar the font it shows now (its own, or its form's).
  void ApplyFont();
  // Gives the bar the panels' widths, or one panel's text and alignment.
  void ApplyWidths();
  void ApplyText(int index);

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  TStatusBar& bar_;
};

}  // namespace widgets::detail
