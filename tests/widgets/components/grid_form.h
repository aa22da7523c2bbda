#pragma once
// The grid tests' window on every backend: a shown form whose client area is
// one grid, which records its select-cell events.

#include <utility>
#include <vector>

#include "driver.h"
#include "widgets/form.h"
#include "widgets/stringgrid.h"

namespace testing_support {

using Cell = std::pair<int, int>;

// A form whose client area is one grid of `cols` by `rows` cells (header row
// and column included), sized so that it shows every cell exactly.
class GridForm {
 public:
  static constexpr int kColWidth = 30;
  static constexpr int kRowHeight = 18;

  explicit GridForm(int cols = 17, int rows = 9) : grid(new widgets::TStringGrid(&form)) {
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetDefaultColWidth(kColWidth);
    grid->SetDefaultRowHeight(kRowHeight);
    form.SetCaption("Grid");
    form.SetClientControls(grid, nullptr);
    form.SetClientWidth((kColWidth + grid->GridLineWidth()) * cols + 2 * grid->FrameWidth());
    form.SetClientHeight((kRowHeight + grid->GridLineWidth()) * rows + 2 * grid->FrameWidth());
    form.Show();
    ProcessEvents();
    grid->OnSelectCell = [this](int col, int row, bool&) { selected.emplace_back(col, row); };
  }

  // The centre of a cell, in the grid's client coordinates.
  TPoint CentreOf(int col, int row) const {
    const widgets::TRect rect = grid->CellRect(col, row);
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
  }
  TPoint CentreOf(Cell cell) const { return CentreOf(cell.first, cell.second); }

  // Moves the current cell without recording the move.
  void StartAt(int col, int row) {
    grid->SetCol(col);
    grid->SetRow(row);
    selected.clear();
  }

  Cell Current() const { return {grid->Col(), grid->Row()}; }

  widgets::TForm form;
  widgets::TStringGrid* grid;
  std::vector<Cell> selected;
};

}  // namespace testing_support
