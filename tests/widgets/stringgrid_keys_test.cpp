// Keys pressed on the grid: the popup menu's shortcuts first, then the
// key-down handler (which can cancel), then the grid's own moves, then the
// menu key.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <optional>
#include <stdexcept>

#include "grid_window.h"
#include "support/open_watcher.h"
#include "widgets/menu.h"

namespace widgets {
namespace {

using testing_support::Cell;
using testing_support::GridWindow;

struct OwnKeyCase {
  const char* name;
  Cell start;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  Cell end;  // where the current cell ends; one select-cell event when it moved
};

class GridOwnKeys : public testing::TestWithParam<OwnKeyCase> {};

TEST_P(GridOwnKeys, MoveAsTheGridsKeyTableSays) {
  const OwnKeyCase& c = GetParam();
  GridWindow window(17, 9);  // data columns 1-16, data rows 1-8
  window.StartAt(c.start.first, c.start.second);
  QTest::keyClick(&window.gridWidget, c.key, c.modifiers);
  EXPECT_EQ(window.Current(), c.end);
  const std::vector<Cell> expected =
      c.end == c.start ? std::vector<Cell>{} : std::vector<Cell>{c.end};
  EXPECT_EQ(window.selected, expected);
}

const Qt::KeyboardModifiers kNone = Qt::NoModifier;

INSTANTIATE_TEST_SUITE_P(
    Table, GridOwnKeys,
    testing::Values(
        OwnKeyCase{"Right", {3, 4}, Qt::Key_Right, kNone, {4, 4}},
        OwnKeyCase{"Left", {3, 4}, Qt::Key_Left, kNone, {2, 4}},
        OwnKeyCase{"Up", {3, 4}, Qt::Key_Up, kNone, {3, 3}},
        OwnKeyCase{"Down", {3, 4}, Qt::Key_Down, kNone, {3, 5}},
        OwnKeyCase{"ShiftRightMovesOneCell", {3, 4}, Qt::Key_Right, Qt::ShiftModifier, {4, 4}},
        OwnKeyCase{"ShiftDownMovesOneCell", {3, 4}, Qt::Key_Down, Qt::ShiftModifier, {3, 5}},
        OwnKeyCase{"LeftAtFirstColumn", {1, 4}, Qt::Key_Left, kNone, {1, 4}},
        OwnKeyCase{"RightAtLastColumn", {16, 4}, Qt::Key_Right, kNone, {16, 4}},
        OwnKeyCase{"ShiftRightAtLastColumn", {16, 4}, Qt::Key_Right, Qt::ShiftModifier, {16, 4}},
        OwnKeyCase{"CtrlRightAtLastColumn", {16, 4}, Qt::Key_Right, Qt::ControlModifier, {16, 4}},
        OwnKeyCase{"AltRightAtLastColumn", {16, 4}, Qt::Key_Right, Qt::AltModifier, {16, 4}},
        OwnKeyCase{"UpAtFirstRow", {5, 1}, Qt::Key_Up, kNone, {5, 1}},
        OwnKeyCase{"DownAtLastRow", {5, 8}, Qt::Key_Down, kNone, {5, 8}},
        OwnKeyCase{"Home", {5, 3}, Qt::Key_Home, kNone, {1, 3}},
        OwnKeyCase{"End", {5, 3}, Qt::Key_End, kNone, {16, 3}},
        OwnKeyCase{"CtrlHome", {5, 3}, Qt::Key_Home, Qt::ControlModifier, {1, 1}},
        OwnKeyCase{"CtrlEnd", {5, 3}, Qt::Key_End, Qt::ControlModifier, {16, 8}},
        OwnKeyCase{"PageUp", {5, 3}, Qt::Key_PageUp, kNone, {5, 1}},
        OwnKeyCase{"PageDown", {5, 3}, Qt::Key_PageDown, kNone, {5, 8}},
        OwnKeyCase{"CtrlPageUp", {5, 3}, Qt::Key_PageUp, Qt::ControlModifier, {5, 1}},
        OwnKeyCase{"CtrlPageDown", {5, 3}, Qt::Key_PageDown, Qt::ControlModifier, {5, 8}},
        OwnKeyCase{"CtrlLeft", {5, 3}, Qt::Key_Left, Qt::ControlModifier, {1, 3}},
        OwnKeyCase{"CtrlRight", {5, 3}, Qt::Key_Right, Qt::ControlModifier, {16, 3}},
        OwnKeyCase{"CtrlUpOnlyScrolls", {5, 3}, Qt::Key_Up, Qt::ControlModifier, {5, 3}},
        OwnKeyCase{"CtrlDownOnlyScrolls", {5, 3}, Qt::Key_Down, Qt::ControlModifier, {5, 3}},
        OwnKeyCase{"HomeWhereItLeads", {1, 3}, Qt::Key_Home, kNone, {1, 3}},
        OwnKeyCase{"TabMovesNothing", {5, 3}, Qt::Key_Tab, kNone, {5, 3}},
        OwnKeyCase{"F2EditsNothing", {5, 3}, Qt::Key_F2, kNone, {5, 3}},
        OwnKeyCase{"TypedLetterEditsNothing", {5, 3}, Qt::Key_A, kNone, {5, 3}}),
    [](const auto& info) { return info.param.name; });

struct KeyDownCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  Word vk;
  TShiftState shift;
};

class GridKeyDown : public testing::TestWithParam<KeyDownCase> {};

bool IsModifierKey(Word key) { return key >= 0x10 && key <= 0x12; }

// The modifier keys themselves arrive too (as VK_SHIFT, VK_CONTROL, VK_MENU);
// the cases look at the key pressed with them.
TEST_P(GridKeyDown, HandlerHearsTheVirtualKeyAndShiftState) {
  const KeyDownCase& c = GetParam();
  GridWindow window;
  std::vector<std::pair<Word, TShiftState>> heard;
  window.grid->OnKeyDown = [&](Word& key, TShiftState shift) {
    if (!IsModifierKey(key)) heard.emplace_back(key, shift);
    key = 0;  // keeps the menu key from opening a menu the test has not set
  };
  QTest::keyClick(&window.gridWidget, c.key, c.modifiers);
  EXPECT_EQ(heard, (std::vector<std::pair<Word, TShiftState>>{{c.vk, c.shift}}));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GridKeyDown,
    testing::Values(
        KeyDownCase{"Right", Qt::Key_Right, kNone, KeyCode(VirtualKey::kRight), 0},
        KeyDownCase{"ShiftF10", Qt::Key_F10, Qt::ShiftModifier, KeyCode(VirtualKey::kF10), ssShift},
        KeyDownCase{"CtrlShiftH", Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier, 'H',
                    ssCtrl | ssShift},
        KeyDownCase{"AltLeft", Qt::Key_Left, Qt::AltModifier, KeyCode(VirtualKey::kLeft), ssAlt},
        KeyDownCase{"MenuKey", Qt::Key_Menu, kNone, KeyCode(VirtualKey::kApps), 0},
        KeyDownCase{"Tab", Qt::Key_Tab, kNone, KeyCode(VirtualKey::kTab), 0},
        KeyDownCase{"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, KeyCode(VirtualKey::kTab),
                    ssShift},
        KeyDownCase{"Digit", Qt::Key_7, kNone, '7', 0}),
    [](const auto& info) { return info.param.name; });

TEST(GridKeyPath, HandlerSettingTheKeyToZeroCancelsTheGridsOwnMove) {
  GridWindow window;
  window.StartAt(16, 3);
  // A wrap as the program's handler makes it: two assignments, then Key := 0.
  window.grid->OnKeyDown = [&](Word& key, TShiftState) {
    if (key != VirtualKey::kRight) return;
    key = 0;
    window.grid->SetRow(window.grid->Row() + 1);
    window.grid->SetCol(1);
  };
  QTest::keyClick(&window.gridWidget, Qt::Key_Right);
  EXPECT_EQ(window.selected, (std::vector<Cell>{{16, 4}, {1, 4}}));
  EXPECT_EQ(window.Current(), Cell(1, 4));
}

TEST(GridKeyPath, TheGridActsOnTheKeyAsTheHandlerLeftIt) {
  GridWindow window;
  window.StartAt(5, 3);
  window.grid->OnKeyDown = [](Word& key, TShiftState) { key = KeyCode(VirtualKey::kLeft); };
  QTest::keyClick(&window.gridWidget, Qt::Key_Right);
  EXPECT_EQ(window.Current(), Cell(4, 3));
}

TEST(GridKeyPath, AMenuShortcutTakesTheKeyBeforeTheHandlerAndTheGrid) {
  GridWindow window;
  window.StartAt(5, 3);
  TPopupMenu menu;
  int clicks = 0;
  TMenuItem* item =
      menu.Items().Add(std::make_unique<TMenuItem>("EndCmd", "&End", KeyCode(VirtualKey::kEnd)));
  item->OnClick = [&](TMenuItem&) { ++clicks; };
  window.grid->SetPopupMenu(&menu);
  int keyDowns = 0;
  window.grid->OnKeyDown = [&](Word& key, TShiftState) {
    if (!IsModifierKey(key)) ++keyDowns;
  };

  QTest::keyClick(&window.gridWidget, Qt::Key_End);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(keyDowns, 0);
  EXPECT_EQ(window.Current(), Cell(5, 3));

  // With Ctrl the key is not the shortcut and reaches the handler and grid.
  QTest::keyClick(&window.gridWidget, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(keyDowns, 1);
  EXPECT_EQ(window.Current(), Cell(16, 8));
}

TEST(GridKeyPath, AnErrorInTheHandlerIsShownAndTheGridDoesNotMove) {
  GridWindow window;
  window.StartAt(5, 3);
  window.grid->OnKeyDown = [](Word&, TShiftState) { throw std::runtime_error("key"); };
  testing_support::ErrorBoxSeen box;
  const auto watcher = testing_support::AnswerErrorBox(box);
  QTest::keyClick(&window.gridWidget, Qt::Key_Right);
  EXPECT_EQ(box.text, "key.");
  EXPECT_EQ(window.Current(), Cell(5, 3));
}

TEST(GridKeyPath, TabStaysWithTheGrid) {
  GridWindow window;
  auto* other = new QLineEdit(&window.formWidget);
  other->setGeometry(0, 0, 10, 10);
  window.form.Show();
  QApplication::processEvents();  // the window's activation
  ASSERT_TRUE(window.gridWidget.hasFocus());
  QTest::keyClick(&window.gridWidget, Qt::Key_Tab);
  QTest::keyClick(&window.gridWidget, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(window.gridWidget.hasFocus());
}

class GridMenuKey : public testing::Test {
 protected:
  void SetUp() override {
    menu_.Items().Add(std::make_unique<TMenuItem>("HexCmd", "&Hex"));
    window_.grid->SetPopupMenu(&menu_);
    window_.form.SetLeft(40);
    window_.form.SetTop(30);
    window_.form.Show();
  }

  // Presses the key; returns where a popup opened, or nothing.
  std::optional<QPoint> PressAndSeePopup(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    std::optional<QPoint> openedAt;
    const auto watcher = testing_support::WhenPopupOpens([&](QWidget& popup) {
      openedAt = popup.pos();
      popup.close();
    });
    QTest::keyClick(&window_.gridWidget, key, modifiers);
    return openedAt;
  }

  GridWindow window_;
  TPopupMenu menu_;
};

// As a list opens its context menu at the focused item: below the current
// cell, from its left edge, clear of it.
TEST_F(GridMenuKey, OpensThePopupBelowTheCurrentCell) {
  window_.grid->SetCol(2);
  window_.grid->SetRow(3);
  const TRect cell = window_.grid->CellRect(2, 3);
  const TPoint bottomLeft = window_.grid->ClientToScreen(TPoint{cell.Left, cell.Bottom});
  EXPECT_EQ(PressAndSeePopup(Qt::Key_Menu, Qt::NoModifier), QPoint(bottomLeft.X, bottomLeft.Y));
}

TEST_F(GridMenuKey, WithAModifierOrCancelledByTheHandlerOpensNothing) {
  EXPECT_EQ(PressAndSeePopup(Qt::Key_Menu, Qt::ShiftModifier), std::nullopt);
  window_.grid->OnKeyDown = [](Word& key, TShiftState) { key = 0; };
  EXPECT_EQ(PressAndSeePopup(Qt::Key_Menu, Qt::NoModifier), std::nullopt);
}

}  // namespace
}  // namespace widgets
