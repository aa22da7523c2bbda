// The grid's model, geometry, moves and key path, the same on every backend.
// The backend (qt/, win32/) draws the grid, turns its toolkit's keys and
// mouse into the calls here, and repaints and announces what changes.
#include "widgets/stringgrid.h"

#include <algorithm>
#include <stdexcept>

#include "widgets/menu.h"
#include "widgets/shared/accessiblenames.h"

namespace widgets {

namespace {

const std::string kEmptyText;

}  // namespace

void TStringGrid::SetColCount(int count) {
  count = std::max(count, FixedCols() + 1);  // at least one data column
  if (count == colCount_) return;
  colCount_ = count;
  if (static_cast<int>(cells_.size()) < count) cells_.resize(static_cast<std::size_t>(count));
  if (col_ >= count) SelectAndMove(count - 1, row_, /*forced=*/true);
  RepaintAll();
  ShapeChanged();
}

void TStringGrid::SetRowCount(int count) {
  count = std::max(count, FixedRows() + 1);  // at least one data row
  if (count == rowCount_) return;
  rowCount_ = count;
  if (row_ >= count) SelectAndMove(col_, count - 1, /*forced=*/true);
  RepaintAll();
  ShapeChanged();
}

void TStringGrid::SetAccessibleCellOrder(TCellOrder order) {
  if (order == cellOrder_) return;
  cellOrder_ = order;
  ShapeChanged();
}

void TStringGrid::ShapeChanged() {
  ++shapeGeneration_;
  AnnounceReset();
}

const std::string& TStringGrid::Cells(int col, int row) const {
  if (col < 0 || row < 0 || col >= static_cast<int>(cells_.size())) return kEmptyText;
  const auto& column = cells_[static_cast<std::size_t>(col)];
  return row < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(row)] : kEmptyText;
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
  if (col < 0 || row < 0) throw std::out_of_range("Grid index out of range");
  const auto c = static_cast<std::size_t>(col);
  const auto r = static_cast<std::size_t>(row);
  if (c >= cells_.size()) cells_.resize(c + 1);
  auto& column = cells_[c];
  if (r >= column.size()) column.resize(r + 1);
  if (column[r] == text) return;
  column[r] = text;
  RepaintCell(col, row);
}

void TStringGrid::SetCol(int col) {
  if (col == col_) return;
  if (col < FixedCols() || col >= colCount_) throw std::out_of_range("Grid index out of range");
  SelectAndMove(col, row_);
}

void TStringGrid::SetRow(int row) {
  if (row == row_) return;
  if (row < FixedRows() || row >= rowCount_) throw std::out_of_range("Grid index out of range");
  SelectAndMove(col_, row);
}

void TStringGrid::MoveTo(int col, int row) {
  if (col == col_ && row == row_) return;
  if (col < FixedCols() || col >= colCount_ || row < FixedRows() || row >= rowCount_)
    throw std::out_of_range("Grid index out of range");
  SelectAndMove(col, row);
}

void TStringGrid::SelectAndMove(int col, int row, bool forced) {
  bool canSelect = true;
  try {
    if (OnSelectCell) OnSelectCell(col, row, canSelect);
  } catch (...) {
    // A forced move (the clamp after a count shrank) happens whatever the
    // handler did: the current cell must never stay outside the grid.
    if (forced) MoveCurrent(col, row);
    throw;
  }
  if (canSelect || forced) MoveCurrent(col, row);
}

void TStringGrid::MoveCurrent(int col, int row) {
  // Only the two cells change: a held arrow key must not repaint the grid.
  RepaintCell(col_, row_);
  // The cell left may lie outside the grid already (the clamp after a count
  // shrank): then it has no reading index and is gone rather than unselected.
  const int from = detail::AccessibleReadingIndex(*this, col_, row_);
  col_ = col;
  row_ = row;
  RepaintCell(col_, row_);
  AnnounceMove(from, detail::AccessibleReadingIndex(*this, col_, row_));
}

void TStringGrid::SetDefaultColWidth(int width) {
  colWidth_ = std::max(width, 0);
  RepaintAll();
}

void TStringGrid::SetDefaultRowHeight(int height) {
  rowHeight_ = std::max(height, 0);
  RepaintAll();
}

void TStringGrid::SetLeftCol(int col) {
  leftCol_ = std::clamp(col, FixedCols(), colCount_ - 1);
  RepaintAll();
}

void TStringGrid::SetTopRow(int row) {
  topRow_ = std::clamp(row, FixedRows(), rowCount_ - 1);
  RepaintAll();
}

void TStringGrid::SetColor(platform::TColor color) {
  color_ = color;
  RepaintAll();
}

void TStringGrid::SetFixedColor(platform::TColor color) {
  fixedColor_ = color;
  RepaintAll();
}

bool TStringGrid::IsShownCol(int col) const {
  return col >= 0 && col < colCount_ && (col < FixedCols() || col >= leftCol_);
}

bool TStringGrid::IsShownRow(int row) const {
  return row >= 0 && row < rowCount_ && (row < FixedRows() || row >= topRow_);
}

// Each column is followed by its grid line; data columns before LeftCol are
// scrolled out of view.
int TStringGrid::ColLeft(int col) const {
  const int shownBefore = col < FixedCols() ? col : FixedCols() + col - leftCol_;
  return shownBefore * (colWidth_ + GridLineWidth());
}

int TStringGrid::RowTop(int row) const {
  const int shownBefore = row < FixedRows() ? row : FixedRows() + row - topRow_;
  return shownBefore * (rowHeight_ + GridLineWidth());
}

TRect TStringGrid::CellRect(int col, int row) const {
  if (!IsShownCol(col) || !IsShownRow(row)) return TRect{};
  const int left = ColLeft(col);
  const int top = RowTop(row);
  return TRect{left, top, left + colWidth_, top + rowHeight_};
}

TRect TStringGrid::CellWithLines(int col, int row) const {
  if (!IsShownCol(col) || !IsShownRow(row)) return TRect{};
  TRect rect = CellRect(col, row);
  rect.Right += GridLineWidth();
  rect.Bottom += GridLineWidth();
  return rect;
}

void TStringGrid::RepaintCell(int col, int row) {
  const TRect rect = CellWithLines(col, row);
  if (rect == TRect{}) return;
  RepaintRect(rect);
}

// A point on a cell's trailing grid line belongs to that cell, so that every
// point of the grid's client area up to its last line lies on a cell.
void TStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  col = -1;
  row = -1;
  const TPoint client = ClientExtent();
  if (x < 0 || y < 0 || x >= client.X || y >= client.Y) return;
  const int colPitch = colWidth_ + GridLineWidth();
  const int rowPitch = rowHeight_ + GridLineWidth();
  const int shownCol = x / colPitch;
  const int shownRow = y / rowPitch;
  const int c = shownCol < FixedCols() ? shownCol : shownCol - FixedCols() + leftCol_;
  const int r = shownRow < FixedRows() ? shownRow : shownRow - FixedRows() + topRow_;
  if (c >= colCount_ || r >= rowCount_) return;
  col = c;
  row = r;
}

TCanvas& TStringGrid::Canvas() {
  if (canvas_ == nullptr) throw std::logic_error("The grid's canvas exists only while it paints");
  return *canvas_;
}

// The key path: the popup menu's shortcuts, the key-down handler (which may
// cancel the rest by setting the key to 0, or change it), the grid's own
// keys, and the menu key, which opens the popup beside the current cell.
void TStringGrid::HandleKey(Word key, TShiftState shift) {
  if (PopupMenu() != nullptr && PopupMenu()->IsShortCut(key, shift)) return;
  if (OnKeyDown) {
    OnKeyDown(key, shift);
    if (key == 0) return;
  }
  MoveByKey(key, shift);
  if (key == VirtualKey::kApps && (shift & ssModifiers) == 0 && PopupMenu() != nullptr) {
    PopupMenu()->PopupClearOf(CurrentCellOnScreen());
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
  switch (static_cast<VirtualKey>(key)) {
    case VirtualKey::kLeft: col = ctrl ? firstCol : std::max(col - 1, firstCol); break;
    case VirtualKey::kRight: col = ctrl ? lastCol : std::min(col + 1, lastCol); break;
    case VirtualKey::kUp:
      if (!ctrl) row = std::max(row - 1, firstRow);
      break;
    case VirtualKey::kDown:
      if (!ctrl) row = std::min(row + 1, lastRow);
      break;
    case VirtualKey::kHome:  // with Ctrl, the first cell of the grid
      col = firstCol;
      if (ctrl) row = firstRow;
      break;
    case VirtualKey::kEnd:  // with Ctrl, the last cell of the grid
      col = lastCol;
      if (ctrl) row = lastRow;
      break;
    case VirtualKey::kPageUp: row = firstRow; break;
    case VirtualKey::kPageDown: row = lastRow; break;
    default: return;
  }
  if (col != col_ || row != row_) SelectAndMove(col, row);
}

void TStringGrid::LeftButtonDown(int x, int y) {
  int col = -1;
  int row = -1;
  MouseToCell(x, y, col, row);
  if (col < FixedCols() || row < FixedRows()) return;
  leftDragging_ = true;
  SelectAndMove(col, row);
}

void TStringGrid::LeftButtonDragTo(int x, int y) {
  if (!leftDragging_) return;
  int col = -1;
  int row = -1;
  MouseToCell(x, y, col, row);
  if (col < FixedCols() || row < FixedRows() || (col == col_ && row == row_)) return;
  SelectAndMove(col, row);
}

void TStringGrid::FocusEntered() {
  hadFocus_ = true;
  RepaintCell(col_, row_);
}

TRect TStringGrid::CurrentCellOnScreen() const {
  const TRect cell = CellRect(col_, row_);
  const TPoint topLeft = ClientToScreen(TPoint{cell.Left, cell.Top});
  return TRect{topLeft.X, topLeft.Y, topLeft.X + cell.Width(), topLeft.Y + cell.Height()};
}

}  // namespace widgets
