/*
 * Tests Shown, which spells every character a terminal could act on as an escape. Also tests
 * Echoed, which cuts a long text to a count of characters and adds an ellipsis.
 */
#include "core/shown.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

struct ShownCase {
  const char* name;
  std::string text;
  std::string shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ShownTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownTest, EscapesWhatATerminalWouldObey) {
  EXPECT_EQ(Shown(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShownTest,
    ::testing::Values(ShownCase{"PlainTextUnchanged", "ESCAPE \\e 'x' エスケープ ｱ é",
                                "ESCAPE \\e 'x' エスケープ ｱ é"},
                      ShownCase{"TitleSequence", "\x1b]0;owned\x07", "\\e]0;owned\\x07"},
                      ShownCase{"ClearScreen", "\x1b[2J", "\\e[2J"},
                      ShownCase{"CommonControls", "a\nb\tc\rd", "a\\nb\\tc\\rd"},
                      ShownCase{"NulAndDel", std::string("\0\x7f", 2), "\\x00\\x7F"},
                      ShownCase{"C1ControlAsUtf8",
                                "\xc2\x9b"
                                "2J",
                                "\\u009B2J"},
                      ShownCase{"RawC1ByteIsNoUtf8",
                                "\x9b"
                                "2J",
                                "\\x9B2J"},
                      ShownCase{"TruncatedSequence", "\xe3\x81", "\\xE3\\x81"},
                      ShownCase{"OverlongSlash", "\xc0\xaf", "\\xC0\\xAF"},
                      ShownCase{"RightToLeftOverride", "abc\u202Edef", "abc\\u202Edef"},
                      ShownCase{"IsolatesAndMarks", "\u2066\u200F\u061C", "\\u2066\\u200F\\u061C"},
                      ShownCase{"LineSeparator", "a\u2028b", "a\\u2028b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Echoed, CutsALongTextWithAnEllipsis) {
  EXPECT_EQ(Echoed(std::string(100000, 'a')), std::string(60, 'a') + "…");
  EXPECT_EQ(Echoed(std::string(60, 'a')), std::string(60, 'a'));
  // The limit counts characters, not bytes: three kana of three bytes each stay whole.
  EXPECT_EQ(Echoed("エスケープ文字", 3), "エスケ…");
}

TEST(Echoed, NeverCutsInsideACharacterOrAnEscape) {
  // An escape counts as one character, so a limit of 3 keeps a, b and the whole \e.
  EXPECT_EQ(Echoed("ab\x1b[2J", 3), "ab\\e…");
  EXPECT_EQ(Echoed("\xff\xfe"
                   "abc",
                   2),
            "\\xFF\\xFE…");
}

}  // namespace
}  // namespace core
