// The grid's painting, the same on every backend: which cells are painted,
// their colours, default drawing and draw-cell handler, the header edges,
// the focus mark and the grid lines, and how a draw-cell error is shown. The
// backends give the canvas and say what is exposed; they draw the frame.
#include <stdexcept>

#include "platform/error.h"
#include "widgets/application.h"
#include "widgets/form.h"
#include "widgets/stringgrid.h"

namespace widgets {

namespace {

// The grid's default drawing puts a cell's text this far in from the cell's
// left and top edges.
constexpr int kDefaultTextIndent = 2;

}  // namespace

void TStringGrid::PaintClient(TCanvas& canvas, const std::function<bool(const TRect&)>& exposed) {
  const TPoint extent = ClientExtent();
  canvas.SetBrushColor(color_);  // the area beyond the last column and row
  canvas.FillRect(TRect{0, 0, extent.X, extent.Y});
  canvas_ = &canvas;
  for (int row = 0; row < rowCount_; ++row) {
    if (!IsShownRow(row)) continue;
    for (int col = 0; col < colCount_; ++col) {
      if (!IsShownCol(col) || !exposed(CellWithLines(col, row))) continue;
      PaintCellContent(canvas, col, row);
      PaintCellEdges(canvas, col, row);
    }
  }
  canvas_ = nullptr;
}

// Brush and font, fill, default text, then the program's draw-cell handler,
// so that the handler sees and may replace the default drawing; the edges go
// on top of whatever the handler drew.
void TStringGrid::PaintCellContent(TCanvas& canvas, int col, int row) {
  const TRect rect = CellRect(col, row);
  const bool fixed = col < FixedCols() || row < FixedRows();
  const bool current = col == col_ && row == row_;

  TFont font = Owner() != nullptr ? Owner()->Font() : TFont{};
  platform::TColor brush = fixed ? fixedColor_ : color_;
  if (current) {
    brush = platform::clHighlight;
    font.SetColor(platform::clHighlightText);
  }
  TGridDrawState state = fixed ? gdFixed : 0;
  if (current) state |= gdSelected | (ShowsFocusMark() ? gdFocused : 0);
  // An error of the default drawing (a font the system cannot make) is
  // shown as the handler's is: once the painting is over.
  try {
    canvas.SetFont(font);
    canvas.SetBrushColor(brush);
    canvas.FillRect(rect);
    canvas.DrawTextIn(Cells(col, row),
                      TRect{rect.Left + kDefaultTextIndent, rect.Top + kDefaultTextIndent,
                            rect.Right, rect.Bottom},
                      TextAlign::kLeft);
    if (OnDrawCell) OnDrawCell(col, row, rect, state);
  } catch (const std::exception& error) {
    ShowErrorAfterPainting(error.what());
  } catch (...) {
    // Carries no message to show, as Dispatch would drop it.
  }
}

// A header's raised edge (one pixel of highlight at the top and left, of
// shadow at the bottom and right), the focus mark around the current cell,
// and the grid lines that follow each cell, to its right and below.
void TStringGrid::PaintCellEdges(TCanvas& canvas, int col, int row) {
  const TRect cell = CellRect(col, row);
  const bool fixed = col < FixedCols() || row < FixedRows();
  const bool current = col == col_ && row == row_;
  const bool visible = cell.Width() > 0 && cell.Height() > 0;
  if (fixed && visible) {
    canvas.SetBrushColor(platform::clBtnHighlight);
    canvas.FillRect(TRect{cell.Left, cell.Top, cell.Right, cell.Top + 1});
    canvas.FillRect(TRect{cell.Left, cell.Top, cell.Left + 1, cell.Bottom});
    canvas.SetBrushColor(platform::clBtnShadow);
    canvas.FillRect(TRect{cell.Left, cell.Bottom - 1, cell.Right, cell.Bottom});
    canvas.FillRect(TRect{cell.Right - 1, cell.Top, cell.Right, cell.Bottom});
  }
  if (current && visible && ShowsFocusMark()) canvas.DrawFocusRect(cell);

  const int width = GridLineWidth();
  canvas.SetBrushColor(GridLineColorAfter(col, row));
  canvas.FillRect(TRect{cell.Right, cell.Top, cell.Right + width, cell.Bottom + width});
  canvas.FillRect(TRect{cell.Left, cell.Bottom, cell.Right, cell.Bottom + width});
}

// A message box must not open inside a paint (the grid would be painted
// again while this paint is unfinished): the first error of a painting is
// shown once it is over, and while that box is pending or open, further
// draw-cell errors are not piled onto it.
void TStringGrid::ShowErrorAfterPainting(const std::string& message) {
  if (drawErrorPending_) return;
  drawErrorPending_ = true;
  RunAfterPainting([this, message] {
    Dispatch([&message] { throw platform::Error(message); });
    drawErrorPending_ = false;
  });
}

// Black after a header cell, silver after a data cell (grey on silver cells,
// where silver lines would not show).
platform::TColor TStringGrid::GridLineColorAfter(int col, int row) const {
  if (col < FixedCols() || row < FixedRows()) return platform::clBlack;
  return ColorToRGB(color_) == platform::clSilver ? platform::clGray : platform::clSilver;
}

}  // namespace widgets
