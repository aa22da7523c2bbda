#pragma once
// Internal to the component layer: the toolkit widget that draws a status bar.

#include <QRect>

#include "widgets/qt/control_p.h"
#include "widgets/statusbar.h"

namespace widgets::detail {

class StatusBarWidget : public ControlWidget {
  Q_OBJECT
 public:
  StatusBarWidget(TStatusBar& bar, QWidget* parent);

  TStatusBar& Bar() const { return bar_; }

  // The widget of `bar`.
  static StatusBarWidget& Of(const TStatusBar& bar) {
    return static_cast<StatusBarWidget&>(ControlWidget::Of(bar));
  }

  // The columns [left, right) that panel `index` takes: it starts where the
  // panels before it end and is as wide as set; the last one reaches the
  // right end whatever its width.
  struct Span {
    int left;
    int right;
  };
  Span PanelSpan(int index) const;

  // The bevel of a panel: its span less the gap that follows it (none after
  // the last), below the blank rows at the top.
  QRect PanelRect(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TStatusBar& bar_;
};

}  // namespace widgets::detail
