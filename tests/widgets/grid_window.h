#pragma once
// The grid tests' window: a form whose client area is one grid, which records
// its select-cell events.

#include <QPoint>
#include <QWidget>

#include <utility>
#include <vector>

#include "widgets/form.h"
#include "widgets/qt/control_p.h"
#include "widgets/stringgrid.h"

namespace testing_support {

using Cell = std::pair<int, int>;

// A form whose client area is one grid of `cols` by `rows` cells (header row
// and column included), sized so that it shows every cell exactly.
class GridWindow {
 public:
  static constexpr int kColWidth = 30;
  static constexpr int kRowHeight = 18;

  explicit GridWindow(int cols = 17, int rows = 9) : grid(new widgets::TStringGrid(&form)) {
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetDefaultColWidth(kColWidth);
    grid->SetDefaultRowHeight(kRowHeight);
    form.SetClientControls(grid, nullptr);
    form.SetClientWidth((kColWidth + grid->GridLineWidth()) * cols + 2 * grid->FrameWidth());
    form.SetClientHeight((kRowHeight + grid->GridLineWidth()) * rows + 2 * grid->FrameWidth());
    grid->OnSelectCell = [this](int col, int row, bool&) { selected.emplace_back(col, row); };
  }

  // The centre of a cell, in the grid widget's coordinates (frame included),
  // as QTest's mouse functions take it.
  QPoint CentreOf(int col, int row) const {
    const widgets::TRect rect = grid->CellRect(col, row);
    const int frame = grid->FrameWidth();
    return QPoint(frame + (rect.Left + rect.Right) / 2, frame + (rect.Top + rect.Bottom) / 2);
  }

  // Moves the current cell without recording the move.
  void StartAt(int col, int row) {
    grid->SetCol(col);
    grid->SetRow(row);
    selected.clear();
  }

  Cell Current() const { return {grid->Col(), grid->Row()}; }

  widgets::TForm form;
  widgets::TStringGrid* grid;
  // The toolkit widgets of the form and the grid, which QTest drives.
  QWidget& formWidget = widgets::detail::QtWidget(form);
  QWidget& gridWidget = widgets::detail::QtWidget(*grid);
  std::vector<Cell> selected;
};

}  // namespace testing_support
