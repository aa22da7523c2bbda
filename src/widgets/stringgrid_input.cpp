// The grid's keyboard and mouse handling.
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

#include "widgets/application.h"
#include "widgets/menu.h"
#include "widgets/qtconvert_p.h"
#include "widgets/stringgrid.h"

namespace widgets {

bool TStringGrid::event(QEvent* event) {
  // Tab and Backtab would move the focus before keyPressEvent saw them; the
  // grid takes them like any key (and has nothing of its own to do with them).
  if (event->type() == QEvent::KeyPress) {
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab) {
      keyPressEvent(keyEvent);
      return true;
    }
  }
  return QFrame::event(event);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  const Word key = detail::ToVirtualKey(*event);
  if (key == 0) {
    QFrame::keyPressEvent(event);
    return;
  }
  event->accept();
  const TShiftState shift = detail::ToShiftState(event->modifiers());
  Dispatch([this, key, shift] { HandleKey(key, shift); });
}

// The key path: the popup menu's shortcuts, the key-down handler (which may
// cancel the rest by setting the key to 0, or change it), the grid's own
// keys, and the menu key, which opens the popup at the grid's client origin.
void TStringGrid::HandleKey(Word key, TShiftState shift) {
  if (popupMenu_ != nullptr && popupMenu_->IsShortCut(key, shift)) return;
  if (OnKeyDown) {
    OnKeyDown(key, shift);
    if (key == 0) return;
  }
  MoveByKey(key, shift);
  if (key == VK_APPS && (shift & ssModifiers) == 0 && popupMenu_ != nullptr) {
    const TPoint origin = ClientToScreen(TPoint{0, 0});
    popupMenu_->Popup(origin.X, origin.Y);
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

void TStringGrid::mousePressEvent(QMouseEvent* event) {
  Dispatch([this, event] {
    if (event->button() == Qt::LeftButton) {
      const QPoint at = ToClient(event->position().toPoint());
      int col = -1;
      int row = -1;
      MouseToCell(at.x(), at.y(), col, row);
      // A press on a data cell selects it even when it is the current cell;
      // a press on a header selects nothing and starts no drag.
      if (col >= FixedCols() && row >= FixedRows()) {
        leftDragging_ = true;
        SelectAndMove(col, row);
      }
    }
    RaiseMouseDown(*event);
  });
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double-click moves nothing, but it is a press:
  // the program's mouse-down handler hears of it.
  Dispatch([this, event] { RaiseMouseDown(*event); });
}

void TStringGrid::RaiseMouseDown(const QMouseEvent& event) {
  if (!OnMouseDown) return;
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
  OnMouseDown(button, detail::ToShiftState(event.modifiers(), event.buttons()), at.x(), at.y());
}

void TStringGrid::mouseMoveEvent(QMouseEvent* event) {
  if (!leftDragging_ || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = ToClient(event->position().toPoint());
  int col = -1;
  int row = -1;
  MouseToCell(at.x(), at.y(), col, row);
  if (col < FixedCols() || row < FixedRows() || (col == col_ && row == row_)) return;
  Dispatch([this, col, row] { SelectAndMove(col, row); });
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftDragging_ = false;
  if (event->button() == Qt::RightButton && popupMenu_ != nullptr &&
      rect().contains(event->position().toPoint())) {
    const QPoint at = event->globalPosition().toPoint();
    popupMenu_->Popup(at.x(), at.y());
  }
}

void TStringGrid::contextMenuEvent(QContextMenuEvent* event) {
  // Taken and dropped: the right button opens the popup on its release, and
  // the menu key in the key path, after the shortcuts and the key handler.
  event->accept();
}

}  // namespace widgets
