// Moves of the grid's current cell by the program: assignments to Col and
// Row and the clamp when a count shrinks, each announced by the select-cell
// event before it happens.

#include <gtest/gtest.h>

#include <stdexcept>

#include "grid_window.h"

namespace widgets {
namespace {

using testing_support::Cell;
using testing_support::GridWindow;

// The grid starts at (1, 1). Each assignment announces its target with the other coordinate
// unchanged: SetCol(7) announces (7, 1), then SetRow(5) announces (7, 5). During each event
// Current is still the cell before that step.
TEST(GridMoves, AssignmentRaisesSelectCellForTheTargetBeforeMoving) {
  GridWindow window;
  std::vector<Cell> positionDuringEvent;
  window.grid->OnSelectCell = [&](int col, int row, bool&) {
    window.selected.emplace_back(col, row);
    positionDuringEvent.push_back(window.Current());
  };
  window.grid->SetCol(7);
  window.grid->SetRow(5);
  EXPECT_EQ(window.selected, (std::vector<Cell>{{7, 1}, {7, 5}}));
  EXPECT_EQ(positionDuringEvent, (std::vector<Cell>{{1, 1}, {7, 1}}));
  EXPECT_EQ(window.Current(), Cell(7, 5));
}

TEST(GridMoves, AssigningTheCurrentValueRaisesNothing) {
  GridWindow window;
  window.StartAt(4, 3);
  // Values equal to the current cell count as no move and raise no select event.
  window.grid->SetCol(4);
  window.grid->SetRow(3);
  EXPECT_TRUE(window.selected.empty());
}

TEST(GridMoves, RefusedSelectionLeavesTheCurrentCell) {
  GridWindow window;
  // Setting canSelect to false vetoes the move, and the cell stays at (1, 1).
  window.grid->OnSelectCell = [](int, int, bool& canSelect) { canSelect = false; };
  window.grid->SetCol(5);
  EXPECT_EQ(window.Current(), Cell(1, 1));
}

TEST(GridMoves, AnErrorInTheSelectCellHandlerReachesTheAssigningCode) {
  // The assignment is made by a handler of the program, which is itself run
  // through Dispatch: the error ends that handler, and the cell stays.
  GridWindow window;
  window.grid->OnSelectCell = [](int, int, bool&) { throw std::runtime_error("no"); };
  // The exception leaves SetCol and reaches the caller rather than being shown in a box.
  EXPECT_THROW(window.grid->SetCol(5), std::runtime_error);
  EXPECT_EQ(window.Current(), Cell(1, 1));
}

TEST(GridMoves, AssigningAHeaderOrAPositionBeyondTheGridIsAnError) {
  GridWindow window(17, 9);
  // In a 17 x 9 grid the assignable columns are 1 to 16 and rows 1 to 8: 0 is the header and 17
  // and 9 are one past the end; each throws before any select event.
  EXPECT_THROW(window.grid->SetCol(0), std::out_of_range);
  EXPECT_THROW(window.grid->SetCol(17), std::out_of_range);
  EXPECT_THROW(window.grid->SetRow(9), std::out_of_range);
  EXPECT_TRUE(window.selected.empty());
}

struct ClampCase {
  const char* name;
  Cell start;
  // Columns are set first, so when both counts shrink the column is clamped before the row.
  int cols, rows;  // the new counts, set columns first
  std::vector<Cell> events;
  Cell end;
};

class GridClamp : public testing::TestWithParam<ClampCase> {};

// BothShrink traced: the grid starts at (16, 16); 9 columns clamp the column to 8 and raise (8,
// 16); 9 rows then raise (8, 8). At (8, 8) a 9 x 9 grid still holds the cell, so nothing is
// raised.
TEST_P(GridClamp, ShrinkingBelowTheCurrentCellSelectsTheClampedCellThenMoves) {
  const ClampCase& c = GetParam();
  GridWindow window(17, 17);
  window.StartAt(c.start.first, c.start.second);
  std::vector<Cell> positionDuringEvent;
  window.grid->OnSelectCell = [&](int col, int row, bool&) {
    window.selected.emplace_back(col, row);
    positionDuringEvent.push_back(window.Current());
  };
  window.grid->SetColCount(c.cols);
  window.grid->SetRowCount(c.rows);
  EXPECT_EQ(window.selected, c.events);
  // Every position seen during an event differs from the end cell, so the move came after its
  // announcement.
  for (const Cell& during : positionDuringEvent) EXPECT_NE(during, c.end) << "moved before";
  EXPECT_EQ(window.Current(), c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, GridClamp,
    testing::Values(
        ClampCase{"ColumnsShrinkPastTheCurrentColumn", {16, 12}, 9, 17, {{8, 12}}, {8, 12}},
        ClampCase{"RowsShrinkPastTheCurrentRow", {5, 16}, 17, 9, {{5, 8}}, {5, 8}},
        ClampCase{"BothShrink", {16, 16}, 9, 9, {{8, 16}, {8, 8}}, {8, 8}},
        ClampCase{"ShrinkToTheCurrentCellsEdge", {8, 8}, 9, 9, {}, {8, 8}},
        ClampCase{"Grow", {16, 16}, 20, 20, {}, {16, 16}}),
    [](const auto& info) { return info.param.name; });

TEST(GridMoves, TheClampCannotBeRefused) {
  GridWindow window(17, 17);
  window.StartAt(16, 16);
  window.grid->OnSelectCell = [](int, int, bool& canSelect) { canSelect = false; };
  // Row 16 no longer exists, so the veto is ignored and the row becomes 8.
  window.grid->SetRowCount(9);
  EXPECT_EQ(window.Current(), Cell(16, 8));
}

TEST(GridMoves, TheClampHappensEvenWhenTheHandlerFails) {
  GridWindow window(17, 17);
  window.StartAt(16, 16);
  window.grid->OnSelectCell = [](int, int, bool&) { throw std::runtime_error("handler failed"); };
  // The handler's error still leaves SetRowCount, but only after the clamp to (16, 8).
  EXPECT_THROW(window.grid->SetRowCount(9), std::runtime_error);
  EXPECT_EQ(window.Current(), Cell(16, 8));
}

TEST(GridCells, HoldBytesAndRaiseNoEvent) {
  GridWindow window;
  // Built with an explicit length, so the embedded NUL stays part of the stored string.
  const std::string rawNul(" \0 ", 3);
  window.grid->SetCells(1, 1, rawNul);
  // Header cells hold text too: column 0 is a fixed column.
  window.grid->SetCells(0, 3, "2");
  EXPECT_EQ(window.grid->Cells(1, 1), rawNul);
  EXPECT_EQ(window.grid->Cells(0, 3), "2");
  EXPECT_EQ(window.grid->Cells(5, 5), "");
  // A cell never set, and even one far outside the grid, reads as empty rather than throwing as
  // SetCol does.
  EXPECT_EQ(window.grid->Cells(100, 100), "");
  EXPECT_TRUE(window.selected.empty());
}

}  // namespace
}  // namespace widgets
