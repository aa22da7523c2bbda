// The grid's model, geometry and moves. Painting is in stringgrid_paint.cpp,
// keys and mouse in stringgrid_input.cpp.
#include "widgets/stringgrid.h"

#include <algorithm>
#include <stdexcept>

#include "widgets/qt/accessibility/accessible_p.h"
#include "widgets/qt/qtconvert_p.h"
#include "widgets/qt/stringgrid_p.h"

namespace widgets {

namespace {

const std::string kEmptyText;

}  // namespace

TStringGrid::TStringGrid(TForm* owner)
    : TControl(owner, new detail::GridFrame(*this, detail::QtWidgetOrNull(owner))) {
  cells_.resize(colCount_, std::vector<std::string>(rowCount_));
}

TStringGrid::~TStringGrid() = default;

detail::GridFrame& TStringGrid::Frame() const {
  return static_cast<detail::GridFrame&>(detail::ControlWidget::Of(*this));
}

void TStringGrid::SetColCount(int count) {
  count = std::max(count, FixedCols() + 1);  // at least one data column
  if (count == colCount_) return;
  colCount_ = count;
  if (static_cast<int>(cells_.size()) < count) cells_.resize(count);
  if (col_ >= count) SelectAndMove(count - 1, row_, /*forced=*/true);
  RepaintAll();
  detail::AnnounceGridReset(&Frame());
}

void TStringGrid::SetRowCount(int count) {
  count = std::max(count, FixedRows() + 1);  // at least one data row
  if (count == rowCount_) return;
  rowCount_ = count;
  if (row_ >= count) SelectAndMove(col_, count - 1, /*forced=*/true);
  RepaintAll();
  detail::AnnounceGridReset(&Frame());
}

const std::string& TStringGrid::Cells(int col, int row) const {
  if (col < 0 || row < 0 || col >= static_cast<int>(cells_.size())) return kEmptyText;
  const auto& column = cells_[col];
  return row < static_cast<int>(column.size()) ? column[row] : kEmptyText;
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
  if (col < 0 || row < 0) throw std::out_of_range("Grid index out of range");
  if (col >= static_cast<int>(cells_.size())) cells_.resize(col + 1);
  auto& column = cells_[col];
  if (row >= static_cast<int>(column.size())) column.resize(row + 1);
  if (column[row] == text) return;
  column[row] = text;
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
  // shrank): then it is gone rather than unselected.
  const bool fromInside = col_ < colCount_ && row_ < rowCount_;
  const int from = fromInside ? detail::AccessibleCellIndex(col_, row_, colCount_) : -1;
  col_ = col;
  row_ = row;
  RepaintCell(col_, row_);
  detail::AnnounceCurrentCell(&Frame(), from, detail::AccessibleCellIndex(col_, row_, colCount_));
}

void TStringGrid::SetAccessibleName(const std::string& ansiName) {
  Frame().setAccessibleName(detail::AnsiToQString(ansiName));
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

int TStringGrid::FrameWidth() const { return Frame().frameWidth(); }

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
  Frame().update(Frame().ToWidget(rect));
}

void TStringGrid::RepaintAll() { Frame().update(); }

// A point on a cell's trailing grid line belongs to that cell, so that every
// point of the grid's client area up to its last line lies on a cell.
void TStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  col = -1;
  row = -1;
  const QRect client = Frame().contentsRect();
  if (x < 0 || y < 0 || x >= client.width() || y >= client.height()) return;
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

TPoint TStringGrid::ClientToScreen(TPoint point) const {
  const QPoint global =
      Frame().mapToGlobal(QPoint(point.X, point.Y) + Frame().contentsRect().topLeft());
  return TPoint{global.x(), global.y()};
}

TCanvas& TStringGrid::Canvas() {
  if (canvas_ == nullptr) throw std::logic_error("The grid's canvas exists only while it paints");
  return *canvas_;
}

}  // namespace widgets
