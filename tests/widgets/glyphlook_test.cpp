// Whether two glyph drawings look alike. The drawings are the IPA faces'
// own glyphs at 24 pixels, as Qt renders them: both draw U+005C with a
// yen-shaped glyph of their own, beside the yen sign U+00A5.

#include "widgets/shared/glyphlook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace widgets::detail {
namespace {

// Builds a GlyphImage from text rows: the width is the first row's length, the height is the row
// count, and coverage runs row by row with 255 for '#' and 0 for any other character. No rows
// gives a 0 by 0 image with no coverage. Every row must be as long as the first, or coverage stops
// matching width times height.
GlyphImage Drawn(const std::vector<std::string>& rows) {
  GlyphImage image{
      rows.empty() ? 0 : static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), {}};
  for (const std::string& row : rows)
    for (char c : row) image.coverage.push_back(c == '#' ? 255 : 0);
  return image;
}

// 15 columns by 18 rows.
const GlyphImage kIpaPGothicBackslash = Drawn({
    ".##.........###",
    ".###.......###.",
    "..##.......##..",
    "...##.....##...",
    "....##...###...",
    "....##...##....",
    ".....##.##.....",
    "......###......",
    "..###########..",
    "......###......",
    ".......##......",
    ".......##......",
    "..###########..",
    "......###......",
    ".......##......",
    ".......##......",
    ".......##......",
    ".......##......",
});
// 16 columns by 18 rows, one column wider than the backslash drawing above, which the cases below
// still expect to be judged alike.
const GlyphImage kIpaPGothicYen = Drawn({
    ".###.........##.",
    "..##........##..",
    "...##......###..",
    "...###.....##...",
    "....##....##....",
    ".....##..##.....",
    ".....######.....",
    ".##############.",
    ".##############.",
    ".......##.......",
    ".......##.......",
    ".##############.",
    ".##############.",
    ".......##.......",
    ".......##.......",
    ".......##.......",
    ".......##.......",
    "........#.......",
});
// 12 columns by 17 rows: narrower and one row shorter than both proportional-face drawings.
const GlyphImage kIpaGothicBackslash = Drawn({
    ".##......##.",
    ".###....###.",
    "..##....##..",
    "...##..##...",
    "...##..##...",
    "....####....",
    "....####....",
    "..########..",
    ".##########.",
    ".....##.....",
    ".....##.....",
    ".##########.",
    "..########..",
    ".....##.....",
    ".....##.....",
    ".....##.....",
    ".....##.....",
});
// A backslash as a face without the yen at U+005C draws it.
const GlyphImage kBackslash = Drawn({
    "##......",
    ".##.....",
    ".##.....",
    "..##....",
    "..##....",
    "...##...",
    "...##...",
    "....##..",
    "....##..",
    ".....##.",
    ".....##.",
    "......##",
});
// The tilde is 9 by 4 and the overline is a single row 24 wide; the pair is expected to be unlike.
const GlyphImage kTilde = Drawn({".........", ".###...#.", "##.####..", "........."});
const GlyphImage kOverline = Drawn({"########################"});
// A 4 by 2 drawing with no ink, which the cases expect to look like nothing, not even itself.
const GlyphImage kNothing = Drawn({"....", "...."});

// One parameter set. The name becomes the test's name through the lambda given to
// INSTANTIATE_TEST_SUITE_P. The pointers refer to this file's constant drawings, which outlive
// every test.
struct LookCase {
  const char* name;
  const GlyphImage* a;
  const GlyphImage* b;
  bool alike;
};

class LookAlikeTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookAlikeTest, JudgesByTheDrawing) {
  const LookCase& c = GetParam();
  EXPECT_EQ(LookAlike(*c.a, *c.b), c.alike);
  // Both argument orders are checked, so any case also proves that LookAlike is symmetric for that
  // pair.
  EXPECT_EQ(LookAlike(*c.b, *c.a), c.alike) << "the judgement is the same both ways";
}

INSTANTIATE_TEST_SUITE_P(
    Glyphs, LookAlikeTest,
    ::testing::Values(LookCase{"SameDrawing", &kIpaPGothicYen, &kIpaPGothicYen, true},
                      LookCase{"ProportionalFaceYenShapedBackslash", &kIpaPGothicBackslash,
                               &kIpaPGothicYen, true},
                      // A narrower drawing of the same sign, from the fixed-pitch face.
                      LookCase{"FixedFaceBackslashBesideProportionalYen", &kIpaGothicBackslash,
                               &kIpaPGothicYen, true},
                      LookCase{"BackslashIsNoYen", &kBackslash, &kIpaPGothicYen, false},
                      LookCase{"TildeIsNoOverline", &kTilde, &kOverline, false},
                      LookCase{"NoInkLooksLikeNothing", &kNothing, &kNothing, false},
                      LookCase{"NoInkBesideInk", &kNothing, &kIpaPGothicYen, false}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

// A drawing larger or smaller than another (another size of the same face)
// is the same drawing.
TEST(LookAlike, TheSizeOfTheDrawingDoesNotMatter) {
  // Each source pixel becomes a 2 by 2 block. Doubled pixel (x 5, y 3) reads source index (3/2)*16
  // + 5/2 = 1*16 + 2 = 18.
  GlyphImage doubled{kIpaPGothicYen.width * 2, kIpaPGothicYen.height * 2, {}};
  for (int y = 0; y < doubled.height; ++y)
    for (int x = 0; x < doubled.width; ++x)
      doubled.coverage.push_back(
          kIpaPGothicYen.coverage[static_cast<std::size_t>(y / 2) * kIpaPGothicYen.width + x / 2]);
  // The enlarged yen is compared with the backslash drawing, not with itself, so the size change
  // and the change of drawing are tested together.
  EXPECT_TRUE(LookAlike(doubled, kIpaPGothicBackslash));
  EXPECT_FALSE(LookAlike(doubled, kBackslash));
}

}  // namespace
}  // namespace widgets::detail
