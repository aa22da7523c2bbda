// Where windows and dialogs may stand on the screens: the rules both
// backends share, on screens laid out as a user's may be.

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

#include "widgets/screenplacement.h"

namespace widgets {

// Found by argument-dependent lookup, so beside ScreenPoint's namespace.
void PrintTo(const ScreenPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

// Two screens side by side, the second with a panel along its top.
const std::vector<ScreenRect> kTwoScreens = {{0, 0, 1280, 1024}, {1280, 30, 2560, 1024}};

// A main window as it stands: 500 x 250 with a title bar 24 pixels tall.
WindowFrame Frame(int x, int y, int width = 500, int height = 250) {
  return {{x, y}, {width, height}, 24};
}

struct KeepCase {
  const char* name;
  WindowFrame frame;
  ScreenPoint expected;
};
void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }

class KeptOnScreenTest : public testing::TestWithParam<KeepCase> {};

TEST_P(KeptOnScreenTest, PutsTheTitleBarWhereTheUserCanReachIt) {
  const KeepCase& c = GetParam();
  const ScreenPoint kept = KeptOnScreen(c.frame, kTwoScreens);
  EXPECT_EQ(kept, c.expected);
  // Wherever it ends, the title bar can be reached there.
  EXPECT_TRUE(TitleBarReachable({kept, c.frame.size, c.frame.titleHeight}, kTwoScreens));
  EXPECT_EQ(TitleBarReachable(c.frame, kTwoScreens), kept == c.frame.topLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, KeptOnScreenTest,
    testing::Values(KeepCase{"OnTheFirstScreen", Frame(300, 300), {300, 300}},
                    KeepCase{"OnTheSecondScreen", Frame(1500, 200), {1500, 200}},
                    KeepCase{"AcrossBothScreens", Frame(1100, 100), {1100, 100}},
                    KeepCase{"PartlyOffTheLeftEdge", Frame(-452, 100), {-452, 100}},
                    KeepCase{"BodyBelowTheBottomEdge", Frame(300, 1000), {300, 1000}},
                    // The frame offset a compositor reports for a window it places itself.
                    KeepCase{"TitleBarAboveTheScreen", Frame(-3, -30), {0, 0}},
                    KeepCase{"FarAboveAndLeft", Frame(-1996, -2234), {0, 0}},
                    KeepCase{"GripOffTheLeftEdge", Frame(-453, 100), {0, 100}},
                    KeepCase{"TitleBarOverTheBottomEdge", Frame(300, 1001), {300, 774}},
                    KeepCase{"UnderTheSecondScreensPanel", Frame(1500, 10), {1500, 30}},
                    KeepCase{"BeyondTheRightScreen", Frame(4000, 300), {2060, 300}},
                    KeepCase{"BelowTheRightScreen", Frame(2000, 5000), {2000, 774}},
                    KeepCase{"LargerThanTheScreen", Frame(-100, -100, 32767, 32767), {0, 0}},
                    KeepCase{"LargestStoredPosition", Frame(INT_MAX, INT_MAX), {2060, 774}},
                    KeepCase{"SmallestStoredPosition", Frame(INT_MIN, INT_MIN), {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeptOnScreen, WithoutAScreenTheWindowStaysWhereItIs) {
  EXPECT_EQ(KeptOnScreen(Frame(-3000, -3000), {}), (ScreenPoint{-3000, -3000}));
}

TEST(TitleBarReachable, ANarrowWindowNeedsAllOfItsTitleBarOnAScreen) {
  const std::vector<ScreenRect> screen = {{0, 0, 800, 600}};
  EXPECT_TRUE(TitleBarReachable(Frame(0, 0, 30, 100), screen));
  EXPECT_FALSE(TitleBarReachable(Frame(-1, 0, 30, 100), screen));
}

struct CentreCase {
  const char* name;
  ScreenRect owner;
  ScreenSize dialog;
  ScreenPoint expected;
};
void PrintTo(const CentreCase& c, std::ostream* os) { *os << c.name; }

class CentredOverTest : public testing::TestWithParam<CentreCase> {};

TEST_P(CentredOverTest, CentresOverTheOwnerInsideItsScreen) {
  const CentreCase& c = GetParam();
  EXPECT_EQ(CentredOver(c.owner, c.dialog, {0, 0, 1280, 1024}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Owners, CentredOverTest,
    testing::Values(
        CentreCase{"Centred", {100, 100, 600, 400}, {300, 200}, {200, 150}},
        CentreCase{"LargerThanTheOwner", {20, 20, 520, 214}, {400, 500}, {70, 0}},
        CentreCase{"NearTheBottomRight", {1000, 900, 1500, 1100}, {400, 300}, {880, 724}},
        CentreCase{"OwnerOffTheScreen", {-3000, -3000, -2500, -2800}, {400, 300}, {0, 0}},
        CentreCase{"LargerThanTheScreen", {100, 100, 600, 400}, {2000, 2000}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AloneCase {
  const char* name;
  ScreenSize dialog;
  ScreenPoint expected;
};
void PrintTo(const AloneCase& c, std::ostream* os) { *os << c.name; }

class PlacedWithoutOwnerTest : public testing::TestWithParam<AloneCase> {};

// A work area below a 30-pixel panel: the free height is 994.
TEST_P(PlacedWithoutOwnerTest, CentresAcrossWithAThirdOfTheFreeHeightAbove) {
  const AloneCase& c = GetParam();
  EXPECT_EQ(PlacedWithoutOwner(c.dialog, {0, 30, 1280, 1024}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlacedWithoutOwnerTest,
                         testing::Values(AloneCase{"Small", {400, 394}, {440, 30 + 200}},
                                         AloneCase{"TallerThanTheArea", {400, 1200}, {440, 30}},
                                         AloneCase{"WiderThanTheArea", {1500, 394}, {0, 30 + 200}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A menu opened from the keyboard stands beside the cell it describes: below
// it, above it when there is no room below, never over it.
struct MenuCase {
  const char* name;
  ScreenRect item;
  ScreenSize menu;
  ScreenPoint expected;
};
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class MenuClearOfTest : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuClearOfTest, OpensBesideTheItemInsideItsScreen) {
  const MenuCase& c = GetParam();
  const ScreenRect area{0, 0, 1280, 1024};
  const ScreenPoint at = MenuClearOf(c.item, c.menu, area);
  EXPECT_EQ(at, c.expected);
  const bool overlaps = at.x < c.item.right && at.x + c.menu.width > c.item.left &&
                        at.y < c.item.bottom && at.y + c.menu.height > c.item.top;
  if (c.menu.height <= c.item.top || c.menu.height <= area.bottom - c.item.bottom) {
    EXPECT_FALSE(overlaps) << "there was room beside the item";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Items, MenuClearOfTest,
    testing::Values(
        MenuCase{"BelowTheItem", {100, 100, 130, 118}, {200, 300}, {100, 118}},
        MenuCase{"AboveNearTheBottom", {100, 900, 130, 918}, {200, 300}, {100, 600}},
        MenuCase{"MovedLeftAtTheRightEdge", {1250, 100, 1280, 118}, {200, 300}, {1080, 118}},
        MenuCase{"AboveAndLeftInTheCorner", {1250, 1000, 1280, 1018}, {200, 300}, {1080, 700}},
        // Taller than the room on either side: inside the screen, from its top.
        MenuCase{"NoRoomEitherSide", {100, 500, 130, 518}, {200, 900}, {100, 124}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace widgets
