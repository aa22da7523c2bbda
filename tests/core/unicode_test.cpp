/*
 * Tests the UTF-8 helpers and the code page table lookups. DecodeUtf8 accepts only well-formed
 * text, AppendUtf8 writes only real characters, and CharacterOfCode and CodeOfCharacter map a
 * table in both directions.
 */
#include "core/unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::optional<std::u32string> characters;
};

class DecodeUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(DecodeUtf8Test, DecodesWellFormedTextOnly) {
  EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().characters);
}

// The rejected cases sit just past each boundary: a lone or wrong continuation byte, a cut-short
// sequence, and overlong two-, three- and four-byte forms. So do a surrogate, the first value
// above U+10FFFF and a five-byte lead, while U+0000 still decodes as a character.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecodeUtf8Test,
    ::testing::Values(Utf8Case{"Empty", "", U""}, Utf8Case{"Ascii", "A\x1b", U"A\x1b"},
                      Utf8Case{"ZeroByte", std::string("\0", 1), std::u32string(1, U'\0')},
                      Utf8Case{"TwoBytes", "\xC2\xB1", U"\u00B1"},
                      Utf8Case{"ThreeBytes", "\xEF\xBD\xB1", U"\uFF71"},
                      Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                      Utf8Case{"Largest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
                      Utf8Case{"LoneTrailByte", "\x80", std::nullopt},
                      Utf8Case{"ShiftJisByte", "\xB1", std::nullopt},
                      Utf8Case{"CutShort", "\xE3\x81", std::nullopt},
                      Utf8Case{"BadTrailByte", "\xE3\x41\x82", std::nullopt},
                      Utf8Case{"OverlongSlash", "\xC0\xAF", std::nullopt},
                      Utf8Case{"OverlongThreeBytes", "\xE0\x80\x80", std::nullopt},
                      Utf8Case{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", std::nullopt},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", std::nullopt},
                      Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", std::nullopt},
                      Utf8Case{"FiveByteLead", "\xF8\x88\x80\x80\x80", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppendUtf8, EncodesEveryLengthAndDecodesBack) {
  // The values sit on either side of each length change (7F/80, 7FF/800, FFFF/10000) plus the
  // largest code point, so every UTF-8 length is encoded and decoded back.
  for (const char32_t c : {U'\0', U'\x7F', U'\x80', U'\u07FF', U'\u0800', U'\uFFFD', U'\uFFFF',
                           U'\U00010000', U'\U0010FFFF'}) {
    std::string bytes;
    AppendUtf8(bytes, c);
    EXPECT_EQ(DecodeUtf8(bytes), std::u32string(1, c)) << std::hex << static_cast<unsigned long>(c);
  }
}

TEST(AppendUtf8, WritesNothingForWhatIsNoCharacter) {
  std::string bytes = "x";
  // A surrogate, a value past U+10FFFF and kNoCharacter each append nothing, leaving the x already
  // there.
  AppendUtf8(bytes, 0xD800);
  AppendUtf8(bytes, 0x110000);
  AppendUtf8(bytes, kNoCharacter);
  EXPECT_EQ(bytes, "x");
}

TEST(CodePageTable, MapsBothWays) {
  ByteCharacters characters = AsciiOnlyCharacters();
  characters[0xB1] = 0xFF71;
  characters[0xC0] = 0xFF71;  // two bytes for one character: the lower wins
  characters[0xC1] = 0xDC00;  // a surrogate is no character
  EXPECT_EQ(CharacterOfCode(characters, 0x41), U'A');
  EXPECT_EQ(CharacterOfCode(characters, 0xB1), U'\uFF71');
  // 0x80 has no character in the ASCII-only table, and 0xC1 holds a surrogate, so both give
  // nullopt.
  EXPECT_EQ(CharacterOfCode(characters, 0x80), std::nullopt);
  EXPECT_EQ(CharacterOfCode(characters, 0xC1), std::nullopt);
  EXPECT_EQ(CodeOfCharacter(characters, U'A'), 0x41);
  EXPECT_EQ(CodeOfCharacter(characters, U'\uFF71'), 0xB1);
  EXPECT_EQ(CodeOfCharacter(characters, U'\u3042'), std::nullopt);
  EXPECT_EQ(CodeOfCharacter(characters, kNoCharacter), std::nullopt);
  EXPECT_EQ(CodeOfCharacter(characters, 0xDC00), std::nullopt);
}

}  // namespace
}  // namespace core
