#pragma once
// Internal to the component layer: the toolkit widget that draws a status bar.

#include <QRect>

#include "widgets/control_p.h"
#include "widgets/statusbar.h"

namespace widgets::detail {

class StatusBarWidget : public ControlWidget {
  Q_OBJECT
 public:
  StatusBarWidget(TStatusBar& bar, QWidget* parent);

  TStatusBar& Bar() const { return bar_; }

  // The bevel of a panel; the last one reaches the right end.
  QRect PanelRect(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TStatusBar& bar_;
};

}  // namespace widgets::detail
