// The grid's widget: its frame, its painting and its focus rectangle.
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimer>

#include "platform/error.h"
#include "widgets/application.h"
#include "widgets/font.h"
#include "widgets/form.h"
#include "widgets/qt/accessibility/accessible_p.h"
#include "widgets/qt/painttarget_p.h"
#include "widgets/qt/qtconvert_p.h"
#include "widgets/qt/stringgrid_p.h"

namespace widgets::detail {

GridFrame::GridFrame(TStringGrid& grid, QWidget* parent)
    : ControlWidget(grid, parent), grid_(grid) {
  // A sunken 3D frame two pixels wide on each side.
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent covers every pixel: frame, cells, lines and the rest.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QPoint GridFrame::ToClient(QPoint widgetPoint) const {
  return widgetPoint - contentsRect().topLeft();
}

QRect GridFrame::ToWidget(const TRect& clientRect) const {
  return ToQRect(clientRect).translated(contentsRect().topLeft());
}

void GridFrame::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  drawFrame(&painter);
  const QRect client = contentsRect();
  painter.setClipRegion(event->region().intersected(client));
  painter.translate(client.topLeft());
  // The exposed region, not its bounding rectangle: a move repaints two
  // cells that may lie at opposite corners.
  const QRegion exposed = event->region().translated(-client.topLeft());

  // The area beyond the last column and row shows the grid's colour.
  painter.fillRect(QRect(QPoint(0, 0), client.size()), ToQColor(grid_.color_));

  detail::PaintTarget target(painter);
  TCanvas canvas(target);
  grid_.canvas_ = &canvas;
  for (int row = 0; row < grid_.rowCount_; ++row) {
    if (!grid_.IsShownRow(row)) continue;
    for (int col = 0; col < grid_.colCount_; ++col) {
      if (!grid_.IsShownCol(col)) continue;
      if (!exposed.intersects(ToQRect(grid_.CellWithLines(col, row)))) continue;
      PaintCell(canvas, col, row);
      PaintCellEdges(painter, col, row);
    }
  }
  grid_.canvas_ = nullptr;
}

// The cell's content as every backend paints it; the edges (PaintCellEdges)
// go on top.
void GridFrame::PaintCell(TCanvas& canvas, int col, int row) {
  if (auto error = grid_.PaintCellContent(canvas, col, row, hasFocus()))
    ShowErrorAfterPainting(*error);
}

// The default error box is modal, and a modal loop must not run inside a
// paint event (the grid would be painted again while its painter is active).
// The first error of a painting is shown once it is over; while that box is
// pending or open, further draw-cell errors are not piled onto it.
void GridFrame::ShowErrorAfterPainting(const std::string& message) {
  if (drawErrorPending_) return;
  drawErrorPending_ = true;
  QTimer::singleShot(0, this, [this, message] {
    Dispatch([&message] { throw platform::Error(message); });
    drawErrorPending_ = false;
  });
}

// A header's raised edge, the focus rectangle around the current cell, and
// the grid lines that follow each cell, to its right and below.
void GridFrame::PaintCellEdges(QPainter& painter, int col, int row) {
  const TRect cell = grid_.CellRect(col, row);
  const bool fixed = col < grid_.FixedCols() || row < grid_.FixedRows();
  const bool current = col == grid_.col_ && row == grid_.row_;
  const QRect box = ToQRect(cell);
  if (fixed && !box.isEmpty()) {
    painter.setPen(ToQColor(platform::clBtnHighlight));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(ToQColor(platform::clBtnShadow));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
  }
  if (current && hadFocus_ && !box.isEmpty()) PaintFocusRect(painter, box);

  const QColor color = ToQColor(grid_.GridLineColorAfter(col, row));
  const int lineWidth = grid_.GridLineWidth();
  painter.fillRect(QRect(cell.Right, cell.Top, lineWidth, cell.Height() + lineWidth), color);
  painter.fillRect(QRect(cell.Left, cell.Bottom, cell.Width(), lineWidth), color);
}

// Every other pixel of the cell's border, from its top-left corner on: the
// dotted look of a focus rectangle. (A dashed QPen would start its pattern
// half a pixel off and miss the corners.)
void GridFrame::PaintFocusRect(QPainter& painter, const QRect& box) {
  QPolygon dots;
  for (int x = box.left(); x <= box.right(); ++x) {
    for (int y : {box.top(), box.bottom()}) {
      if ((x - box.left() + y - box.top()) % 2 == 0) dots << QPoint(x, y);
    }
  }
  for (int y = box.top() + 1; y < box.bottom(); ++y) {
    for (int x : {box.left(), box.right()}) {
      if ((x - box.left() + y - box.top()) % 2 == 0) dots << QPoint(x, y);
    }
  }
  painter.setPen(ToQColor(platform::clHighlightText));
  painter.drawPoints(dots);
}

void GridFrame::focusInEvent(QFocusEvent* event) {
  hadFocus_ = true;
  grid_.RepaintCell(grid_.col_, grid_.row_);
  ControlWidget::focusInEvent(event);
  // The toolkit announces the grid itself as focused after this handler;
  // the current cell's announcement comes after that, so that a screen
  // reader ends on the cell.
  QTimer::singleShot(0, this, [this] {
    if (hasFocus()) AnnounceFocusedCell(this);
  });
}

void GridFrame::focusOutEvent(QFocusEvent* event) {
  grid_.RepaintCell(grid_.col_, grid_.row_);
  ControlWidget::focusOutEvent(event);
}

}  // namespace widgets::detail
