// What an 8-bit code shows in a font of each character set: the byte decoded
// through the character set's code page.

#include "platform/charsets.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ansi.h"

namespace {

struct CharsetCase {
  const char* name;
  int charset;
  std::string bytes;
  std::string shown;  // UTF-8
};

class CharsetCodePage : public testing::TestWithParam<CharsetCase> {};

TEST_P(CharsetCodePage, DecidesWhatTheBytesShow) {
  const CharsetCase& c = GetParam();
  EXPECT_EQ(platform::DecodeToUtf8(c.bytes, platform::CodePageOfCharset(c.charset)).Units(),
            c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Charsets, CharsetCodePage,
    testing::Values(CharsetCase{"ShiftJisKatakana", platform::SHIFTJIS_CHARSET, "\xB1", "ｱ"},
                    CharsetCase{"ShiftJisDoubleByte", platform::SHIFTJIS_CHARSET, "\x82\xA0", "あ"},
                    CharsetCase{"AnsiIsWesternEurope", platform::ANSI_CHARSET, "\x80\xE9", "€é"},
                    CharsetCase{"SymbolDrawsAsWesternEurope", platform::SYMBOL_CHARSET, "\xE9",
                                "é"},
                    CharsetCase{"Russian", platform::RUSSIAN_CHARSET, "\xC0\xFF", "Ая"},
                    CharsetCase{"Greek", platform::GREEK_CHARSET, "\xC1", "Α"},
                    CharsetCase{"EastEurope", platform::EASTEUROPE_CHARSET, "\x8A\xB9", "Šą"},
                    CharsetCase{"Thai", platform::THAI_CHARSET, "\xA1", "ก"},
                    // The system's ANSI code page, Shift-JIS here.
                    CharsetCase{"DefaultIsTheAnsiCodePage", platform::DEFAULT_CHARSET, "\xB1", "ｱ"},
                    CharsetCase{"OemIsTheAnsiCodePage", platform::OEM_CHARSET, "\xB1", "ｱ"},
                    CharsetCase{"UnknownNumberIsTheAnsiCodePage", 99, "\xB1", "ｱ"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
