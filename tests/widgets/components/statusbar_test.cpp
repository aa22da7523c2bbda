// The status bar on every backend: panels laid out where their widths put
// them (the last to the bar's end), texts drawn where their alignment puts
// them, and the bar at the bottom of its form at its height, the grid above.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "driver.h"
#include "widgets/form.h"
#include "widgets/statusbar.h"
#include "widgets/stringgrid.h"

namespace widgets {
namespace {

// Fixture: a 400 by 200 form holding a grid above a status bar of three 90-pixel panels, 24 high,
// shown and with pending events processed so the laid-out bar can be measured and grabbed.
class StatusBar : public testing::Test {
 protected:
  void SetUp() override {
    form_.SetCaption("Status bar");
    form_.SetClientWidth(400);
    form_.SetClientHeight(200);
    grid_ = new TStringGrid(&form_);
    bar_ = new TStatusBar(&form_, 3);
    // With 90 each, panel 1 spans 90 to 180 and the last panel runs from 180 to the bar's end at
    // 400.
    for (int i = 0; i < 3; ++i) bar_->SetPanelWidth(i, 90);
    bar_->SetHeight(24);
    form_.SetClientControls(grid_, bar_);
    form_.Show();
    // Without this the spans and pictures read by the tests would come from a layout not yet done.
    testing_support::ProcessEvents();
  }

  // The columns of panel `index` that hold something other than the
  // panel's most common colour (its background), a few pixels in from its
  // bevel: [first, last], or {-1, -1} when nothing is drawn there.
  std::pair<int, int> InkColumns(int index) {
    const testing_support::PanelSpan span = testing_support::ShownPanelSpan(*bar_, index);
    const testing_support::Picture picture = testing_support::Grab(*bar_);
    // Rows 5 up to but not including height minus 4 skip the top and bottom bevel; with a 24-high
    // bar that is rows 5 to 19.
    const int top = 5;
    const int bottom = picture.height - 4;
    std::map<platform::TColor, int> counts;
    for (int y = top; y < bottom; ++y)
      for (int x = span.left + 4; x < span.right - 4; ++x) ++counts[picture.At({x, y})];
    // The most common colour in the inset area is taken as the background; because the comparison
    // is strict, a tie keeps the colour that comes first in map order.
    platform::TColor background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
      if (count > most) {
        most = count;
        background = colour;
      }
    }
    // Stays {-1, -1} when every inset pixel is background, or when the inset area has no columns.
    std::pair<int, int> ink{-1, -1};
    for (int y = top; y < bottom; ++y) {
      for (int x = span.left + 4; x < span.right - 4; ++x) {
        if (picture.At({x, y}) == background) continue;
        if (ink.first < 0 || x < ink.first) ink.first = x;
        ink.second = std::max(ink.second, x);
      }
    }
    return ink;
  }

  TForm form_;
  TStringGrid* grid_ = nullptr;
  TStatusBar* bar_ = nullptr;
};

TEST_F(StatusBar, PanelsEndWhereTheWidthsAddUpAndTheLastReachesTheEnd) {
  // New widths 80 and 60 must move the shown spans, checked below as 0 to 80, 80 to 140 and 140 to
  // 400.
  bar_->SetPanelWidth(0, 80);
  bar_->SetPanelWidth(1, 60);
  testing_support::ProcessEvents();
  const auto first = testing_support::ShownPanelSpan(*bar_, 0);
  const auto second = testing_support::ShownPanelSpan(*bar_, 1);
  const auto last = testing_support::ShownPanelSpan(*bar_, 2);
  EXPECT_EQ(first.left, 0);
  EXPECT_EQ(first.right, 80);
  EXPECT_EQ(second.left, 80);
  EXPECT_EQ(second.right, 140);
  EXPECT_EQ(last.left, 140);
  EXPECT_EQ(last.right, 400);
  EXPECT_EQ(bar_->PanelRightEdge(1), 140);
  // The last panel has no right edge of its own: it reaches the bar's end, so -1.
  EXPECT_EQ(bar_->PanelRightEdge(2), -1);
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
  EXPECT_EQ(bar_->PanelText(c.panel), "WW");
  // Expected edges: panel 1 spans 90 to 180, panel 2 spans 180 to 400, matching the fixture
  // widths.
  const int left = 90 * c.panel;
  const int right = c.panel == 2 ? 400 : left + 90;

  const auto [first, last] = InkColumns(c.panel);
  ASSERT_GE(first, 0) << "no text drawn";
  // Gaps between the panel edges and the ink; for example ink at columns 96 to 110 in panel 1
  // gives before 6 and after 179 minus 110, which is 69.
  const int before = first - left, after = right - 1 - last;
  switch (c.alignment) {
    case TAlignment::taLeftJustify:
      EXPECT_LT(before, 12);
      EXPECT_GT(after, 40);
      break;
    case TAlignment::taRightJustify:
      EXPECT_GT(before, 40);
      EXPECT_LT(after, 12);
      break;
    // Centred text leaves the two gaps within 4 pixels of each other.
    case TAlignment::taCenter: EXPECT_NEAR(before, after, 4); break;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusBarAlignment, testing::ValuesIn(kAlignmentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusBar, ANewTextReplacesTheOldOne) {
  bar_->SetPanelText(0, "WWWWWW");
  const auto wide = InkColumns(0);
  bar_->SetPanelText(0, "W");
  const auto narrow = InkColumns(0);
  ASSERT_GE(narrow.first, 0);
  // The single W must span less than half of the six-W width, so the old text must not remain
  // drawn under the new one.
  EXPECT_LT(narrow.second - narrow.first, (wide.second - wide.first) / 2);
  bar_->SetPanelText(0, "");
  EXPECT_EQ(InkColumns(0).first, -1) << "an empty panel shows nothing";
}

TEST_F(StatusBar, SitsAtTheBottomOfTheFormAtItsHeightWithTheGridAbove) {
  EXPECT_EQ(bar_->Height(), 24);
  auto barBounds = testing_support::ControlBounds(*bar_);
  auto gridBounds = testing_support::ControlBounds(*grid_);
  // The bar sits at the bottom: 200 minus 24 gives a top of 176, and the grid fills the rest
  // above.
  EXPECT_EQ(barBounds.top, 176);
  EXPECT_EQ(barBounds.bottom, 200);
  EXPECT_EQ(barBounds.right - barBounds.left, 400);
  EXPECT_EQ(gridBounds.top, 0);
  EXPECT_EQ(gridBounds.bottom, 176);

  // 200 minus 30 moves the bar's top and the grid's bottom to 170.
  bar_->SetHeight(30);  // while the window shows: the form rearranges
  testing_support::ProcessEvents();
  EXPECT_EQ(bar_->Height(), 30);
  barBounds = testing_support::ControlBounds(*bar_);
  gridBounds = testing_support::ControlBounds(*grid_);
  EXPECT_EQ(barBounds.top, 170);
  EXPECT_EQ(barBounds.bottom, 200);
  EXPECT_EQ(gridBounds.bottom, 170);
  EXPECT_EQ(gridBounds.right - gridBounds.left, 400);
}

}  // namespace
}  // namespace widgets
