// The grid's Qt side: its widget, repaints, announcements and coordinates.
// The model, geometry, moves and keys are the shared stringgrid.cpp; painting
// is in stringgrid_paint.cpp, the widget's keys and mouse in
// stringgrid_input.cpp.
#include "widgets/stringgrid.h"

#include <QTimer>

#include "widgets/qt/accessibility/accessible_p.h"
#include "widgets/qt/qtconvert_p.h"
#include "widgets/qt/stringgrid_p.h"

namespace widgets {

TStringGrid::TStringGrid(TForm* owner)
    : TControl(owner, new detail::GridFrame(*this, detail::QtWidgetOrNull(owner))) {}

TStringGrid::~TStringGrid() = default;

detail::GridFrame& TStringGrid::Frame() const {
  return static_cast<detail::GridFrame&>(detail::ControlWidget::Of(*this));
}

void TStringGrid::RepaintRect(const TRect& clientRect) {
  Frame().update(Frame().ToWidget(clientRect));
}

void TStringGrid::RepaintAll() { Frame().update(); }

void TStringGrid::RunAfterPainting(std::function<void()> action) {
  QTimer::singleShot(0, &Frame(), std::move(action));
}

void TStringGrid::AnnounceReset() { detail::AnnounceGridReset(&Frame()); }

void TStringGrid::AnnounceMove(int fromIndex, int toIndex) {
  detail::AnnounceCurrentCell(&Frame(), fromIndex, toIndex);
}

TPoint TStringGrid::ClientExtent() const {
  const QRect client = Frame().contentsRect();
  return TPoint{client.width(), client.height()};
}

void TStringGrid::SetAccessibleName(const std::string& ansiName) {
  Frame().setAccessibleName(detail::AnsiToQString(ansiName));
}

int TStringGrid::FrameWidth() const { return Frame().frameWidth(); }

TPoint TStringGrid::ClientToScreen(TPoint point) const {
  const QPoint global =
      Frame().mapToGlobal(QPoint(point.X, point.Y) + Frame().contentsRect().topLeft());
  return TPoint{global.x(), global.y()};
}

}  // namespace widgets
