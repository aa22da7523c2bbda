/*
 * Tests ChartText, the chart of byte codes as terminal text, in its layouts: the default rows of
 * sixteen codes, the vertical layout, raw control codes, the upper half read through a code page
 * with lead bytes and unassigned bytes marked, a wide character widening the columns,
 * bidirectional and combining marks, and ranges. Each test builds a ByteCharacters table, splits
 * the output into lines with Lines and checks exact lines or prefixes. Most also check with
 * WidthOf that every line is as many terminal columns wide as the header, the chart's alignment
 * rule.
 */
#include "cli/charttext.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/unicode.h"

namespace cli {
namespace {

// Code page 932's characters of their own: ASCII and the half-width katakana.
core::ByteCharacters CodePage932() {
  // Starts from ASCII only, then maps 0xA1..0xDF in order onto U+FF61..U+FF9F; for example 0xB1
  // gives 0xFF61 + (0xB1 - 0xA1) = U+FF71, ｱ.
  core::ByteCharacters characters = core::AsciiOnlyCharacters();
  for (char32_t b = 0xA1; b <= 0xDF; ++b) characters[b] = 0xFF61 + (b - 0xA1);
  return characters;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // getline drops each newline, and a trailing newline yields no empty last entry, so the sizes
  // asserted below count chart rows only.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

int WidthOf(const std::string& line) {
  // value() throws when the line is not valid UTF-8, which fails the test rather than measuring a
  // broken line.
  const std::optional<std::u32string> characters = core::DecodeUtf8(line);
  int width = 0;
  // Sums terminal columns, not bytes: ␛ takes three bytes in UTF-8 but one column.
  for (const char32_t c : characters.value()) width += DisplayWidth(c);
  return width;
}

TEST(ChartText, ShowsTheChartAsTheWindowDoes) {
  // An empty view gives the default layout: a header row and eight rows 0* to 7*, nine lines.
  const std::vector<std::string> lines = Lines(ChartText({}, CodePage932()));
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "    *0  *1  *2  *3  *4  *5  *6  *7  *8  *9  *A  *B  *C  *D  *E  *F ");
  EXPECT_EQ(lines[1], "0*  NUL SOH STX ETX EOT ENQ ACK BEL BS  HT  LF  VT  FF  CR  SO  SI ");
  EXPECT_EQ(lines[3], "2*  SP   !   \"   #   $   %   &   '   (   )   *   +   ,   -   .   / ");
  EXPECT_EQ(lines[8], "7*   p   q   r   s   t   u   v   w   x   y   z   {   |   }   ~  DEL");
}

TEST(ChartText, RunsTheCodesDownTheColumnsInTheVerticalLayout) {
  settings::ViewOptions view;
  view.vertical = true;
  // Vertical swaps the axes: eight columns 0* to 7* and sixteen rows *0 to *F plus the header, 17
  // lines; row *1 holds 0x01, 0x11 and so on up to 0x71.
  const std::vector<std::string> lines = Lines(ChartText(view, CodePage932()));
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0], "    0*  1*  2*  3*  4*  5*  6*  7* ");
  EXPECT_EQ(lines[2], "*1  SOH DC1  !   1   A   Q   a   q ");
}

// Raw control bytes would steer the terminal; their control pictures cannot.
TEST(ChartText, ShowsRawControlCodesAsTheirPictures) {
  settings::ViewOptions view;
  view.rawCode = true;
  // With rawCode, 0x10..0x1F show as control pictures, the cell of 0x20 is blank, and DEL's
  // picture ends the row of 7*.
  const std::vector<std::string> lines = Lines(ChartText(view, CodePage932()));
  EXPECT_EQ(lines[2], "1*   ␐   ␑   ␒   ␓   ␔   ␕   ␖   ␗   ␘   ␙   ␚   ␛   ␜   ␝   ␞   ␟ ");
  EXPECT_EQ(lines[3].substr(0, 8), "2*      ");
  EXPECT_EQ(lines[8].substr(lines[8].size() - 5), " ␡ ");
}

TEST(ChartText, DrawsTheUpperHalfThroughTheCodePage) {
  settings::ViewOptions view;
  view.eightBits = true;
  // Lead bytes as the test gives them for code page 932: 0x81..0x9F and 0xE0..0xFC; a lead byte
  // alone has no character and is marked ⊏.
  LeadBytes leadBytes{};
  for (int b = 0x81; b <= 0x9F; ++b) leadBytes[b] = true;
  for (int b = 0xE0; b <= 0xFC; ++b) leadBytes[b] = true;
  // eightBits adds rows 8* to F*: a header and sixteen rows, 17 lines.
  const std::vector<std::string> lines = Lines(ChartText(view, CodePage932(), leadBytes));
  ASSERT_EQ(lines.size(), 17u);
  // No characters of their own: 0x80 unassigned, 0x81 and 0x82 lead bytes.
  EXPECT_TRUE(lines[9].starts_with("8*   ⬚   ⊏   ⊏")) << lines[9];
  EXPECT_TRUE(lines[12].starts_with("B*   ｰ   ｱ   ｲ")) << lines[12];  // half-width katakana
  EXPECT_TRUE(lines[16].ends_with(" ⊏   ⬚   ⬚   ⬚ ")) << lines[16];   // 0xFC lead; 0xFD-0xFF
  // Whatever byte lengths the markers have, each line matches the header's width in columns.
  for (const std::string& line : lines) EXPECT_EQ(WidthOf(line), WidthOf(lines[0])) << line;
}

TEST(ChartText, WidensEveryColumnForAWideCharacter) {
  core::ByteCharacters characters = CodePage932();
  characters[0x80] = U'\u3042';  // あ, two columns: " あ " takes four
  settings::ViewOptions view;
  view.eightBits = true;
  const std::vector<std::string> lines = Lines(ChartText(view, characters));
  // One two-column character widens every cell of the chart, the headers included.
  EXPECT_TRUE(lines[0].starts_with("      *0   *1 ")) << lines[0];
  EXPECT_TRUE(lines[9].starts_with(" 8*   あ   ⬚  ")) << lines[9];
  // 17 * 4 + 16 = 84 columns per line, against 17 cells of four, 68, without the wide character.
  for (const std::string& line : lines) EXPECT_EQ(WidthOf(line), 17 * 4 + 16) << line;
}

// Code page 1255 holds the two bidirectional marks and the Hebrew points,
// combining marks with no letter before them in their cell.
TEST(ChartText, ShowsBidiMarksByNameAndBareCombiningMarksOnACircle) {
  // Only the bytes that matter here are set on an ASCII base; every other upper byte stays
  // unassigned and shows ⬚.
  core::ByteCharacters characters = core::AsciiOnlyCharacters();
  characters[0xC4] = U'\u05B4';  // HEBREW POINT HIRIQ
  characters[0xE0] = U'\u05D0';  // HEBREW LETTER ALEF
  characters[0xFD] = U'\u200E';  // LEFT-TO-RIGHT MARK
  characters[0xFE] = U'\u200F';  // RIGHT-TO-LEFT MARK
  settings::ViewOptions view;
  view.eightBits = true;
  const std::string text = ChartText(view, characters);
  // Neither mark may appear raw anywhere in the output; each is written by name.
  for (const char* raw : {"\u200E", "\u200F"}) EXPECT_EQ(text.find(raw), std::string::npos);
  const std::vector<std::string> lines = Lines(text);
  // The bare point at 0xC4, the fifth cell of row C*, stands on a dotted circle so that its cell
  // has a base character.
  EXPECT_TRUE(lines[13].starts_with(" C*     ⬚     ⬚     ⬚     ⬚     ◌ִ     ⬚")) << lines[13];
  EXPECT_TRUE(lines[16].ends_with("    LRM   RLM    ⬚  ")) << lines[16];
  EXPECT_TRUE(lines[15].starts_with(" E*     א     ⬚")) << lines[15];
  for (const std::string& line : lines) EXPECT_EQ(WidthOf(line), WidthOf(lines[0])) << line;
}

// A range keeps the header row and the rows that hold its codes; a cell
// outside it is blank, so every cell still stands under its own headers.
struct RangeCase {
  const char* name;
  // Braced as {vertical, eightBits, rawCode}, the order the command-line tests give these flags.
  settings::ViewOptions view;
  // First and last code of the range, both included: {0x41, 0x5A} keeps A through Z.
  CodeSpan span;
  // The complete expected output, line by line.
  std::vector<std::string> lines;
};

class ChartTextOfARange : public testing::TestWithParam<RangeCase> {};

TEST_P(ChartTextOfARange, KeepsTheRowsOfTheRangeAndBlanksTheRest) {
  const RangeCase& c = GetParam();
  LeadBytes leadBytes{};
  for (int b = 0x81; b <= 0x9F; ++b) leadBytes[b] = true;
  // Only 0x81..0x9F are lead bytes here, which covers the case that crosses into 0x81.
  const std::vector<std::string> lines = Lines(ChartText(c.view, CodePage932(), leadBytes, c.span));
  // Compared as whole vectors, so a missing or extra row fails as well as a wrong one.
  EXPECT_EQ(lines, c.lines);
  for (const std::string& line : lines) EXPECT_EQ(WidthOf(line), WidthOf(lines[0])) << line;
}

// In CapitalLetters the cells are three columns wide instead of four, as no kept cell holds a
// control abbreviation, and 0x40 and 0x5B..0x5F are blank; OneControlCode keeps the width four for
// ESC. Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ChartTextOfARange,
    testing::Values(
        RangeCase{"CapitalLetters",
                  {},
                  {0x41, 0x5A},
                  {"   *0 *1 *2 *3 *4 *5 *6 *7 *8 *9 *A *B *C *D *E *F",
                   "4*    A  B  C  D  E  F  G  H  I  J  K  L  M  N  O ",
                   "5* P  Q  R  S  T  U  V  W  X  Y  Z                "}},
        RangeCase{"OneControlCode",
                  {},
                  {0x1B, 0x1B},
                  {"    *0  *1  *2  *3  *4  *5  *6  *7  *8  *9  *A  *B  *C  *D  *E  *F ",
                   "1*                                              ESC                "}},
        RangeCase{"VerticalKeepsTheRowsOfTheLowDigits",
                  {true, false, false},
                  {0x41, 0x43},
                  {"   0* 1* 2* 3* 4* 5* 6* 7*", "*1             A          ",
                   "*2             B          ", "*3             C          "}},
        RangeCase{"AcrossTheHalves",
                  {false, true, false},
                  {0x7E, 0x81},
                  {"    *0  *1  *2  *3  *4  *5  *6  *7  *8  *9  *A  *B  *C  *D  *E  *F ",
                   "7*                                                           ~  DEL",
                   "8*   ⬚   ⊏                                                         "}}),
    [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

// WidthOf relies on these widths when it checks that the charts' columns line up.
TEST(DisplayWidth, CountsTerminalColumns) {
  EXPECT_EQ(DisplayWidth(U'A'), 1);
  EXPECT_EQ(DisplayWidth(U'\uFF71'), 1);  // ｱ
  EXPECT_EQ(DisplayWidth(U'\u3042'), 2);  // あ
  EXPECT_EQ(DisplayWidth(U'\u0301'), 0);  // a combining accent
  EXPECT_EQ(DisplayWidth(U'\u241B'), 1);  // ␛
}

}  // namespace
}  // namespace cli
