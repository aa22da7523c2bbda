// The grid's model, geometry, moves and painting. Keys and mouse are in
// stringgrid_input.cpp.
#include "widgets/stringgrid.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

#include "platform/error.h"
#include "widgets/application.h"
#include "widgets/font.h"
#include "widgets/form.h"
#include "widgets/qtconvert_p.h"

namespace widgets {

namespace {

// The grid's default drawing puts a cell's text this far in from the cell's
// left and top edges.
constexpr int kDefaultTextIndent = 2;

const std::string kEmptyText;

QRect ToQRect(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Width(), rect.Height()); }

}  // namespace

TStringGrid::TStringGrid(TForm* owner) : QFrame(owner), owner_(owner) {
  // A sunken 3D frame two pixels wide on each side.
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent covers every pixel: frame, cells, lines and the rest.
  setAttribute(Qt::WA_OpaquePaintEvent);
  cells_.resize(colCount_, std::vector<std::string>(rowCount_));
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::SetColCount(int count) {
  count = std::max(count, FixedCols() + 1);  // at least one data column
  if (count == colCount_) return;
  colCount_ = count;
  if (static_cast<int>(cells_.size()) < count) cells_.resize(count);
  if (col_ >= count) SelectAndMove(count - 1, row_, /*forced=*/true);
  update();
}

void TStringGrid::SetRowCount(int count) {
  count = std::max(count, FixedRows() + 1);  // at least one data row
  if (count == rowCount_) return;
  rowCount_ = count;
  if (row_ >= count) SelectAndMove(col_, count - 1, /*forced=*/true);
  update();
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
  update(CellWithLinesInWidget(col, row));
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
  update(CellWithLinesInWidget(col_, row_));
  col_ = col;
  row_ = row;
  update(CellWithLinesInWidget(col_, row_));
}

void TStringGrid::SetDefaultColWidth(int width) {
  colWidth_ = std::max(width, 0);
  update();
}

void TStringGrid::SetDefaultRowHeight(int height) {
  rowHeight_ = std::max(height, 0);
  update();
}

void TStringGrid::SetLeftCol(int col) {
  leftCol_ = std::clamp(col, FixedCols(), colCount_ - 1);
  update();
}

void TStringGrid::SetTopRow(int row) {
  topRow_ = std::clamp(row, FixedRows(), rowCount_ - 1);
  update();
}

void TStringGrid::SetColor(platform::TColor color) {
  color_ = color;
  update();
}

void TStringGrid::SetFixedColor(platform::TColor color) {
  fixedColor_ = color;
  update();
}

int TStringGrid::FrameWidth() const { return frameWidth(); }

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

// A point on a cell's trailing grid line belongs to that cell, so that every
// point of the grid's client area up to its last line lies on a cell.
void TStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  col = -1;
  row = -1;
  const QRect client = contentsRect();
  if (x < 0 || y < 0 || x >= client.width() || y >= client.height()) return;
  const int colPitch = colWidth_ + GridLineWidth();
  const int rowPitch = rowHeight_ + GridLineWidth();
  int shownCol = x / colPitch;
  int shownRow = y / rowPitch;
  const int c = shownCol < FixedCols() ? shownCol : shownCol - FixedCols() + leftCol_;
  const int r = shownRow < FixedRows() ? shownRow : shownRow - FixedRows() + topRow_;
  if (c >= colCount_ || r >= rowCount_) return;
  col = c;
  row = r;
}

TPoint TStringGrid::ClientToScreen(TPoint point) const {
  const QPoint global = mapToGlobal(QPoint(point.X, point.Y) + contentsRect().topLeft());
  return TPoint{global.x(), global.y()};
}

QPoint TStringGrid::ToClient(QPoint widgetPoint) const {
  return widgetPoint - contentsRect().topLeft();
}

QRect TStringGrid::CellWithLinesInWidget(int col, int row) const {
  const TRect cell = CellRect(col, row);
  if (cell == TRect{}) return QRect();
  return QRect(cell.Left, cell.Top, cell.Width() + GridLineWidth(), cell.Height() + GridLineWidth())
      .translated(contentsRect().topLeft());
}

TCanvas& TStringGrid::Canvas() {
  if (canvas_ == nullptr) throw std::logic_error("The grid's canvas exists only while it paints");
  return *canvas_;
}

void TStringGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  drawFrame(&painter);
  const QRect client = contentsRect();
  painter.setClipRegion(event->region().intersected(client));
  painter.translate(client.topLeft());
  // The exposed region, not its bounding rectangle: a move repaints two
  // cells that may lie at opposite corners.
  const QRegion exposed = event->region().translated(-client.topLeft());

  // The area beyond the last column and row shows the grid's colour.
  painter.fillRect(QRect(QPoint(0, 0), client.size()), detail::ToQColor(color_));

  TCanvas canvas(painter);
  canvas_ = &canvas;
  for (int row = 0; row < rowCount_; ++row) {
    if (!IsShownRow(row)) continue;
    for (int col = 0; col < colCount_; ++col) {
      if (!IsShownCol(col)) continue;
      const TRect cell = CellRect(col, row);
      const QRect withLines(cell.Left, cell.Top, cell.Width() + GridLineWidth(),
                            cell.Height() + GridLineWidth());
      if (!exposed.intersects(withLines)) continue;
      PaintCell(canvas, col, row);
      PaintCellEdges(painter, col, row);
    }
  }
  canvas_ = nullptr;
}

// The order is the platform grid's: brush and font, fill, default text, the
// program's draw-cell handler, then the header's raised edge and the focus
// rectangle on top of whatever the handler drew.
void TStringGrid::PaintCell(TCanvas& canvas, int col, int row) {
  const TRect rect = CellRect(col, row);
  const bool fixed = col < FixedCols() || row < FixedRows();
  const bool current = col == col_ && row == row_;

  TFont font = owner_ != nullptr ? owner_->Font() : TFont{};
  platform::TColor brush = fixed ? fixedColor_ : color_;
  if (current) {
    brush = platform::clHighlight;
    font.SetColor(platform::clHighlightText);
  }
  canvas.SetFont(font);
  canvas.SetBrushColor(brush);
  canvas.FillRect(rect);
  canvas.DrawText(
      Cells(col, row),
      TRect{rect.Left + kDefaultTextIndent, rect.Top + kDefaultTextIndent, rect.Right, rect.Bottom},
      DT_LEFT);

  TGridDrawState state = fixed ? gdFixed : 0;
  if (current) state |= gdSelected | (hasFocus() ? gdFocused : 0);
  if (!OnDrawCell) return;
  try {
    OnDrawCell(col, row, rect, state);
  } catch (const std::exception& error) {
    ShowErrorAfterPainting(error.what());
  } catch (...) {
    // Carries no message to show, as Dispatch would drop it.
  }
}

// The default error box is modal, and a modal loop must not run inside a
// paint event (the grid would be painted again while its painter is active).
// The first error of a painting is shown once it is over; while that box is
// pending or open, further draw-cell errors are not piled onto it.
void TStringGrid::ShowErrorAfterPainting(const std::string& message) {
  if (drawErrorPending_) return;
  drawErrorPending_ = true;
  QTimer::singleShot(0, this, [this, message] {
    Dispatch([&message] { throw platform::Error(message); });
    drawErrorPending_ = false;
  });
}

// A header's raised edge, the focus rectangle around the current cell, and
// the grid lines that follow each cell, to its right and below: black after a
// header cell, silver after a data cell (grey on silver cells, where silver
// lines would not show).
void TStringGrid::PaintCellEdges(QPainter& painter, int col, int row) {
  const TRect rect = CellRect(col, row);
  const bool fixed = col < FixedCols() || row < FixedRows();
  const bool current = col == col_ && row == row_;
  const QRect box = ToQRect(rect);
  if (fixed && !box.isEmpty()) {
    painter.setPen(detail::ToQColor(platform::clBtnHighlight));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(detail::ToQColor(platform::clBtnShadow));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
  }
  if (current && hadFocus_ && !box.isEmpty()) PaintFocusRect(painter, box);

  const TRect& cell = rect;
  platform::TColor line = platform::clBlack;
  if (!fixed)
    line = ColorToRGB(color_) == platform::clSilver ? platform::clGray : platform::clSilver;
  const QColor color = detail::ToQColor(line);
  painter.fillRect(QRect(cell.Right, cell.Top, GridLineWidth(), cell.Height() + GridLineWidth()),
                   color);
  painter.fillRect(QRect(cell.Left, cell.Bottom, cell.Width(), GridLineWidth()), color);
}

// Every other pixel of the cell's border, from its top-left corner on: the
// dotted look of a focus rectangle. (A dashed QPen would start its pattern
// half a pixel off and miss the corners.)
void TStringGrid::PaintFocusRect(QPainter& painter, const QRect& box) {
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
  painter.setPen(detail::ToQColor(platform::clHighlightText));
  painter.drawPoints(dots);
}

void TStringGrid::focusInEvent(QFocusEvent* event) {
  hadFocus_ = true;
  update(CellWithLinesInWidget(col_, row_));
  QFrame::focusInEvent(event);
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
  update(CellWithLinesInWidget(col_, row_));
  QFrame::focusOutEvent(event);
}

}  // namespace widgets
