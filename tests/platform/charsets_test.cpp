// What an 8-bit code shows in a font of each character set: the byte decoded
// through the character set's code page.

#include "platform/charsets.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ansi.h"

namespace {

// bytes are read in the code page of charset.
struct CharsetCase {
  const char* name;
  platform::FontCharset charset;
  std::string bytes;
  std::string shown;  // UTF-8
};

class CharsetCodePage : public testing::TestWithParam<CharsetCase> {};

// The enum goes through CharsetNumber to its number and through CodePageOfCharset to a code page,
// and DecodeToUtf8 decodes the bytes with that code page.
TEST_P(CharsetCodePage, DecidesWhatTheBytesShow) {
  const CharsetCase& c = GetParam();
  EXPECT_EQ(platform::DecodeToUtf8(c.bytes,
                                   platform::CodePageOfCharset(platform::CharsetNumber(c.charset)))
                .Units(),
            c.shown);
}

// kSymbol decodes as Western European, and kDefault, kOem and the unlisted number 99 all take the
// ANSI code page, so those last three pass only where that is code page 932.
INSTANTIATE_TEST_SUITE_P(
    Charsets, CharsetCodePage,
    testing::Values(
        CharsetCase{"ShiftJisKatakana", platform::FontCharset::kShiftJis, "\xB1", "ｱ"},
        CharsetCase{"ShiftJisDoubleByte", platform::FontCharset::kShiftJis, "\x82\xA0", "あ"},
        CharsetCase{"AnsiIsWesternEurope", platform::FontCharset::kAnsi, "\x80\xE9", "€é"},
        CharsetCase{"SymbolDrawsAsWesternEurope", platform::FontCharset::kSymbol, "\xE9", "é"},
        CharsetCase{"Russian", platform::FontCharset::kRussian, "\xC0\xFF", "Ая"},
        CharsetCase{"Greek", platform::FontCharset::kGreek, "\xC1", "Α"},
        CharsetCase{"EastEurope", platform::FontCharset::kEastEurope, "\x8A\xB9", "Šą"},
        CharsetCase{"Thai", platform::FontCharset::kThai, "\xA1", "ก"},
        // The system's ANSI code page, Shift-JIS here.
        CharsetCase{"DefaultIsTheAnsiCodePage", platform::FontCharset::kDefault, "\xB1", "ｱ"},
        CharsetCase{"OemIsTheAnsiCodePage", platform::FontCharset::kOem, "\xB1", "ｱ"},
        CharsetCase{"UnknownNumberIsTheAnsiCodePage", static_cast<platform::FontCharset>(99),
                    "\xB1", "ｱ"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
