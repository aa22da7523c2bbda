// Moving the selection: arrow keys that wrap around the chart in the
// direction the codes run, the grid's own keys, the right button that
// selects before the menu opens, and the keys that open the menu.

#include <QMenu>
#include <QScreen>

#include <string>
#include <vector>

#include "main_window_fixture.h"

namespace charthos_test {
namespace {

using namespace std::string_literals;
using NavigationTest = MainWindowTest;

// One key press from a known cell: the layout chosen by vertical and eightBits, the cell selected
// first, the key and modifiers sent, and the select-cell events, final cell and hex caption
// expected afterwards. Cells are (column, row) with column 0 and row 0 as headers, so codes start
// at (1, 1); the 7-bit horizontal chart has 8 code rows, the 8-bit one 16.
struct KeyCase {
  const char* name;
  bool vertical;
  bool eightBits;
  Cell start;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  std::vector<Cell> events;  // select-cell events, in order
  Cell end;
  const char* publishedHex;  // the code the captions tell at the end
};

// Combines the window fixture with a KeyCase parameter, so each case starts from an empty
// temporary folder.
class KeyMoveTest : public MainWindowTest, public ::testing::WithParamInterface<KeyCase> {};

// The layout is written before Start so it is read at creation, and Select runs before
// RecordSelectCells so only the events caused by the key press are recorded.
TEST_P(KeyMoveTest, MovesAndPublishes) {
  const KeyCase& c = GetParam();
  // For example vertical true and eightBits false write "[MainWindow]\nVertical=1\n8bits=0\n".
  WriteSettings("[MainWindow]\nVertical="s + (c.vertical ? "1" : "0") +
                "\n8bits=" + (c.eightBits ? "1" : "0") + "\n");
  Start();
  Select(c.start.first, c.start.second);
  RecordSelectCells();

  Key(c.key, c.modifiers);

  EXPECT_EQ(selectCells, c.events);
  EXPECT_EQ(Cell(grid().Col(), grid().Row()), c.end);
  // In the horizontal chart the code is (row - 1) * 16 + (col - 1), so (16, 3) gives 47, caption
  // 2F; in the vertical chart column and row swap roles, so (3, 16) gives 2F as well and (4, 1)
  // gives 30.
  EXPECT_EQ(window().HexCmd->Caption(), "&H) "s + c.publishedHex);
}

// Named so each case line stays short.
const Qt::KeyboardModifiers kNone = Qt::NoModifier;

// A wrapping move records two events: first the step along the other axis, then the jump to the
// far end of the line, e.g. Right at (16, 3) asks for (16, 4) then (1, 4), landing on 0x30, the
// code after 0x2F. After the last code the row returns to 1: from (16, 8) in the 7-bit chart and
// from (16, 16) in the 8-bit one; Left at (1, 1) goes the other way to 7F or FF.
INSTANTIATE_TEST_SUITE_P(Wraps, KeyMoveTest,
                         ::testing::Values(KeyCase{"RightAtRowEndGoesToNextRow",
                                                   false,
                                                   false,
                                                   {16, 3},
                                                   Qt::Key_Right,
                                                   kNone,
                                                   {{16, 4}, {1, 4}},
                                                   {1, 4},
                                                   "30"},
                                           KeyCase{"RightAtLastCodeGoesToFirst",
                                                   false,
                                                   false,
                                                   {16, 8},
                                                   Qt::Key_Right,
                                                   kNone,
                                                   {{16, 1}, {1, 1}},
                                                   {1, 1},
                                                   "00"},
                                           KeyCase{"RightAtLastCodeGoesToFirst8Bit",
                                                   false,
                                                   true,
                                                   {16, 16},
                                                   Qt::Key_Right,
                                                   kNone,
                                                   {{16, 1}, {1, 1}},
                                                   {1, 1},
                                                   "00"},
                                           KeyCase{"LeftAtFirstCodeGoesToLast",
                                                   false,
                                                   false,
                                                   {1, 1},
                                                   Qt::Key_Left,
                                                   kNone,
                                                   {{1, 8}, {16, 8}},
                                                   {16, 8},
                                                   "7F"},
                                           KeyCase{"LeftAtFirstCodeGoesToLast8Bit",
                                                   false,
                                                   true,
                                                   {1, 1},
                                                   Qt::Key_Left,
                                                   kNone,
                                                   {{1, 16}, {16, 16}},
                                                   {16, 16},
                                                   "FF"},
                                           KeyCase{"LeftAtRowStartGoesToPreviousRow",
                                                   false,
                                                   false,
                                                   {1, 4},
                                                   Qt::Key_Left,
                                                   kNone,
                                                   {{1, 3}, {16, 3}},
                                                   {16, 3},
                                                   "2F"},
                                           KeyCase{"VerticalDownAtColumnEndGoesToNextColumn",
                                                   true,
                                                   false,
                                                   {3, 16},
                                                   Qt::Key_Down,
                                                   kNone,
                                                   {{4, 16}, {4, 1}},
                                                   {4, 1},
                                                   "30"},
                                           KeyCase{"VerticalDownAtLastCodeGoesToFirst",
                                                   true,
                                                   false,
                                                   {8, 16},
                                                   Qt::Key_Down,
                                                   kNone,
                                                   {{1, 16}, {1, 1}},
                                                   {1, 1},
                                                   "00"},
                                           KeyCase{"VerticalUpAtFirstCodeGoesToLast",
                                                   true,
                                                   false,
                                                   {1, 1},
                                                   Qt::Key_Up,
                                                   kNone,
                                                   {{8, 1}, {8, 16}},
                                                   {8, 16},
                                                   "7F"}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                           // The case name becomes the test name's suffix, so names must be unique
                           // within the suite and use only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

// Keys that meet the chart's edge across the direction codes run, and a modified Right at a row
// end, neither wrap nor move: no event is recorded and the caption keeps the start cell's code,
// e.g. (16, 3) still reads 2F and vertical (8, 5) reads 74, that is 7 * 16 + 4.
INSTANTIATE_TEST_SUITE_P(
    NoWrap, KeyMoveTest,
    ::testing::Values(
        KeyCase{"UpAtTopRow", false, false, {5, 1}, Qt::Key_Up, kNone, {}, {5, 1}, "04"},
        KeyCase{"DownAtBottomRow", false, false, {5, 8}, Qt::Key_Down, kNone, {}, {5, 8}, "74"},
        KeyCase{"VerticalRightAtLastColumn",
                true,
                false,
                {8, 5},
                Qt::Key_Right,
                kNone,
                {},
                {8, 5},
                "74"},
        KeyCase{"ShiftRightAtRowEnd",
                false,
                false,
                {16, 3},
                Qt::Key_Right,
                Qt::ShiftModifier,
                {},
                {16, 3},
                "2F"},
        KeyCase{"CtrlRightAtRowEnd",
                false,
                false,
                {16, 3},
                Qt::Key_Right,
                Qt::ControlModifier,
                {},
                {16, 3},
                "2F"},
        KeyCase{"AltRightAtRowEnd",
                false,
                false,
                {16, 3},
                Qt::Key_Right,
                Qt::AltModifier,
                {},
                {16, 3},
                "2F"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Keys the window leaves to the grid move one step, one event each.
INSTANTIATE_TEST_SUITE_P(
    GridOwnKeys, KeyMoveTest,
    ::testing::Values(
        KeyCase{
            "RightInsideARow", false, false, {5, 3}, Qt::Key_Right, kNone, {{6, 3}}, {6, 3}, "25"},
        KeyCase{
            "DownInsideAColumn", false, false, {5, 3}, Qt::Key_Down, kNone, {{5, 4}}, {5, 4}, "34"},
        KeyCase{"ShiftLeftMovesOneCell",
                false,
                false,
                {5, 3},
                Qt::Key_Left,
                Qt::ShiftModifier,
                {{4, 3}},
                {4, 3},
                "23"},
        KeyCase{"HomeGoesToFirstColumn",
                false,
                false,
                {5, 3},
                Qt::Key_Home,
                kNone,
                {{1, 3}},
                {1, 3},
                "20"},
        KeyCase{"CtrlEndGoesToLastCell",
                false,
                false,
                {5, 3},
                Qt::Key_End,
                Qt::ControlModifier,
                {{16, 8}},
                {16, 8},
                "7F"},
        KeyCase{"PageDownGoesToLastRow",
                false,
                false,
                {5, 3},
                Qt::Key_PageDown,
                kNone,
                {{5, 8}},
                {5, 8},
                "74"},
        KeyCase{"VerticalRightInsideMovesAColumn",
                true,
                false,
                {2, 3},
                Qt::Key_Right,
                kNone,
                {{3, 3}},
                {3, 3},
                "22"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Letters, F2, Tab and Return neither move the selection nor change a cell; (5, 3) holds code
// 0x24, shown as "$".
TEST_F(NavigationTest, TypedCharactersAndF2EditNothing) {
  Start();
  Select(5, 3);
  RecordSelectCells();
  for (Qt::Key key : {Qt::Key_A, Qt::Key_F2, Qt::Key_Tab, Qt::Key_Return}) Key(key);
  EXPECT_TRUE(selectCells.empty());
  EXPECT_EQ(grid().Cells(5, 3), "$");
}

// The right button selects the cell under the mouse, column first, and the
// menu then opens at the mouse telling that cell's code.
TEST_F(NavigationTest, RightPressSelectsColumnThenRowBeforeTheMenuOpens) {
  // (7, 3) is made current first, so the right press at (2, 5) differs in both column and row.
  Start();
  Select(7, 3);
  RecordSelectCells();
  QString hexCaption;
  QPoint menuAt;
  // Taken in grid coordinates before the press, then mapped to the screen to compare with the
  // menu's position.
  const QPoint press = CellCenter(2, 5);

  WithPopup([&] { Click(2, 5, Qt::RightButton); },
            [&](QMenu& menu) {
              // The menu's first item carries the hex caption of the cell the press selected.
              hexCaption = menu.actions().at(0)->text();
              menuAt = menu.pos();
            });

  // The column moves first within the current row, (7, 3) to (2, 3), then the row, so two events;
  // (2, 5) is code 4 * 16 + 1 = 0x41.
  EXPECT_EQ(selectCells, (std::vector<Cell>{{2, 3}, {2, 5}}));
  EXPECT_TRUE(hexCaption.startsWith("&H) 41")) << hexCaption.toStdString();
  // The menu's top-left lands exactly on the pressed point.
  EXPECT_EQ(menuAt, GridWidget().mapToGlobal(press));
}

// Same column as the current cell, so the column step is skipped and only one event is recorded.
TEST_F(NavigationTest, RightPressInTheCurrentColumnMovesOnlyTheRow) {
  Start();
  Select(7, 3);
  RecordSelectCells();
  WithPopup([&] { Click(7, 6, Qt::RightButton); }, [](QMenu&) {});
  EXPECT_EQ(selectCells, (std::vector<Cell>{{7, 6}}));
}

TEST_F(NavigationTest, RightPressOnTheCurrentCellOrAHeaderSelectsNothing) {
  Start();
  Select(4, 4);
  RecordSelectCells();
  // Each click opens and closes its own menu; neither the current cell nor any header moves the
  // selection, so every menu still tells 0x33, the code of (4, 4).
  for (Cell cell : {Cell{4, 4}, Cell{0, 6}, Cell{6, 0}, Cell{0, 0}}) {
    QString hexCaption;
    WithPopup([&] { Click(cell.first, cell.second, Qt::RightButton); },
              [&](QMenu& menu) { hexCaption = menu.actions().at(0)->text(); });
    EXPECT_TRUE(hexCaption.startsWith("&H) 33")) << hexCaption.toStdString();
  }
  EXPECT_TRUE(selectCells.empty());
  EXPECT_EQ(Cell(grid().Col(), grid().Row()), Cell(4, 4));
}

// Shift+F10 and the menu key open the menu at the current cell, beside it
// and never over the cell it describes, wherever the mouse is.
TEST_F(NavigationTest, ShiftF10AndTheMenuKeyOpenTheMenuBesideTheCurrentCell) {
  // The 8-bit layout makes (16, 16) a real cell, the bottom-right corner nearest the screen's
  // edges.
  WriteSettings("[MainWindow]\n8bits=1\n");
  Start();
  // First, middle and last cells, so the menu is placed from different parts of the screen.
  for (const Cell& cell : {Cell(1, 1), Cell(9, 8), Cell(16, 16)}) {
    Select(cell.first, cell.second);
    const widgets::TRect rect = grid().CurrentCellOnScreen();
    const QRect onScreen(QPoint(rect.Left, rect.Top), QSize(rect.Width(), rect.Height()));
    // The grid's screen rectangle for the current cell must be centred where CellCenter maps to,
    // so the placement checks below use the same cell the keys refer to.
    ASSERT_EQ(onScreen.center(), GridWidget().mapToGlobal(CellCenter(cell.first, cell.second)));
    // Both keys are tried on each cell, each opening and closing its own menu.
    for (auto [key, modifiers] : {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                  std::pair{Qt::Key_Menu, Qt::KeyboardModifiers(Qt::NoModifier)}}) {
      QRect menuAt;
      WithPopup([&] { Key(key, modifiers); }, [&](QMenu& menu) { menuAt = menu.geometry(); });
      EXPECT_FALSE(menuAt.intersects(onScreen)) << cell.first << "," << cell.second;
      // From the cell's left edge, or moved left as little as keeps it on the screen.
      const QRect area = GridWidget().screen()->availableGeometry();
      // The menu starts at the cell's left edge unless that would push it off the screen, in which
      // case its right edge sits on the available area's right edge.
      EXPECT_TRUE(menuAt.left() == onScreen.left() ||
                  (menuAt.left() < onScreen.left() && menuAt.right() == area.right()))
          << cell.first << "," << cell.second;
      // QRect's bottom() is top + height - 1, so the row right below the cell is bottom() + 1, and
      // the menu sits flush above when its bottom() + 1 equals the cell's top.
      EXPECT_TRUE(menuAt.top() == onScreen.bottom() + 1 || menuAt.bottom() + 1 == onScreen.top())
          << "right below or right above the cell";
    }
  }
}

// F10 alone and Ctrl+Shift+F10 must open no menu.
TEST_F(NavigationTest, F10AloneOrWithCtrlShiftOpensNothing) {
  Start();
  for (auto modifiers : {Qt::KeyboardModifiers(Qt::NoModifier),
                         Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
    // Any popup that does open is closed at once, so a failing case cannot block the loop.
    const auto watcher = testing_support::WhenPopupOpens([](QWidget& popup) { popup.close(); });
    Key(Qt::Key_F10, modifiers);  // a menu would open and be answered inside the key press
    QApplication::processEvents();
    // The modifiers are printed so a failure names the combination that opened a popup.
    EXPECT_FALSE(watcher->Seen()) << modifiers.toInt();
  }
}

}  // namespace
}  // namespace charthos_test
