// A stored font height far beyond any screen is drawn at the largest height,
// as the Linux build draws it, not at a pixel or two (the height scaled to the
// screen's dpi must not overflow).

#include <gtest/gtest.h>

#include <climits>

#include "widgets/font.h"

namespace {

widgets::TFont FontOfHeight(int height) {
  widgets::TFont font;
  font.SetName("Tahoma");
  font.SetCharset(widgets::CharsetNumber(widgets::FontCharset::kAnsi));
  font.SetHeight(height);
  return font;
}

TEST(FontHeightTest, HeightsBeyondAnyScreenAreDrawnAtTheLargestHeight) {
  const int largestCell = widgets::TextHeight(FontOfHeight(widgets::kMaxDrawnFontHeight), "gW");
  const int largestCharacter =
      widgets::TextHeight(FontOfHeight(-widgets::kMaxDrawnFontHeight), "gW");
  ASSERT_GT(largestCharacter, widgets::kMaxDrawnFontHeight / 2);
  for (const int height : {INT_MAX, 5000, 129}) {
    EXPECT_EQ(widgets::TextHeight(FontOfHeight(height), "gW"), largestCell) << height;
  }
  for (const int height : {INT_MIN, -INT_MAX, -5000, -129}) {
    EXPECT_EQ(widgets::TextHeight(FontOfHeight(height), "gW"), largestCharacter) << height;
  }
}

}  // namespace
