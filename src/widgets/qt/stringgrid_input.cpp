// The grid's keyboard and mouse handling: the key path and the grid's own
// keys, and the widget's translation of the toolkit's key and mouse events.
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

#include "widgets/application.h"
#include "widgets/menu.h"
#include "widgets/qt/qtconvert_p.h"
#include "widgets/qt/stringgrid_p.h"

namespace widgets {

// The key path: the popup menu's shortcuts, the key-down handler (which may
// cancel the rest by setting the key to 0, or change it), the grid's own
// keys, and the menu key, which opens the popup at the grid's client origin.
void TStringGrid::HandleKey(Word key, TShiftState shift) {
  if (PopupMenu() != nullptr && PopupMenu()->IsShortCut(key, shift)) return;
  if (OnKeyDown) {
    OnKeyDown(key, shift);
    if (key == 0) return;
  }
  MoveByKey(key, shift);
  if (key == VK_APPS && (shift & ssModifiers) == 0 && PopupMenu() != nullptr) {
    const TPoint origin = ClientToScreen(TPoint{0, 0});
    PopupMenu()->Popup(origin.X, origin.Y);
  }
}

// The whole grid is always in view, so a page reaches the first or last data
// row, and Ctrl+Up/Down, which only scroll, move nothing. Shift and Alt
// change nothing: the grid has no range selection.
void TStringGrid::MoveByKey(Word key, TShiftState shift) {
  const int firstCol = FixedCols();
  const int lastCol = colCount_ - 1;
  const int firstRow = FixedRows();
  const int lastRow = rowCount_ - 1;
  const bool ctrl = (shift & ssCtrl) != 0;
  int col = col_;
  int row = row_;
  switch (key) {
    case VK_LEFT:
      col = ctrl ? firstCol : std::max(col - 1, firstCol);
      break;
    case VK_RIGHT:
      col = ctrl ? lastCol : std::min(col + 1, lastCol);
      break;
    case VK_UP:
      if (!ctrl) row = std::max(row - 1, firstRow);
      break;
    case VK_DOWN:
      if (!ctrl) row = std::min(row + 1, lastRow);
      break;
    case VK_HOME:  // with Ctrl, the first cell of the grid
      col = firstCol;
      if (ctrl) row = firstRow;
      break;
    case VK_END:  // with Ctrl, the last cell of the grid
      col = lastCol;
      if (ctrl) row = lastRow;
      break;
    case VK_PRIOR:
      row = firstRow;
      break;
    case VK_NEXT:
      row = lastRow;
      break;
    default:
      return;
  }
  if (col != col_ || row != row_) SelectAndMove(col, row);
}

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
      int col = -1;
      int row = -1;
      grid_.MouseToCell(at.x(), at.y(), col, row);
      // A press on a data cell selects it even when it is the current cell;
      // a press on a header selects nothing and starts no drag.
      if (col >= grid_.FixedCols() && row >= grid_.FixedRows()) {
        leftDragging_ = true;
        grid_.SelectAndMove(col, row);
      }
    }
    RaiseMouseDown(*event);
  });
}

void GridFrame::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double-click moves nothing, but it is a press:
  // the program's mouse-down handler hears of it.
  Dispatch([this, event] { RaiseMouseDown(*event); });
}

void GridFrame::RaiseMouseDown(const QMouseEvent& event) {
  if (!grid_.OnMouseDown) return;
  TMouseButton button;
  switch (event.button()) {
    case Qt::LeftButton:
      button = TMouseButton::mbLeft;
      break;
    case Qt::RightButton:
      button = TMouseButton::mbRight;
      break;
    case Qt::MiddleButton:
      button = TMouseButton::mbMiddle;
      break;
    default:
      return;
  }
  const QPoint at = ToClient(event.position().toPoint());
  grid_.OnMouseDown(button, ToShiftState(event.modifiers(), event.buttons()), at.x(), at.y());
}

void GridFrame::mouseMoveEvent(QMouseEvent* event) {
  if (!leftDragging_ || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = ToClient(event->position().toPoint());
  int col = -1;
  int row = -1;
  grid_.MouseToCell(at.x(), at.y(), col, row);
  if (col < grid_.FixedCols() || row < grid_.FixedRows() ||
      (col == grid_.col_ && row == grid_.row_)) {
    return;
  }
  Dispatch([this, col, row] { grid_.SelectAndMove(col, row); });
}

// The right button's release opens the popup menu (ControlWidget).
void GridFrame::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftDragging_ = false;
  ControlWidget::mouseReleaseEvent(event);
}

}  // namespace detail

}  // namespace widgets
