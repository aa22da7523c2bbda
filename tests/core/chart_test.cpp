/*
 * Tests the code chart's geometry and cell text. CellOfCode and CodeAt map each byte to a 1-based
 * column and row and back, in the horizontal layout (low hex digit across) or the vertical one
 * (high digit across). ChartCellText gives each code's text with or without raw control bytes. A
 * whole Chart adds a header line and column at index 0, and is checked cell by cell against these
 * functions.
 */
#include "core/chart.h"

#include <gtest/gtest.h>

#include <string>

#include "core/codeforms.h"

namespace core {
namespace {

using namespace std::string_literals;

// Rows and columns start at 1 because index 0 holds the headers in a whole chart.
TEST(ChartTest, CellOfCodeAndCodeAtAreInverseInBothLayouts) {
  for (bool vertical : {false, true}) {
    for (int code = 0; code <= 255; ++code) {
      SCOPED_TRACE(testing::Message() << "vertical " << vertical << " code " << code);
      const Cell cell = CellOfCode(code, vertical);
      EXPECT_GE(cell.col, 1);
      EXPECT_LE(cell.col, 16);
      EXPECT_GE(cell.row, 1);
      EXPECT_LE(cell.row, 16);
      EXPECT_EQ(CodeAt(cell.col, cell.row, vertical), code);
    }
  }
}

// Horizontal: code = (row − 1) × 16 + (col − 1), so col 12, row 3 gives 0x2B. Vertical swaps the
// roles, so col 12, row 3 gives 11 × 16 + 2 = 0xB2.
TEST(ChartTest, CodeAtCases) {
  struct Case {
    const char* name;
    int col, row;
    bool vertical;
    int code;
  };
  const Case cases[] = {
      {"HorizontalFirst", 1, 1, false, 0x00},   {"HorizontalLast7Bit", 16, 8, false, 0x7F},
      {"HorizontalA", 2, 5, false, 0x41},       {"HorizontalCol5Row2", 5, 2, false, 0x14},
      {"HorizontalLast", 16, 16, false, 0xFF},  {"VerticalFirst", 1, 1, true, 0x00},
      {"VerticalA", 5, 2, true, 0x41},          {"VerticalCol2Row5", 2, 5, true, 0x14},
      {"VerticalLast7Bit", 8, 16, true, 0x7F},  {"VerticalLast", 16, 16, true, 0xFF},
      {"VerticalCol12Row3", 12, 3, true, 0xB2}, {"HorizontalCol12Row3", 12, 3, false, 0x2B},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeAt(c.col, c.row, c.vertical), c.code) << c.name;
  // 0xB4 horizontally: low digit 4 gives col 5, high digit B gives row 12.
  EXPECT_EQ(CellOfCode(0xB4, false), (Cell{5, 12}));
  EXPECT_EQ(CellOfCode(0x72, true), (Cell{8, 3}));
}

TEST(ChartTest, HeadersNameOneUpperCaseDigitWithAnAsterisk) {
  const char digits[] = "0123456789ABCDEF";
  for (int d = 0; d < 16; ++d) {
    EXPECT_EQ(LowDigitHeader(d), (std::string{'*', digits[d]}));
    EXPECT_EQ(HighDigitHeader(d), (std::string{digits[d], '*'}));
  }
  EXPECT_EQ(LowDigitHeader(0xA), "*A");
  EXPECT_EQ(HighDigitHeader(7), "7*");
}

// Mnemonics are padded to three characters; raw control bytes sit between blanks, except DEL,
// which stands bare. Raw space is a single blank, and codes from 0x80 up appear as the byte
// between blanks whether raw is set or not. The "s suffix keeps the embedded NUL in the expected
// string.
TEST(ChartTest, CellTextCases) {
  struct Case {
    const char* name;
    int code;
    bool raw;
    std::string text;
  };
  const Case cases[] = {
      {"NulMnemonic", 0x00, false, "NUL"},
      {"NulRaw", 0x00, true, " \0 "s},
      {"LineFeedMnemonicKeepsBlank", 0x0A, false, "LF "},
      {"LineFeedRaw", 0x0A, true, " \n "},
      {"UnitSeparatorMnemonic", 0x1F, false, "US "},
      {"SpaceMnemonic", 0x20, false, "SP "},
      {"SpaceRawIsOneBlank", 0x20, true, " "},
      {"Bang", 0x21, false, "!"},
      {"BangRaw", 0x21, true, "!"},
      {"Ampersand", 0x26, true, "&"},
      {"Tilde", 0x7E, false, "~"},
      {"DeleteMnemonic", 0x7F, false, "DEL"},
      {"DeleteRaw", 0x7F, true, "\x7F"},
      {"FirstEightBit", 0x80, false, " \x80 "},
      {"FirstEightBitRaw", 0x80, true, " \x80 "},
      {"LastCode", 0xFF, false, " \xFF "},
      {"LastCodeRaw", 0xFF, true, " \xFF "},
  };
  for (const Case& c : cases) EXPECT_EQ(ChartCellText(c.code, c.raw), c.text) << c.name;
}

// Without raw code, each 7-bit cell is the str form. The printable codes 0x21-0x7E look the same
// either way.
TEST(ChartTest, WithoutRawCodeSevenBitCellsShowTheStrForm) {
  for (int code = 0; code < 0x80; ++code) {
    EXPECT_EQ(ChartCellText(code, false), ControlMnemonic(code)) << code;
  }
  for (int code = 0x21; code < 0x7F; ++code) {
    EXPECT_EQ(ChartCellText(code, true), ChartCellText(code, false)) << code;
  }
}

}  // namespace
}  // namespace core

// Expected counts include the header line: 16 + 1 = 17, or 8 + 1 = 9 when only 7-bit codes are
// shown.
struct ChartCase {
  const char* name;
  bool vertical, eightBits, rawCode;
  int cols, rows;
};

class WholeChartTest : public testing::TestWithParam<ChartCase> {};

// Every cell of the whole chart is the header, the code's text or the empty
// corner, in the place the layout rules give it.
TEST_P(WholeChartTest, EveryCellFollowsTheLayoutRules) {
  const ChartCase& c = GetParam();
  const core::Chart chart(c.vertical, c.eightBits, c.rawCode);
  ASSERT_EQ(chart.ColCount(), c.cols);
  ASSERT_EQ(chart.RowCount(), c.rows);
  EXPECT_EQ(chart.Text(0, 0), "");
  for (int col = 0; col < c.cols; ++col) {
    for (int row = 0; row < c.rows; ++row) {
      SCOPED_TRACE(testing::Message() << "cell " << col << ", " << row);
      // In the vertical layout, columns are the lines (high digit) and rows the positions; the
      // horizontal layout is the reverse.
      const int lineIndex = c.vertical ? col : row;
      const int positionIndex = c.vertical ? row : col;
      if (col == 0 && row == 0) continue;
      if (lineIndex == 0) {
        EXPECT_EQ(chart.Text(col, row), core::LowDigitHeader(positionIndex - 1));
      } else if (positionIndex == 0) {
        EXPECT_EQ(chart.Text(col, row), core::HighDigitHeader(lineIndex - 1));
      } else {
        const int code = core::CodeAt(col, row, c.vertical);
        EXPECT_EQ(chart.Text(col, row), core::ChartCellText(code, c.rawCode));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, WholeChartTest,
                         testing::Values(ChartCase{"Horizontal", false, false, false, 17, 9},
                                         ChartCase{"Vertical", true, false, false, 9, 17},
                                         ChartCase{"Horizontal8BitRaw", false, true, true, 17, 17},
                                         ChartCase{"Vertical8Bit", true, true, false, 17, 17}),
                         [](const testing::TestParamInfo<ChartCase>& info) {
                           return std::string(info.param.name);
                         });

// Whole-chart indices match CodeAt because both count the headers as index 0. In the 7-bit
// vertical chart, column 8 is the last and carries "7*".
TEST(ChartTest, WholeChartCodesStandWhereTheWindowPutsThem) {
  const core::Chart horizontal(false, true, false);
  EXPECT_EQ(horizontal.Text(2, 5), "A");  // 0x41: row 4*, column *1
  EXPECT_EQ(horizontal.Text(1, 0), "*0");
  EXPECT_EQ(horizontal.Text(0, 16), "F*");
  const core::Chart vertical(true, false, false);
  EXPECT_EQ(vertical.Text(5, 2), "A");
  EXPECT_EQ(vertical.Text(8, 0), "7*");
}
