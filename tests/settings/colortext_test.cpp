/*
 * Checks the conversion between colour values and their text in the settings file: named colours
 * in both directions, how other text is read and written back, and the error raised for text that
 * is not a colour. StringToColor accepts a name in any letter case, a decimal number, or $
 * followed by hex digits. ColorToString writes a name when the value has one, and otherwise $ with
 * eight upper-case hex digits. Invalid text raises platform::Error, whose message quotes the text.
 */
#include "settings/colortext.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace {

using platform::TColor;

// "'<text>' は整数ではありません" in code page 932.
std::string NotAnInteger(const std::string& text) {
  // The message is the text in single quotes, a space and a fixed byte suffix. It is compared as
  // bytes, so the suffix must stay exactly as written.
  return "'" + text +
         "' \x82\xCD\x90\xAE\x90\x94\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";
}

struct NameCase {
  const char* name;
  std::uint32_t value;
};

class ColorNameTest : public testing::TestWithParam<NameCase> {};

// Checks both directions per case, so each listed value maps to its name and back to itself.
TEST_P(ColorNameTest, NameAndValueConvertBothWays) {
  const TColor value = static_cast<TColor>(GetParam().value);
  EXPECT_EQ(settings::ColorToString(value), GetParam().name);
  EXPECT_EQ(settings::StringToColor(GetParam().name), value);
}

// In the first sixteen, red is the low byte: clRed is 0x000000FF and clBlue is 0x00FF0000. From
// 0x80000000 the names run consecutively in the low byte up to 0x80000018, and clNone stands apart
// at 0x1FFFFFFF.
INSTANTIATE_TEST_SUITE_P(
    Names, ColorNameTest,
    testing::Values(NameCase{"clBlack", 0x00000000}, NameCase{"clMaroon", 0x00000080},
                    NameCase{"clGreen", 0x00008000}, NameCase{"clOlive", 0x00008080},
                    NameCase{"clNavy", 0x00800000}, NameCase{"clPurple", 0x00800080},
                    NameCase{"clTeal", 0x00808000}, NameCase{"clGray", 0x00808080},
                    NameCase{"clSilver", 0x00C0C0C0}, NameCase{"clRed", 0x000000FF},
                    NameCase{"clLime", 0x0000FF00}, NameCase{"clYellow", 0x0000FFFF},
                    NameCase{"clBlue", 0x00FF0000}, NameCase{"clFuchsia", 0x00FF00FF},
                    NameCase{"clAqua", 0x00FFFF00}, NameCase{"clWhite", 0x00FFFFFF},
                    NameCase{"clScrollBar", 0x80000000}, NameCase{"clBackground", 0x80000001},
                    NameCase{"clActiveCaption", 0x80000002},
                    NameCase{"clInactiveCaption", 0x80000003}, NameCase{"clMenu", 0x80000004},
                    NameCase{"clWindow", 0x80000005}, NameCase{"clWindowFrame", 0x80000006},
                    NameCase{"clMenuText", 0x80000007}, NameCase{"clWindowText", 0x80000008},
                    NameCase{"clCaptionText", 0x80000009}, NameCase{"clActiveBorder", 0x8000000A},
                    NameCase{"clInactiveBorder", 0x8000000B},
                    NameCase{"clAppWorkSpace", 0x8000000C}, NameCase{"clHighlight", 0x8000000D},
                    NameCase{"clHighlightText", 0x8000000E}, NameCase{"clBtnFace", 0x8000000F},
                    NameCase{"clBtnShadow", 0x80000010}, NameCase{"clGrayText", 0x80000011},
                    NameCase{"clBtnText", 0x80000012},
                    NameCase{"clInactiveCaptionText", 0x80000013},
                    NameCase{"clBtnHighlight", 0x80000014}, NameCase{"cl3DDkShadow", 0x80000015},
                    NameCase{"cl3DLight", 0x80000016}, NameCase{"clInfoText", 0x80000017},
                    NameCase{"clInfoBk", 0x80000018}, NameCase{"clNone", 0x1FFFFFFF}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
  const char* name;
  const char* text;     // as read from the file
  const char* written;  // as written back
};

class ColorTextTest : public testing::TestWithParam<TextCase> {};

// Reads the text and writes the result back, so the test compares the normal written form rather
// than the value.
TEST_P(ColorTextTest, IsReadAndWrittenBack) {
  EXPECT_EQ(settings::ColorToString(settings::StringToColor(GetParam().text)), GetParam().written);
}

// Traced values: 16711680 is 0xFF0000, which is clBlue. 33023 is 0x80FF, written $000080FF. -1
// becomes all ones, $FFFFFFFF. A leading blank is skipped, so " 255" reads as clRed.
INSTANTIATE_TEST_SUITE_P(Texts, ColorTextTest,
                         testing::Values(TextCase{"NameInAnyCase", "clwindow", "clWindow"},
                                         TextCase{"NameInCapitals", "CLBTNFACE", "clBtnFace"},
                                         TextCase{"DecimalOfANamedColour", "16711680", "clBlue"},
                                         TextCase{"HexOfANamedColour", "$00FFFFFF", "clWhite"},
                                         TextCase{"UnnamedHexKept", "$00FF8080", "$00FF8080"},
                                         TextCase{"LowerCaseHexWrittenUpper", "$00ff8080",
                                                  "$00FF8080"},
                                         TextCase{"DecimalWrittenAsHex", "33023", "$000080FF"},
                                         TextCase{"UnnamedSystemColour", "$8000001E", "$8000001E"},
                                         TextCase{"NegativeDecimal", "-1", "$FFFFFFFF"},
                                         TextCase{"LeadingBlank", " 255", "clRed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColorToStringTest, OrangeIsWrittenAsEightHexDigits) {
  // Rgb(255, 128, 0) puts red in the low byte, giving 0x000080FF, which has no name.
  EXPECT_EQ(settings::ColorToString(platform::Rgb(255, 128, 0)), "$000080FF");
}

struct BadCase {
  const char* name;
  const char* text;
};

class StringToColorErrorTest : public testing::TestWithParam<BadCase> {};

TEST_P(StringToColorErrorTest, RaisesTheConversionErrorWithTheText) {
  try {
    settings::StringToColor(GetParam().text);
    // Reached only if no error was raised; a throwing case must carry the exact message instead.
    FAIL() << "no error";
  } catch (const platform::Error& e) {
    EXPECT_EQ(e.Message(), NotAnInteger(GetParam().text));
  }
}

// Hex with 0x is refused although $ hex is accepted. $100000000 needs nine hex digits and does not
// fit 32 bits. Text after a number is not ignored.
INSTANTIATE_TEST_SUITE_P(
    Texts, StringToColorErrorTest,
    testing::Values(BadCase{"Empty", ""}, BadCase{"HexWith0xIsForIntegersOnly", "0x00FF00"},
                    BadCase{"UnknownName", "clPink"}, BadCase{"LoneDollar", "$"},
                    BadCase{"TrailingText", "255px"}, BadCase{"Over32Bits", "$100000000"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
