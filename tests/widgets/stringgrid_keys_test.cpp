// Keys pressed on the grid, as Qt delivers them: the virtual key and shift
// state the handler hears, an error in the handler, Tab kept by the grid,
// and the menu key. The key table and the key path on every backend:
// components/grid_test.cpp.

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

const Qt::KeyboardModifiers kNone = Qt::NoModifier;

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
