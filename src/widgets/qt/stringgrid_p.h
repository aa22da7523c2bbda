#pragma once
// Internal to the component layer: the toolkit widget that draws a string
// grid and turns the toolkit's keys and mouse into the grid's moves and
// events.

#include <QPoint>
#include <QRect>

#include "widgets/canvas.h"
#include "widgets/qt/control_p.h"
#include "widgets/stringgrid.h"

namespace widgets::detail {

class GridFrame : public ControlWidget {
  Q_OBJECT
 public:
  GridFrame(TStringGrid& grid, QWidget* parent);

  TStringGrid& Grid() const { return grid_; }

  // A point of the widget (frame included) in the grid's client coordinates.
  QPoint ToClient(QPoint widgetPoint) const;
  // A rectangle in client coordinates as a rectangle of the widget.
  QRect ToWidget(const TRect& clientRect) const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void RaiseMouseDown(const QMouseEvent& event, TShiftState extra = 0);

  TStringGrid& grid_;
};

}  // namespace widgets::detail
