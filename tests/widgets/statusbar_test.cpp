// The status bar as the user sees it: panel texts where their alignment puts
// them, the last panel to the right end, the form's font until it has its
// own, its height in the form, and the popup on the right button's release.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "widgets/control_p.h"
#include "widgets/form.h"
#include "widgets/menu.h"
#include "widgets/statusbar.h"

namespace widgets {
namespace {

// The face name "ＭＳ Ｐゴシック" in Shift-JIS.
const std::string kDefaultFace = "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";

TFont MakeFont(platform::TColor color, int height = -12) {
  TFont font;
  font.SetName(kDefaultFace);
  font.SetCharset(SHIFTJIS_CHARSET);
  font.SetColor(color);
  font.SetHeight(height);
  return font;
}

// The columns and rows of `image` inside `area` whose pixels are near
// `color`: where text of that colour was drawn.
struct Ink {
  int left = -1, right = -1, top = -1, bottom = -1;
  bool found() const { return left >= 0; }
};

bool Near(QRgb pixel, const QColor& color) {
  return std::abs(qRed(pixel) - color.red()) < 60 && std::abs(qGreen(pixel) - color.green()) < 60 &&
         std::abs(qBlue(pixel) - color.blue()) < 60;
}

Ink InkOf(const QImage& image, const QRect& area, const QColor& color) {
  Ink ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!Near(image.pixel(x, y), color)) continue;
      if (!ink.found() || x < ink.left) ink.left = x;
      if (x > ink.right) ink.right = x;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
    }
  }
  return ink;
}

class StatusBar : public testing::Test {
 protected:
  void SetUp() override {
    form_.SetFont(MakeFont(platform::clRed));
    bar_ = new TStatusBar(&form_, 3);
    for (int i = 0; i < 3; ++i) bar_->SetPanelWidth(i, 90);
    bar_->SetHeight(24);
    detail::QtWidget(*bar_).resize(400, 24);
  }

  QImage Grab() const { return detail::QtWidget(*bar_).grab().toImage(); }

  // Text pixels well inside panel `index`, which spans [left, right).
  Ink PanelInk(int left, int right, const QColor& color) const {
    return InkOf(Grab(), QRect(left + 3, 4, right - left - 6, detail::QtWidget(*bar_).height() - 6),
                 color);
  }

  TForm form_;
  TStatusBar* bar_ = nullptr;
};

TEST_F(StatusBar, KeepsPanelTextsWidthsAndAlignments) {
  bar_->SetPanelText(0, " 41");
  bar_->SetPanelWidth(1, 55);
  bar_->SetPanelAlignment(2, TAlignment::taCenter);

  EXPECT_EQ(bar_->PanelCount(), 3);
  EXPECT_EQ(bar_->PanelText(0), " 41");
  EXPECT_EQ(bar_->PanelText(1), "");
  EXPECT_EQ(bar_->PanelWidth(1), 55);
  EXPECT_EQ(bar_->PanelAlignment(0), TAlignment::taLeftJustify);
  EXPECT_EQ(bar_->PanelAlignment(2), TAlignment::taCenter);
}

struct AlignmentCase {
  const char* name;
  TAlignment alignment;
  int panel;
};
void PrintTo(const AlignmentCase& c, std::ostream* os) { *os << c.name; }

const AlignmentCase kAlignmentCases[] = {
    {"LeftInFirstPanel", TAlignment::taLeftJustify, 0},
    {"RightInMiddlePanel", TAlignment::taRightJustify, 1},
    {"CentredInMiddlePanel", TAlignment::taCenter, 1},
    {"RightInLastPanelReachesTheEnd", TAlignment::taRightJustify, 2},
    {"CentredInLastPanelUsesTheWholeRest", TAlignment::taCenter, 2},
};

class StatusBarAlignment : public StatusBar, public testing::WithParamInterface<AlignmentCase> {};

TEST_P(StatusBarAlignment, DrawsTheTextWhereItsAlignmentPutsIt) {
  const AlignmentCase& c = GetParam();
  bar_->SetPanelAlignment(c.panel, c.alignment);
  bar_->SetPanelText(c.panel, "WW");
  const int left = 90 * c.panel;
  // The last panel reaches the bar's right end whatever its width.
  const int right = c.panel == 2 ? 400 : left + 90;

  const Ink ink = PanelInk(left, right, Qt::red);
  ASSERT_TRUE(ink.found());
  const int before = ink.left - left, after = right - 1 - ink.right;
  switch (c.alignment) {
    case TAlignment::taLeftJustify:
      EXPECT_LT(before, 10);
      EXPECT_GT(after, 40);
      break;
    case TAlignment::taRightJustify:
      EXPECT_GT(before, 40);
      EXPECT_LT(after, 10);
      break;
    case TAlignment::taCenter:
      EXPECT_NEAR(before, after, 3);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusBarAlignment, testing::ValuesIn(kAlignmentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusBar, ClipsATextLongerThanItsPanel) {
  bar_->SetPanelText(0, "WWWWWWWWWWWWWWWWWWWW");
  EXPECT_FALSE(InkOf(Grab(), QRect(90, 0, 90, detail::QtWidget(*bar_).height()), Qt::red).found());
  EXPECT_TRUE(PanelInk(0, 90, Qt::red).found());
}

TEST_F(StatusBar, FollowsTheFormFontUntilItHasItsOwn) {
  bar_->SetPanelText(0, "WW");
  EXPECT_EQ(bar_->Font(), form_.Font());

  form_.SetFont(MakeFont(platform::clBlue, -16));
  EXPECT_EQ(bar_->Font(), form_.Font());
  EXPECT_TRUE(PanelInk(0, 90, Qt::blue).found());

  const TFont own = MakeFont(platform::clGreen, -12);
  bar_->SetFont(own);
  form_.SetFont(MakeFont(platform::clRed, -20));
  EXPECT_EQ(bar_->Font(), own);
  EXPECT_TRUE(PanelInk(0, 90, QColor(0, 128, 0)).found());
  EXPECT_FALSE(PanelInk(0, 90, Qt::red).found());
}

TEST_F(StatusBar, DrawsTheTextInItsFontsHeight) {
  bar_->SetHeight(40);
  bar_->SetPanelText(0, "WW");
  bar_->SetFont(MakeFont(platform::clRed, -12));
  const Ink small = PanelInk(0, 90, Qt::red);
  bar_->SetFont(MakeFont(platform::clRed, -24));
  const Ink large = PanelInk(0, 90, Qt::red);

  ASSERT_TRUE(small.found() && large.found());
  EXPECT_GT(large.bottom - large.top, 3 * (small.bottom - small.top) / 2);
}

TEST_F(StatusBar, SitsAtTheBottomOfTheFormAtItsHeight) {
  form_.SetClientWidth(300);
  form_.SetClientHeight(200);
  form_.SetClientControls(nullptr, bar_);
  form_.Show();
  EXPECT_EQ(bar_->Height(), 24);
  EXPECT_EQ(detail::QtWidget(*bar_).geometry(), QRect(0, 176, 300, 24));

  bar_->SetHeight(30);
  QCoreApplication::sendPostedEvents(&detail::QtWidget(form_), QEvent::LayoutRequest);
  EXPECT_EQ(bar_->Height(), 30);
  EXPECT_EQ(detail::QtWidget(*bar_).geometry(), QRect(0, 170, 300, 30));
  detail::QtWidget(form_).hide();
}

TEST_F(StatusBar, OpensItsPopupMenuOnTheRightButtonsRelease) {
  TPopupMenu menu;
  menu.Items().Add(std::make_unique<TMenuItem>("HexCmd", "&H) 41"));
  bar_->SetPopupMenu(&menu);
  form_.SetClientWidth(400);
  form_.SetClientHeight(100);
  form_.SetClientControls(nullptr, bar_);
  form_.Show();
  const QPoint at(50, 10);

  // Nothing opens on the press, whatever the platform reports for it.
  bool openOnPress = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      openOnPress = true;
      popup->close();
    }
  });
  QTest::mousePress(&detail::QtWidget(*bar_), Qt::RightButton, {}, at);
  QCoreApplication::processEvents();
  EXPECT_FALSE(openOnPress);

  QPoint openedAt;
  QTimer::singleShot(0, [&] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    openedAt = popup->pos();
    QTest::keyClick(popup, Qt::Key_Escape);
  });
  QTest::mouseRelease(&detail::QtWidget(*bar_), Qt::RightButton, {}, at);

  EXPECT_EQ(openedAt, detail::QtWidget(*bar_).mapToGlobal(at));
  detail::QtWidget(form_).hide();
}

TEST_F(StatusBar, LeftButtonOpensNoMenu) {
  TPopupMenu menu;
  menu.Items().Add(std::make_unique<TMenuItem>("HexCmd", "&H) 41"));
  bar_->SetPopupMenu(&menu);
  form_.SetClientControls(nullptr, bar_);
  form_.Show();

  bool opened = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      opened = true;
      popup->close();
    }
  });
  QTest::mouseClick(&detail::QtWidget(*bar_), Qt::LeftButton, {}, QPoint(10, 10));
  QCoreApplication::processEvents();
  EXPECT_FALSE(opened);
  detail::QtWidget(form_).hide();
}

}  // namespace
}  // namespace widgets
