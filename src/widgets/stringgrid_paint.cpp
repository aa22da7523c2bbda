// What the grid paints the same on every backend: a cell's colours, its
// default drawing through the canvas and the program's draw-cell handler,
// and the colour of the grid lines. The backends draw the frame, the edges
// and the focus rectangle with their toolkit.
#include <stdexcept>

#include "widgets/form.h"
#include "widgets/stringgrid.h"

namespace widgets {

namespace {

// The grid's default drawing puts a cell's text this far in from the cell's
// left and top edges.
constexpr int kDefaultTextIndent = 2;

}  // namespace

// Brush and font, fill, default text, then the program's draw-cell handler,
// so that the handler sees and may replace the default drawing; the edges go
// on top of whatever the handler drew.
std::optional<std::string> TStringGrid::PaintCellContent(TCanvas& canvas, int col, int row,
                                                         bool focused) {
  const TRect rect = CellRect(col, row);
  const bool fixed = col < FixedCols() || row < FixedRows();
  const bool current = col == col_ && row == row_;

  TFont font = Owner() != nullptr ? Owner()->Font() : TFont{};
  platform::TColor brush = fixed ? fixedColor_ : color_;
  if (current) {
    brush = platform::clHighlight;
    font.SetColor(platform::clHighlightText);
  }
  canvas.SetFont(font);
  canvas.SetBrushColor(brush);
  canvas.FillRect(rect);
  canvas.DrawTextIn(
      Cells(col, row),
      TRect{rect.Left + kDefaultTextIndent, rect.Top + kDefaultTextIndent, rect.Right, rect.Bottom},
      TextAlign::kLeft);

  TGridDrawState state = fixed ? gdFixed : 0;
  if (current) state |= gdSelected | (focused ? gdFocused : 0);
  if (!OnDrawCell) return std::nullopt;
  try {
    OnDrawCell(col, row, rect, state);
  } catch (const std::exception& error) {
    return std::string(error.what());
  } catch (...) {
    // Carries no message to show, as Dispatch would drop it.
  }
  return std::nullopt;
}

// Black after a header cell, silver after a data cell (grey on silver cells,
// where silver lines would not show).
platform::TColor TStringGrid::GridLineColorAfter(int col, int row) const {
  if (col < FixedCols() || row < FixedRows()) return platform::clBlack;
  return ColorToRGB(color_) == platform::clSilver ? platform::clGray : platform::clSilver;
}

}  // namespace widgets
