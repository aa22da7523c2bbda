// The widget's translation of the toolkit's key and mouse events into the
// grid's key path and moves (stringgrid.cpp).
#include <QKeyEvent>
#include <QMouseEvent>

#include "widgets/application.h"
#include "widgets/menu.h"
#include "widgets/qt/qtconvert_p.h"
#include "widgets/qt/stringgrid_p.h"

namespace widgets {

namespace detail {

bool GridFrame::event(QEvent* event) {
  // Tab and Backtab would move the focus before keyPressEvent saw them; the
  // grid takes them like any key (and has nothing of its own to do with them).
  if (event->type() == QEvent::KeyPress) {
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab) {
      keyPressEvent(keyEvent);
      return true;
    }
  }
  return ControlWidget::event(event);
}

void GridFrame::keyPressEvent(QKeyEvent* event) {
  const Word key = ToVirtualKey(*event);
  if (key == 0) {
    ControlWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  const TShiftState shift = ToShiftState(event->modifiers());
  Dispatch([this, key, shift] { grid_.HandleKey(key, shift); });
}

void GridFrame::mousePressEvent(QMouseEvent* event) {
  Dispatch([this, event] {
    if (event->button() == Qt::LeftButton) {
      const QPoint at = ToClient(event->position().toPoint());
      grid_.LeftButtonDown(at.x(), at.y());
    }
    RaiseMouseDown(*event);
  });
}

void GridFrame::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double-click moves nothing, but it is a press:
  // the program's mouse-down handler hears of it, as a double-click's.
  Dispatch([this, event] { RaiseMouseDown(*event, ssDouble); });
}

void GridFrame::RaiseMouseDown(const QMouseEvent& event, TShiftState extra) {
  if (!grid_.OnMouseDown) return;
  TMouseButton button;
  switch (event.button()) {
    case Qt::LeftButton: button = TMouseButton::mbLeft; break;
    case Qt::RightButton: button = TMouseButton::mbRight; break;
    case Qt::MiddleButton: button = TMouseButton::mbMiddle; break;
    default: return;
  }
  const QPoint at = ToClient(event.position().toPoint());
  grid_.OnMouseDown(button, ToShiftState(event.modifiers(), event.buttons()) | extra, at.x(),
                    at.y());
}

void GridFrame::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = ToClient(event->position().toPoint());
  Dispatch([this, at] { grid_.LeftButtonDragTo(at.x(), at.y()); });
}

// The right button's release opens the popup menu (ControlWidget).
void GridFrame::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) grid_.LeftButtonUp();
  ControlWidget::mouseReleaseEvent(event);
}

}  // namespace detail

}  // namespace widgets
