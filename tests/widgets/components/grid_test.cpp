// The grid as the user works and sees it, on every backend: its own keys,
// the key path (a menu shortcut first, then the handler, which may cancel,
// then the grid), the mouse's selection and drag, the cell colours and grid
// lines, and the focus mark on the current cell.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/grid_form.h"
#include "driver.h"
#include "widgets/font.h"
#include "widgets/menu.h"

namespace widgets {
namespace {

using testing_support::Cell;
using testing_support::GridForm;

// ---- Keys ----

struct OwnKeyCase {
  const char* name;
  Cell start;
  // key is the key code as the grid's key handling receives it, and shift is the modifier set sent
  // along with it.
  Word key;
  TShiftState shift;
  Cell end;  // where the current cell ends; one select-cell event when it moved
};

class GridOwnKeys : public testing::TestWithParam<OwnKeyCase> {};

// Each case sends one key to a 17 by 9 grid and checks two things: where the current cell ends,
// and which select-cell events were recorded on the way.
TEST_P(GridOwnKeys, MoveAsTheGridsKeyTableSays) {
  const OwnKeyCase& c = GetParam();
  GridForm window(17, 9);  // data columns 1-16, data rows 1-8
  window.StartAt(c.start.first, c.start.second);
  testing_support::SendKey(*window.grid, c.key, c.shift);
  EXPECT_EQ(window.Current(), c.end);
  // A move yields exactly one event naming the new cell, e.g. Right from (3,4) expects {(4,4)}; no
  // move yields none, e.g. Right at column 16 stays at (16,4) with an empty list.
  const std::vector<Cell> expected =
      c.end == c.start ? std::vector<Cell>{} : std::vector<Cell>{c.end};
  EXPECT_EQ(window.selected, expected);
}

// Short names for the key codes used in the case table below.
constexpr Word kRight = KeyCode(VirtualKey::kRight);
constexpr Word kLeft = KeyCode(VirtualKey::kLeft);
constexpr Word kUp = KeyCode(VirtualKey::kUp);
constexpr Word kDown = KeyCode(VirtualKey::kDown);
constexpr Word kHome = KeyCode(VirtualKey::kHome);
constexpr Word kEnd = KeyCode(VirtualKey::kEnd);
constexpr Word kPageUp = KeyCode(VirtualKey::kPageUp);
constexpr Word kPageDown = KeyCode(VirtualKey::kPageDown);

// With columns 1-16 and rows 1-8 as data, the table expects the following: moves stop at the data
// edges rather than wrapping, Home and End reach the first and last data column, and Ctrl+Home and
// Ctrl+End reach the corners; PageUp and PageDown reach rows 1 and 8 because GridForm shows every
// row; Ctrl with Up or Down, Tab, and typed keys leave the cell where it is.
INSTANTIATE_TEST_SUITE_P(
    Table, GridOwnKeys,
    testing::Values(OwnKeyCase{"Right", {3, 4}, kRight, 0, {4, 4}},
                    OwnKeyCase{"Left", {3, 4}, kLeft, 0, {2, 4}},
                    OwnKeyCase{"Up", {3, 4}, kUp, 0, {3, 3}},
                    OwnKeyCase{"Down", {3, 4}, kDown, 0, {3, 5}},
                    OwnKeyCase{"ShiftRightMovesOneCell", {3, 4}, kRight, ssShift, {4, 4}},
                    OwnKeyCase{"ShiftDownMovesOneCell", {3, 4}, kDown, ssShift, {3, 5}},
                    OwnKeyCase{"LeftAtFirstColumn", {1, 4}, kLeft, 0, {1, 4}},
                    OwnKeyCase{"RightAtLastColumn", {16, 4}, kRight, 0, {16, 4}},
                    OwnKeyCase{"ShiftRightAtLastColumn", {16, 4}, kRight, ssShift, {16, 4}},
                    OwnKeyCase{"CtrlRightAtLastColumn", {16, 4}, kRight, ssCtrl, {16, 4}},
                    OwnKeyCase{"AltRightAtLastColumn", {16, 4}, kRight, ssAlt, {16, 4}},
                    OwnKeyCase{"UpAtFirstRow", {5, 1}, kUp, 0, {5, 1}},
                    OwnKeyCase{"DownAtLastRow", {5, 8}, kDown, 0, {5, 8}},
                    OwnKeyCase{"Home", {5, 3}, kHome, 0, {1, 3}},
                    OwnKeyCase{"End", {5, 3}, kEnd, 0, {16, 3}},
                    OwnKeyCase{"CtrlHome", {5, 3}, kHome, ssCtrl, {1, 1}},
                    OwnKeyCase{"CtrlEnd", {5, 3}, kEnd, ssCtrl, {16, 8}},
                    OwnKeyCase{"PageUp", {5, 3}, kPageUp, 0, {5, 1}},
                    OwnKeyCase{"PageDown", {5, 3}, kPageDown, 0, {5, 8}},
                    OwnKeyCase{"CtrlPageUp", {5, 3}, kPageUp, ssCtrl, {5, 1}},
                    OwnKeyCase{"CtrlPageDown", {5, 3}, kPageDown, ssCtrl, {5, 8}},
                    OwnKeyCase{"CtrlLeft", {5, 3}, kLeft, ssCtrl, {1, 3}},
                    OwnKeyCase{"CtrlRight", {5, 3}, kRight, ssCtrl, {16, 3}},
                    OwnKeyCase{"CtrlUpOnlyScrolls", {5, 3}, kUp, ssCtrl, {5, 3}},
                    OwnKeyCase{"CtrlDownOnlyScrolls", {5, 3}, kDown, ssCtrl, {5, 3}},
                    OwnKeyCase{"HomeWhereItLeads", {1, 3}, kHome, 0, {1, 3}},
                    OwnKeyCase{"TabMovesNothing", {5, 3}, KeyCode(VirtualKey::kTab), 0, {5, 3}},
                    OwnKeyCase{"F2EditsNothing", {5, 3}, 0x71, 0, {5, 3}},
                    OwnKeyCase{"TypedLetterEditsNothing", {5, 3}, 'A', 0, {5, 3}}),
    [](const auto& info) { return info.param.name; });

// The shortcut test uses this so that key-downs in this range, which a send with Ctrl may also
// deliver, are not counted as the End key reaching the handler.
bool IsModifierKey(Word key) { return key >= 0x10 && key <= 0x12; }

// The handler moves the cell itself and zeroes the key, so the grid must skip its own Right move;
// each SetRow and SetCol fires its own select-cell event, giving (16,4) and then (1,4).
TEST(GridKeyPath, HandlerSettingTheKeyToZeroCancelsTheGridsOwnMove) {
  GridForm window;
  window.StartAt(16, 3);
  // A wrap as the program's handler makes it: two assignments, then Key := 0.
  window.grid->OnKeyDown = [&](Word& key, TShiftState) {
    if (key != VirtualKey::kRight) return;
    // If the key were left as Right, the grid would act on it after the handler returns and move
    // on from (1,4) to (2,4).
    key = 0;
    window.grid->SetRow(window.grid->Row() + 1);
    window.grid->SetCol(1);
  };
  testing_support::SendKey(*window.grid, kRight);
  EXPECT_EQ(window.selected, (std::vector<Cell>{{16, 4}, {1, 4}}));
  EXPECT_EQ(window.Current(), Cell(1, 4));
}

// The grid reads the key through the reference after the handler returns, so a handler that
// rewrites Right as Left moves the cell from (5,3) to (4,3).
TEST(GridKeyPath, TheGridActsOnTheKeyAsTheHandlerLeftIt) {
  GridForm window;
  window.StartAt(5, 3);
  window.grid->OnKeyDown = [](Word& key, TShiftState) { key = kLeft; };
  testing_support::SendKey(*window.grid, kRight);
  EXPECT_EQ(window.Current(), Cell(4, 3));
}

// With the popup menu attached to the grid, End matches the item's shortcut: the item is clicked
// and the key goes no further, so neither OnKeyDown nor the grid's own End, which would reach
// (16,3), sees it.
TEST(GridKeyPath, AMenuShortcutTakesTheKeyBeforeTheHandlerAndTheGrid) {
  GridForm window;
  window.StartAt(5, 3);
  TPopupMenu menu;
  int clicks = 0;
  TMenuItem* item = menu.Items().Add(std::make_unique<TMenuItem>("EndCmd", "&End", kEnd));
  item->OnClick = [&](TMenuItem&) { ++clicks; };
  window.grid->SetPopupMenu(&menu);
  int keyDowns = 0;
  window.grid->OnKeyDown = [&](Word& key, TShiftState) {
    if (!IsModifierKey(key)) ++keyDowns;
  };

  testing_support::SendKey(*window.grid, kEnd);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(keyDowns, 0);
  EXPECT_EQ(window.Current(), Cell(5, 3));

  // With Ctrl the key is not the shortcut and reaches the handler and grid.
  testing_support::SendKey(*window.grid, kEnd, ssCtrl);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(keyDowns, 1);
  // Ctrl+End is the grid's own jump to the last data cell, which is (16,8) in the default 17 by 9
  // grid.
  EXPECT_EQ(window.Current(), Cell(16, 8));
}

// ---- The mouse ----

struct MouseDown {
  TMouseButton button;
  TShiftState shift;
  int x, y;
  // Defaulted equality lets a whole recorded press be compared at once.
  bool operator==(const MouseDown&) const = default;
};

// Starts each test at (2,3) and records every mouse-down, together with how many select-cell
// events existed when it fired, so tests can check the order of the two events.
class GridMouse : public testing::Test {
 protected:
  void SetUp() override {
    window_.StartAt(2, 3);
    window_.grid->OnMouseDown = [this](TMouseButton button, TShiftState shift, int x, int y) {
      mouseDowns_.push_back({button, shift, x, y});
      eventsAtMouseDown_ = window_.selected.size();
    };
  }

  // Press, Release and DragTo act at a cell's centre in grid client coordinates; the button
  // defaults to left with no modifiers.
  void Press(Cell cell, TMouseButton button = TMouseButton::mbLeft, TShiftState shift = 0) {
    testing_support::Press(*window_.grid, button, window_.CentreOf(cell), shift);
  }
  void Release(Cell cell, TMouseButton button = TMouseButton::mbLeft) {
    testing_support::Release(*window_.grid, button, window_.CentreOf(cell));
  }
  // The true flag moves the pointer with the button held, which turns the move into a drag; the
  // no-button test passes false instead.
  void DragTo(Cell cell) {
    testing_support::MoveMouse(*window_.grid, window_.CentreOf(cell), true);
  }

  GridForm window_;
  std::vector<MouseDown> mouseDowns_;
  std::size_t eventsAtMouseDown_ = 0;
};

// Every press is released again: a toolkit may keep the held buttons across
// tests.
TEST_F(GridMouse, LeftPressOnADataCellSelectsIt) {
  Press({7, 5});
  Release({7, 5});
  EXPECT_EQ(window_.selected, (std::vector<Cell>{{7, 5}}));
  EXPECT_EQ(window_.Current(), Cell(7, 5));
}

// Pressing the current cell still fires select-cell, so the list holds (2,3) even though the cell
// did not move.
TEST_F(GridMouse, LeftPressOnTheCurrentCellSelectsItAgain) {
  Press({2, 3});
  Release({2, 3});
  EXPECT_EQ(window_.selected, (std::vector<Cell>{{2, 3}}));
}

// Row 0, column 0 and the corner are fixed cells: pressing them neither moves the cell from (2,3)
// nor fires an event.
TEST_F(GridMouse, LeftPressOnAHeaderOrTheCornerSelectsNothing) {
  Press({0, 4});
  Release({0, 4});
  Press({6, 0});
  Release({6, 0});
  Press({0, 0});
  Release({0, 0});
  EXPECT_TRUE(window_.selected.empty());
  EXPECT_EQ(window_.Current(), Cell(2, 3));
}

// Moving onto (3,2) a second time adds no event, and passing the header column adds none either,
// so the list holds the pressed cell plus each new data cell reached.
TEST_F(GridMouse, LeftDragSelectsEachFurtherDataCellItPasses) {
  Press({2, 2});
  DragTo({3, 2});
  DragTo({3, 2});
  DragTo({0, 2});  // a header: nothing
  DragTo({4, 3});
  Release({4, 3});
  EXPECT_EQ(window_.selected, (std::vector<Cell>{{2, 2}, {3, 2}, {4, 3}}));
  EXPECT_EQ(window_.Current(), Cell(4, 3));
}

// Releasing over the header column keeps the last data cell the drag passed, (3,3), as the current
// cell.
TEST_F(GridMouse, ADragEndingOverAHeaderKeepsTheLastDataCell) {
  Press({2, 2});
  DragTo({3, 3});
  DragTo({0, 3});
  Release({0, 3});
  EXPECT_EQ(window_.selected, (std::vector<Cell>{{2, 2}, {3, 3}}));
  EXPECT_EQ(window_.Current(), Cell(3, 3));
}

// A drag that begins on a fixed cell never starts selecting, even after it crosses data cells.
TEST_F(GridMouse, ADragStartedOnAHeaderSelectsNothing) {
  Press({0, 2});
  DragTo({3, 2});
  Release({3, 2});
  EXPECT_TRUE(window_.selected.empty());
  EXPECT_EQ(window_.Current(), Cell(2, 3));
}

// After the release, a move to (6,6) without the button leaves the list with only the press event.
TEST_F(GridMouse, AMoveWithoutTheButtonSelectsNothing) {
  Press({4, 4});
  Release({4, 4});
  testing_support::MoveMouse(*window_.grid, window_.CentreOf(6, 6), false);
  EXPECT_EQ(window_.selected, (std::vector<Cell>{{4, 4}}));
  EXPECT_EQ(window_.Current(), Cell(4, 4));
}

TEST_F(GridMouse, TheSecondPressOfADoubleClickMovesNothingButIsHeard) {
  Press({5, 5});
  Release({5, 5});
  window_.selected.clear();
  testing_support::DoubleClick(*window_.grid, window_.CentreOf(6, 6));
  EXPECT_TRUE(window_.selected.empty());
  EXPECT_EQ(window_.Current(), Cell(5, 5));
  // The two recorded presses are the plain one at (5,5) and the one DoubleClick delivers at (6,6);
  // that double-click press reaches OnMouseDown but neither moves the cell nor fires select-cell.
  ASSERT_EQ(mouseDowns_.size(), 2u);
  // Only the second press says it completes a double-click.
  EXPECT_EQ(mouseDowns_[0].shift & ssDouble, 0u);
  EXPECT_NE(mouseDowns_[1].shift & ssDouble, 0u);
}

// The event must carry the held Shift plus ssLeft for the pressed button, and the cell centre in
// grid client coordinates; eventsAtMouseDown_ equal to 1 shows the select-cell event for (7,5) was
// recorded before OnMouseDown ran.
TEST_F(GridMouse, MouseDownFollowsTheGridsOwnSelectionInClientCoordinates) {
  Press({7, 5}, TMouseButton::mbLeft, ssShift);
  Release({7, 5});
  const TPoint centre = window_.CentreOf(7, 5);
  ASSERT_EQ(mouseDowns_.size(), 1u);
  EXPECT_EQ(mouseDowns_[0],
            (MouseDown{TMouseButton::mbLeft, ssShift | ssLeft, centre.X, centre.Y}));
  EXPECT_EQ(eventsAtMouseDown_, 1u) << "the select-cell event comes first";
}

// Right and middle presses still reach OnMouseDown but fire no select-cell event; the right press
// reports ssRight as its only shift state.
TEST_F(GridMouse, RightAndMiddlePressesSelectNothingThemselves) {
  Press({7, 5}, TMouseButton::mbRight);
  Release({7, 5}, TMouseButton::mbRight);  // no popup menu set: nothing opens
  Press({8, 6}, TMouseButton::mbMiddle);
  Release({8, 6}, TMouseButton::mbMiddle);
  EXPECT_TRUE(window_.selected.empty());
  ASSERT_EQ(mouseDowns_.size(), 2u);
  EXPECT_EQ(mouseDowns_[0].button, TMouseButton::mbRight);
  EXPECT_EQ(mouseDowns_[0].shift, ssRight);
  EXPECT_EQ(mouseDowns_[1].button, TMouseButton::mbMiddle);
}

// ---- What the grid shows ----

class GridPaint : public testing::Test {
 protected:
  // Distinct data and fixed colours let a sampled pixel show which kind of cell it belongs to; the
  // current cell is (2,2).
  void SetUp() override {
    window_.grid->SetColor(platform::clAqua);
    window_.grid->SetFixedColor(platform::clYellow);
    window_.StartAt(2, 2);
  }

  // A pixel of a cell, `dx`/`dy` from its top-left corner.
  static platform::TColor Pixel(const testing_support::Picture& picture, const TRect& cell, int dx,
                                int dy) {
    return picture.At({cell.Left + dx, cell.Top + dy});
  }
  // Samples the middle of the cell, away from the focus mark around its edge and from the grid
  // lines.
  platform::TColor Centre(const testing_support::Picture& picture, Cell cell) const {
    return Pixel(picture, window_.grid->CellRect(cell.first, cell.second), GridForm::kColWidth / 2,
                 GridForm::kRowHeight / 2);
  }
  // Whether any pixel of the cell's edge differs from `fill`: a mark drawn
  // around it.
  bool EdgeMarked(Cell cell, platform::TColor fill) {
    // Scans the cell's top and bottom rows and its left and right columns; because Right and
    // Bottom are exclusive, the last pixels inside are Right - 1 and Bottom - 1, and any pixel
    // that differs from fill counts as a mark.
    const testing_support::Picture picture = testing_support::Grab(*window_.grid);
    const TRect rect = window_.grid->CellRect(cell.first, cell.second);
    for (int x = rect.Left; x < rect.Right; ++x) {
      if (picture.At({x, rect.Top}) != fill || picture.At({x, rect.Bottom - 1}) != fill)
        return true;
    }
    for (int y = rect.Top; y < rect.Bottom; ++y) {
      if (picture.At({rect.Left, y}) != fill || picture.At({rect.Right - 1, y}) != fill)
        return true;
    }
    return false;
  }

  // Five columns by four rows, so the data cells are columns 1-4 and rows 1-3.
  GridForm window_{5, 4};
};

TEST_F(GridPaint, CellsShowTheirColours) {
  const testing_support::Picture picture = testing_support::Grab(*window_.grid);
  // The current cell is filled with the highlight colour instead of the grid's aqua.
  EXPECT_EQ(Centre(picture, {2, 2}), ColorToRGB(platform::clHighlight)) << "current cell";
  EXPECT_EQ(Centre(picture, {3, 3}), platform::clAqua) << "data cell";
  EXPECT_EQ(Centre(picture, {3, 0}), platform::clYellow) << "header row";
  EXPECT_EQ(Centre(picture, {0, 3}), platform::clYellow) << "header column";
  EXPECT_EQ(Centre(picture, {0, 0}), platform::clYellow) << "corner";
}

// Because CellRect's Right and Bottom are exclusive, an offset of w or h lands on the first pixel
// past the cell, which is the grid line beside it or below it.
TEST_F(GridPaint, GridLinesAreBlackBetweenHeadersAndSilverBetweenDataCells) {
  const int w = GridForm::kColWidth;
  const int h = GridForm::kRowHeight;
  const TRect data = window_.grid->CellRect(3, 3);
  const TRect header = window_.grid->CellRect(3, 0);
  const TRect rowHeader = window_.grid->CellRect(0, 2);
  testing_support::Picture picture = testing_support::Grab(*window_.grid);
  EXPECT_EQ(Pixel(picture, data, w, h / 2), platform::clSilver) << "right of a data cell";
  EXPECT_EQ(Pixel(picture, data, w / 2, h), platform::clSilver) << "below a data cell";
  EXPECT_EQ(Pixel(picture, header, w, h / 2), platform::clBlack) << "between header cells";
  EXPECT_EQ(Pixel(picture, rowHeader, w / 2, h), platform::clBlack) << "below a header cell";
  EXPECT_EQ(Pixel(picture, rowHeader, w, h / 2), platform::clBlack) << "after the header column";

  // On silver data cells the line between them turns gray, since a silver line would match the
  // fill.
  window_.grid->SetColor(platform::clSilver);
  picture = testing_support::Grab(*window_.grid);
  EXPECT_EQ(Pixel(picture, data, w, h / 2), platform::clGray) << "on silver cells";
}

// The current cell keeps its focus mark once the grid has had the focus,
// also while another window or control has it: the user still sees which
// cell the keys and the menu act on.
TEST_F(GridPaint, TheFocusMarkStaysWhenTheFocusLeaves) {
  // Activate gives the form, and with it the grid, the focus; the mark is looked for against the
  // current cell's highlight fill.
  const platform::TColor highlight = ColorToRGB(platform::clHighlight);
  testing_support::Activate(window_.form);
  ASSERT_TRUE(testing_support::HasFocus(*window_.grid));
  EXPECT_TRUE(EdgeMarked({2, 2}, highlight)) << "focused";
  EXPECT_FALSE(EdgeMarked({3, 3}, platform::clAqua)) << "another cell has no mark";

  // The mark must still be there after the focus has moved elsewhere and the resulting events have
  // been processed.
  testing_support::TakeFocusAway(*window_.grid);
  testing_support::ProcessEvents();
  ASSERT_FALSE(testing_support::HasFocus(*window_.grid));
  EXPECT_TRUE(EdgeMarked({2, 2}, highlight)) << "focus gone again";

  testing_support::SendKey(*window_.grid, kRight);  // the mark moves with the cell
  EXPECT_TRUE(EdgeMarked({3, 2}, highlight));
  // The old cell, now a plain data cell, must show no mark, so the move must also have repainted
  // it.
  EXPECT_FALSE(EdgeMarked({2, 2}, platform::clAqua));
}

}  // namespace
}  // namespace widgets
