// The mouse on the grid: the left button selects (even the current cell)
// and drags the selection, the program's mouse-down handler hears every
// press after the grid's own handling, and the right button's release opens
// the popup menu at the mouse.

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

struct MouseDown {
  TMouseButton button;
  TShiftState shift;
  int x, y;
  bool operator==(const MouseDown&) const = default;
};

class GridMouse : public testing::Test {
 protected:
  void SetUp() override {
    window_.StartAt(2, 3);
    window_.grid->OnMouseDown = [this](TMouseButton button, TShiftState shift, int x, int y) {
      mouseDowns_.push_back({button, shift, x, y});
      eventsAtMouseDown_ = window_.selected.size();
    };
  }

  void Press(Cell cell, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mousePress(&window_.gridWidget, button, modifiers,
                      window_.CentreOf(cell.first, cell.second));
  }
  void Release(Cell cell, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(&window_.gridWidget, button, Qt::NoModifier,
                        window_.CentreOf(cell.first, cell.second));
  }
  void DragTo(Cell cell) {
    QTest::mouseMove(&window_.gridWidget, window_.CentreOf(cell.first, cell.second));
  }

  GridWindow window_;
  std::vector<MouseDown> mouseDowns_;
  std::size_t eventsAtMouseDown_ = 0;
};

// Every press is released again: QTest keeps the held buttons across tests.
TEST_F(GridMouse, LeftPressOnADataCellSelectsIt) {
  Press({7, 5});
  Release({7, 5});
  EXPECT_EQ(window_.selected, (std::vector<Cell>{{7, 5}}));
  EXPECT_EQ(window_.Current(), Cell(7, 5));
}

TEST_F(GridMouse, LeftPressOnTheCurrentCellSelectsItAgain) {
  Press({2, 3});
  Release({2, 3});
  EXPECT_EQ(window_.selected, (std::vector<Cell>{{2, 3}}));
}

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

TEST_F(GridMouse, ADragStartedOnAHeaderSelectsNothing) {
  Press({0, 2});
  DragTo({3, 2});
  Release({3, 2});
  EXPECT_TRUE(window_.selected.empty());
}

TEST_F(GridMouse, TheSecondPressOfADoubleClickMovesNothingButIsHeard) {
  Press({5, 5});
  Release({5, 5});
  window_.selected.clear();
  QTest::mouseDClick(&window_.gridWidget, Qt::LeftButton, Qt::NoModifier, window_.CentreOf(6, 6));
  Release({6, 6});
  EXPECT_TRUE(window_.selected.empty());
  EXPECT_EQ(window_.Current(), Cell(5, 5));
  ASSERT_EQ(mouseDowns_.size(), 2u);
  // Only the second press says it completes a double-click.
  EXPECT_EQ(mouseDowns_[0].shift & widgets::ssDouble, 0u);
  EXPECT_NE(mouseDowns_[1].shift & widgets::ssDouble, 0u);
}

TEST_F(GridMouse, MouseDownFollowsTheGridsOwnSelectionInClientCoordinates) {
  Press({7, 5}, Qt::LeftButton, Qt::ShiftModifier);
  Release({7, 5});
  const QPoint centre = window_.CentreOf(7, 5);
  const int frame = window_.grid->FrameWidth();
  ASSERT_EQ(mouseDowns_.size(), 1u);
  EXPECT_EQ(mouseDowns_[0], (MouseDown{TMouseButton::mbLeft, ssShift | ssLeft, centre.x() - frame,
                                       centre.y() - frame}));
  EXPECT_EQ(eventsAtMouseDown_, 1u) << "the select-cell event comes first";
}

TEST_F(GridMouse, RightAndMiddlePressesSelectNothingThemselves) {
  Press({7, 5}, Qt::RightButton);
  Release({7, 5}, Qt::RightButton);  // no popup menu set: nothing opens
  Press({8, 6}, Qt::MiddleButton);
  Release({8, 6}, Qt::MiddleButton);
  EXPECT_TRUE(window_.selected.empty());
  ASSERT_EQ(mouseDowns_.size(), 2u);
  EXPECT_EQ(mouseDowns_[0].button, TMouseButton::mbRight);
  EXPECT_EQ(mouseDowns_[0].shift, ssRight);
  EXPECT_EQ(mouseDowns_[1].button, TMouseButton::mbMiddle);
}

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
