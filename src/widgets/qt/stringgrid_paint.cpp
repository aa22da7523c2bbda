// The grid's widget: its frame, and the surface and exposed region the
// grid's painting (stringgrid_paint.cpp) draws on.
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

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

  detail::PaintTarget target(painter);
  TCanvas canvas(target);
  grid_.PaintClient(canvas,
                    [&exposed](const TRect& rect) { return exposed.intersects(ToQRect(rect)); });
}

void GridFrame::focusInEvent(QFocusEvent* event) {
  grid_.FocusEntered();
  ControlWidget::focusInEvent(event);
  // The toolkit announces the grid itself as focused after this handler;
  // the current cell's announcement comes after that, so that a screen
  // reader ends on the cell.
  QTimer::singleShot(0, this, [this] {
    if (hasFocus()) AnnounceFocusedCell(this);
  });
}

}  // namespace widgets::detail
