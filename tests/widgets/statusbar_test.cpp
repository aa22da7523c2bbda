// The status bar with Qt: a long text clipped to its panel, the form's font
// until it has its own, the text in its font's height, and the popup on the
// right button's release. Panels, alignment and the bar's place in the form
// on every backend: components/statusbar_test.cpp.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>

#include "support/ansi_text.h"
#include "support/open_watcher.h"
#include "support/pixels.h"
#include "widgets/form.h"
#include "widgets/menu.h"
#include "widgets/qt/control_p.h"
#include "widgets/statusbar.h"

namespace widgets {
namespace {

using testing_support::InkOfColor;
using testing_support::kDefaultFace;
using testing_support::WhenPopupOpens;

// Each test tells whose font drew the text by its colour alone, so MakeFont varies only the colour
// and the height and keeps the face and charset fixed.
TFont MakeFont(platform::TColor color, int height = -12) {
  TFont font;
  font.SetName(kDefaultFace);
  font.SetCharset(CharsetNumber(FontCharset::kShiftJis));
  font.SetColor(color);
  font.SetHeight(height);
  return font;
}

class StatusBar : public testing::Test {
 protected:
  void SetUp() override {
    // The form gets its red font before the bar exists, so the bar starts out with no font of its
    // own and the tests look for red ink.
    form_.SetFont(MakeFont(platform::clRed));
    bar_ = new TStatusBar(&form_, 3);
    // Three panels of 90 pixels: panel 0 spans x 0 to 90 and panel 1 starts at 90, which is what
    // the rectangles below rely on.
    for (int i = 0; i < 3; ++i) bar_->SetPanelWidth(i, 90);
    bar_->SetHeight(24);
    // The Qt widget is sized directly to 400 x 24, wider than the 270 pixels of the panels.
    BarWidget().resize(400, 24);
  }

  QWidget& BarWidget() const { return detail::QtWidget(*bar_); }

  // Each call renders the widget afresh, so it shows the latest text and font.
  QImage Grab() const { return BarWidget().grab().toImage(); }

  // Text pixels well inside panel `index`, which spans [left, right).
  QRect PanelInk(int left, int right, const QColor& color) const {
    // Insets the panel by 3 pixels left and right and 4 from the top, ending 2 above the bottom;
    // for panel 0 of a 24-pixel bar that is QRect(3, 4, 84, 18), which keeps the panel's edges out
    // of the search.
    return InkOfColor(Grab(), QRect(left + 3, 4, right - left - 6, BarWidget().height() - 6),
                      color);
  }

  TForm form_;
  TStatusBar* bar_ = nullptr;
};

TEST_F(StatusBar, ClipsATextLongerThanItsPanel) {
  // Twenty wide letters in the red font are meant to overrun a 90-pixel panel.
  bar_->SetPanelText(0, "WWWWWWWWWWWWWWWWWWWW");
  // The whole height of panel 1, x 90 to 180: no red there means panel 0's text stopped at its
  // edge.
  EXPECT_TRUE(InkOfColor(Grab(), QRect(90, 0, 90, BarWidget().height()), Qt::red).isEmpty());
  // The text is still drawn inside panel 0, so the check above does not pass merely because
  // nothing was drawn.
  EXPECT_FALSE(PanelInk(0, 90, Qt::red).isEmpty());
}

TEST_F(StatusBar, FollowsTheFormFontUntilItHasItsOwn) {
  bar_->SetPanelText(0, "WW");
  EXPECT_EQ(bar_->Font(), form_.Font());

  form_.SetFont(MakeFont(platform::clBlue, -16));
  // A form font set after the bar exists still reaches it, and the blue ink shows that the repaint
  // used it.
  EXPECT_EQ(bar_->Font(), form_.Font());
  EXPECT_FALSE(PanelInk(0, 90, Qt::blue).isEmpty());

  const TFont own = MakeFont(platform::clGreen, -12);
  bar_->SetFont(own);
  // Once the bar has its own font, a later form font no longer reaches it: neither its value nor
  // the red ink.
  form_.SetFont(MakeFont(platform::clRed, -20));
  EXPECT_EQ(bar_->Font(), own);
  // The test looks for ink of 0, 128, 0 for the green font, not for Qt::green.
  EXPECT_FALSE(PanelInk(0, 90, QColor(0, 128, 0)).isEmpty());
  EXPECT_TRUE(PanelInk(0, 90, Qt::red).isEmpty());
}

TEST_F(StatusBar, DrawsTheTextInItsFontsHeight) {
  // A 40-pixel bar leaves room for the larger text, so its ink is not cut off by the bar's height.
  bar_->SetHeight(40);
  bar_->SetPanelText(0, "WW");
  bar_->SetFont(MakeFont(platform::clRed, -12));
  const QRect small = PanelInk(0, 90, Qt::red);
  bar_->SetFont(MakeFont(platform::clRed, -24));
  const QRect large = PanelInk(0, 90, Qt::red);

  ASSERT_FALSE(small.isEmpty() || large.isEmpty());
  // Integer arithmetic: a small ink height of 10 needs a large one above 15.
  EXPECT_GT(large.height(), 3 * small.height() / 2);
}

TEST_F(StatusBar, OpensItsPopupMenuOnTheRightButtonsRelease) {
  TPopupMenu menu;
  menu.Items().Add(std::make_unique<TMenuItem>("HexCmd", "&H) 41"));
  bar_->SetPopupMenu(&menu);
  form_.SetClientWidth(400);
  form_.SetClientHeight(100);
  // The bar is placed in a shown form so that its widget has a place on the screen and mapToGlobal
  // below is meaningful.
  form_.SetClientControls(nullptr, bar_);
  form_.Show();
  const QPoint at(50, 10);

  // Nothing opens on the press, whatever the platform reports for it.
  {
    // The watcher closes whatever opens, so a popup on the press cannot block the test; its scope
    // ends before the release is sent.
    const auto onPress = WhenPopupOpens([](QWidget& popup) { popup.close(); });
    QTest::mousePress(&BarWidget(), Qt::RightButton, {}, at);
    // Lets a popup that opens only after the press event is handled open before the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(onPress->Seen());
  }

  QPoint openedAt;
  const auto onRelease = WhenPopupOpens<QMenu>([&](QMenu& popup) {
    openedAt = popup.pos();
    // Escape closes the menu, so the release below returns to the test.
    QTest::keyClick(&popup, Qt::Key_Escape);
  });
  QTest::mouseRelease(&BarWidget(), Qt::RightButton, {}, at);

  EXPECT_TRUE(onRelease->Seen());
  // The menu opens at the release point itself, in screen coordinates.
  EXPECT_EQ(openedAt, BarWidget().mapToGlobal(at));
  detail::QtWidget(form_).hide();
}

TEST_F(StatusBar, LeftButtonOpensNoMenu) {
  TPopupMenu menu;
  menu.Items().Add(std::make_unique<TMenuItem>("HexCmd", "&H) 41"));
  bar_->SetPopupMenu(&menu);
  form_.SetClientControls(nullptr, bar_);
  form_.Show();

  const auto watcher = WhenPopupOpens([](QWidget& popup) { popup.close(); });
  QTest::mouseClick(&BarWidget(), Qt::LeftButton, {}, QPoint(10, 10));
  QCoreApplication::processEvents();
  EXPECT_FALSE(watcher->Seen());
  detail::QtWidget(form_).hide();
}

}  // namespace
}  // namespace widgets
