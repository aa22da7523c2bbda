// The mouse on the grid with Qt: the right button's release opens the popup
// menu at the mouse, and the hint shows while the mouse rests. Selection,
// dragging and the mouse-down handler on every backend:
// components/grid_test.cpp.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <optional>

#include "grid_window.h"
#include "support/open_watcher.h"
#include "widgets/menu.h"

namespace widgets {
namespace {

using testing_support::Cell;
using testing_support::GridWindow;

class GridMouse : public testing::Test {
 protected:
  void SetUp() override { window_.StartAt(2, 3); }

  void Press(Cell cell, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mousePress(&window_.gridWidget, button, modifiers,
                      window_.CentreOf(cell.first, cell.second));
  }
  void Release(Cell cell, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(&window_.gridWidget, button, Qt::NoModifier,
                        window_.CentreOf(cell.first, cell.second));
  }

  GridWindow window_;
};

TEST_F(GridMouse, RightReleaseOpensThePopupAtTheMouseAfterThePressWasHandled) {
  TPopupMenu menu;
  menu.Items().Add(std::make_unique<TMenuItem>("HexCmd", "&Hex"));
  window_.grid->SetPopupMenu(&menu);
  // The program's right-button handler selects the cell under the mouse.
  window_.grid->OnMouseDown = [this](TMouseButton button, TShiftState, int x, int y) {
    int col, row;
    window_.grid->MouseToCell(x, y, col, row);
    if (button != TMouseButton::mbRight || col < 1 || row < 1) return;
    window_.grid->SetCol(col);
    window_.grid->SetRow(row);
  };
  window_.form.Show();

  std::optional<QPoint> openedAt;
  std::optional<Cell> currentWhenOpen;
  const auto watcher = testing_support::WhenPopupOpens([&](QWidget& popup) {
    openedAt = popup.pos();
    currentWhenOpen = window_.Current();
    popup.close();
  });
  Press({7, 5}, Qt::RightButton);
  EXPECT_FALSE(openedAt.has_value()) << "the press alone opens nothing";
  Release({7, 5}, Qt::RightButton);
  EXPECT_EQ(openedAt, window_.gridWidget.mapToGlobal(window_.CentreOf(7, 5)));
  EXPECT_EQ(currentWhenOpen, Cell(7, 5));
  EXPECT_EQ(window_.selected, (std::vector<Cell>{{7, 3}, {7, 5}}));
}

// The mouse resting over the grid shows its hint, both lines, and the hint
// can be taken away.
TEST_F(GridMouse, TheHintShowsAsATooltipWhileTheMouseRests) {
  window_.form.Show();
  const auto rest = [this] {
    const QPoint at = window_.CentreOf(5, 2);
    QHelpEvent help(QEvent::ToolTip, at, window_.gridWidget.mapToGlobal(at));
    QApplication::sendEvent(&window_.gridWidget, &help);
  };
  window_.grid->SetHint("Right click: the menu\nCtrl+T: go to a code");
  EXPECT_EQ(window_.grid->Hint(), "Right click: the menu\nCtrl+T: go to a code");
  rest();
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
  EXPECT_EQ(QToolTip::text(), "Right click: the menu\nCtrl+T: go to a code");
  QToolTip::hideText();
  // Only the eyes get it: a screen reader would read a description at every
  // announcement of the grid, between the moves it speaks.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window_.gridWidget);
  ASSERT_NE(accessible, nullptr);
  EXPECT_FALSE(accessible->text(QAccessible::Description).contains("Ctrl+T"));

  window_.grid->SetHint("");
  rest();
  QApplication::processEvents();
  EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace
}  // namespace widgets
