#pragma once
// Internal to the component layer: the toolkit widget that draws a string
// grid and turns the toolkit's keys and mouse into the grid's moves and
// events.

#include <QPoint>
#include <QRect>

#include <string>

#include "widgets/canvas.h"
#include "widgets/qt/control_p.h"
#include "widgets/stringgrid.h"

class QPainter;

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
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void PaintCell(TCanvas& canvas, int col, int row);
  void PaintCellEdges(QPainter& painter, int col, int row);
  static void PaintFocusRect(QPainter& painter, const QRect& box);
  void ShowErrorAfterPainting(const std::string& message);
  void RaiseMouseDown(const QMouseEvent& event);

  TStringGrid& grid_;
  bool leftDragging_ = false;
  bool hadFocus_ = false;  // the focus rectangle shows from the first focus on
  bool drawErrorPending_ = false;
};

}  // namespace widgets::detail
