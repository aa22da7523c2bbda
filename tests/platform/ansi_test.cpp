/*
 * Tests the platform layer's conversions between code page bytes and UTF-8. AnsiToUtf8 and
 * Utf8ToAnsi are checked as a round trip, and DecodeToUtf8 with a chosen code page and an optional
 * replacement text. Also covered are the per-byte table from ByteCharactersOf, the lead byte sets
 * from LeadBytesOf, ReplacedBytesAreLead, and the case folding of SameTextIgnoringCase. Most
 * suites are parameterized: each case struct carries a name that the instantiation's lambda makes
 * the test name, so a failure reports the case. The ANSI cases are written in code page 932 bytes,
 * so they pass only where that is the ANSI code page.
 */
#include "platform/ansi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "support/ansi_text.h"

namespace {

// One text in both forms. Every case is checked in both directions, so each byte string must be
// the one the encoder chooses for that text, not merely one that decodes to it.
struct ConversionCase {
  const char* name;
  std::string ansi;  // code page 932 bytes
  std::string utf8;
};

class AnsiConversionTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(AnsiConversionTest, DecodesTheBytes) {
  // Units() is compared byte for byte, so the NulKept case needs an embedded NUL to pass through
  // rather than end the text.
  EXPECT_EQ(platform::AnsiToUtf8(GetParam().ansi).Units(), GetParam().utf8);
}

TEST_P(AnsiConversionTest, EncodesBackToTheSameBytes) {
  EXPECT_EQ(platform::Utf8ToAnsi(core::Utf8Text(GetParam().utf8)), GetParam().ansi);
}

// TrailByteIsBackslash: 0x83 0x5C is one double-byte character although its trail byte equals
// ASCII '\', so splitting the text at byte 0x5C would fail it. BackslashAndTildeStayAscii checks
// that 0x5C and 0x7E map to themselves both ways.
INSTANTIATE_TEST_SUITE_P(
    Texts, AnsiConversionTest,
    testing::Values(ConversionCase{"Empty", "", ""},
                    ConversionCase{"DefaultFontName", testing_support::kDefaultFace,
                                   "ＭＳ Ｐゴシック"},
                    ConversionCase{"HalfWidthKatakana", "\xCC\xA7\xB2\xD9", "ﾌｧｲﾙ"},
                    ConversionCase{"BackslashAndTildeStayAscii", "C:\\~", "C:\\~"},
                    ConversionCase{"TrailByteIsBackslash", "\x83\x5C", "ソ"},
                    ConversionCase{"NulKept", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected text uses U+FFFD wherever a byte is no character, because no replacement is passed.
struct InvalidCase {
  const char* name;
  std::string bytes;
  std::string expected;
};

class InvalidBytesTest : public testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidBytesTest, BecomeReplacementCharactersAndTheRestIsKept) {
  // LeadByteWithBadTrail shows that only the lead byte 0x82 is replaced, while the space after it
  // decodes on its own. LeadByteAtEnd shows that a lead byte with nothing after it is replaced
  // too.
  EXPECT_EQ(platform::DecodeToUtf8(GetParam().bytes, 932).Units(), GetParam().expected);
}

// BetweenValidText: the 0xFF between two valid pairs becomes a single replacement, and the pairs
// on both sides decode as usual.
INSTANTIATE_TEST_SUITE_P(
    Bytes, InvalidBytesTest,
    testing::Values(InvalidCase{"UnassignedSingleByte", "a\xA0z", "a\uFFFDz"},
                    InvalidCase{"LeadByteWithBadTrail", "a\x82\x20z", "a\uFFFD z"},
                    InvalidCase{"LeadByteAtEnd", "ab\x82", "ab\uFFFD"},
                    InvalidCase{"TwoInARow", "\xFD\xFEok", "\uFFFD\uFFFDok"},
                    InvalidCase{"BetweenValidText", "\x82\xA0\xFF\x82\xA2", "あ\uFFFDい"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8ToAnsiTest, CharacterMissingFromTheCodePageBecomesAQuestionMark) {
  // Utf8ToAnsi writes one '?' for each character it cannot encode: one the code page lacks, one
  // outside the BMP, or an invalid UTF-8 byte. The letters around it are kept.
  EXPECT_EQ(platform::Utf8ToAnsi(core::Utf8Text("a€b")),
            "a?b");  // the euro sign is not in code page 932
  EXPECT_EQ(platform::Utf8ToAnsi(core::Utf8Text("x😀y")), "x?y");  // nor is anything outside the BMP
  EXPECT_EQ(platform::Utf8ToAnsi(core::Utf8Text("a\xFFz")), "a?z") << "invalid UTF-8";
}

// Names the code page explicitly instead of relying on the system's ANSI code page.
struct CodePageCase {
  const char* name;
  std::string bytes;
  int codePage;
  std::string utf8;
};

class DecodeToUtf8Test : public testing::TestWithParam<CodePageCase> {};

TEST_P(DecodeToUtf8Test, UsesTheGivenCodePage) {
  // An unknown number such as 99999 still decodes ASCII and replaces the high byte with U+FFFD.
  EXPECT_EQ(platform::DecodeToUtf8(GetParam().bytes, GetParam().codePage).Units(), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(CodePages, DecodeToUtf8Test,
                         testing::Values(CodePageCase{"WesternEuro", "\x80\xE9", 1252, "€é"},
                                         CodePageCase{"CentralEuropean", "\x8A\xB9", 1250, "Šą"},
                                         CodePageCase{"Cyrillic", "\xC0\xFF", 1251, "Ая"},
                                         CodePageCase{"UnknownCodePageKeepsAscii", "A\xC0", 99999,
                                                      "A\uFFFD"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bytes that are no character of their own in the code page are each told
// by the given replacement; characters, double-byte ones included, decode
// as usual.
class DecodeWithReplacementTest : public testing::TestWithParam<CodePageCase> {};

TEST_P(DecodeWithReplacementTest, MarksEachByteThatIsNoCharacter) {
  // With a replacement text, that text is written once for each byte that is no character. In
  // LoneLeadByteInBlanks, the lead 0x81 is followed by a blank and cannot pair, so the lead alone
  // gives "<?>" and the blanks are kept.
  EXPECT_EQ(
      platform::DecodeToUtf8(GetParam().bytes, GetParam().codePage, core::Utf8Text("<?>")).Units(),
      GetParam().utf8);
}

// UnassignedBytes: the five bytes 0x80, 0xA0, 0xFD, 0xFE and 0xFF are none of them a character on
// their own in code page 932, so they give five markers. In code page 1252, 0x81 is marked while
// 0x80 decodes to the euro sign.
INSTANTIATE_TEST_SUITE_P(
    CodePages, DecodeWithReplacementTest,
    testing::Values(CodePageCase{"LoneLeadByteInBlanks", " \x81 ", 932, " <?> "},
                    CodePageCase{"LeadByteWithItsTrail", "\x82\xA0", 932, "あ"},
                    CodePageCase{"UnassignedBytes", "\x80\xA0\xFD\xFE\xFF", 932, "<?><?><?><?><?>"},
                    CodePageCase{"HalfWidthKatakana", "\xB1", 932, "ｱ"},
                    CodePageCase{"UnassignedInWesternEuro", "\x81\x80", 1252, "<?>€"},
                    CodePageCase{"UnknownCodePage", "A\xC0", 99999, "A<?>"}),
    [](const auto& info) { return std::string(info.param.name); });

// The code page table the lookup and the literal forms are given: what each
// byte stands for on its own, as the window draws it.
TEST(ByteCharactersOf, CodePage932HasAsciiAndHalfWidthKatakanaOnly) {
  // ByteCharactersOf returns a 256-entry table indexed by byte value.
  const std::array<char32_t, 256> characters = platform::ByteCharactersOf(932);
  // Marks a byte that is no character on its own.
  constexpr char32_t kNone = 0xFFFFFFFF;
  for (int b = 0; b < 0x80; ++b) EXPECT_EQ(characters[b], static_cast<char32_t>(b)) << b;
  // The range 0xA1..0xDF maps in order onto U+FF61..U+FF9F; for example, 0xB1 gives 0xFF61 + 0x10
  // = U+FF71.
  for (int b = 0xA1; b <= 0xDF; ++b) EXPECT_EQ(characters[b], 0xFF61 + (b - 0xA1)) << b;
  // Samples the edges of both lead byte ranges (0x81, 0x9F, 0xE0, 0xFC) and the bytes 0x80, 0xA0,
  // 0xFD and 0xFF, all of which must be empty.
  for (const int b : {0x80, 0x81, 0x9F, 0xA0, 0xE0, 0xFC, 0xFD, 0xFF}) {
    EXPECT_EQ(characters[b], kNone) << b;
  }
}

TEST(ByteCharactersOf, FollowsTheCodePage) {
  const std::array<char32_t, 256> cp1252 = platform::ByteCharactersOf(1252);
  EXPECT_EQ(cp1252[0x80], U'\u20AC');
  EXPECT_EQ(cp1252[0xE9], U'\u00E9');
  EXPECT_EQ(cp1252[0x81], 0xFFFFFFFF);  // unassigned in code page 1252
  const std::array<char32_t, 256> cp1251 = platform::ByteCharactersOf(1251);
  EXPECT_EQ(cp1251[0xC0], U'\u0410');  // CYRILLIC CAPITAL LETTER A
}

TEST(ByteCharactersOf, KeepsAsciiOfACodePageTheSystemCannotConvert) {
  // 99999 is a code page the system cannot convert: ASCII still maps to itself and high bytes stay
  // empty.
  const std::array<char32_t, 256> characters = platform::ByteCharactersOf(99999);
  EXPECT_EQ(characters[0x41], U'A');
  EXPECT_EQ(characters[0xB1], 0xFFFFFFFF);
}
// The same field says whether a and b are expected to compare equal.
struct SameTextCase {
  const char* name;
  std::string a, b;
  bool same;
};

class SameTextIgnoringCaseTest : public testing::TestWithParam<SameTextCase> {};

TEST_P(SameTextIgnoringCaseTest, FoldsAsciiLettersOnly) {
  const SameTextCase& c = GetParam();
  // Each case is checked in both argument orders, so the comparison must be symmetric.
  EXPECT_EQ(platform::SameTextIgnoringCase(c.a, c.b), c.same);
  EXPECT_EQ(platform::SameTextIgnoringCase(c.b, c.a), c.same) << "the other way round";
}

// A byte after a lead byte is compared exactly, not folded, and folding resumes once the pair ends
// (DoubleByteThenLetter). A lead byte at the end of both texts still compares equal to itself.
INSTANTIATE_TEST_SUITE_P(
    Texts, SameTextIgnoringCaseTest,
    testing::Values(SameTextCase{"SameLetters", "clWindow", "clWindow", true},
                    SameTextCase{"OtherCase", "clWindow", "CLWINDOW", true},
                    SameTextCase{"DigitsAndSigns", "Color-1_[a]", "COLOR-1_[A]", true},
                    SameTextCase{"OtherLetter", "ColorA", "ColorB", false},
                    SameTextCase{"Longer", "Color", "ColorA", false},
                    SameTextCase{"Empty", "", "", true},
                    // Not letters: '@' (0x40) and '`' (0x60), '[' (0x5B) and '{' (0x7B).
                    SameTextCase{"NeighboursOfTheLettersDoNotFold", "@[", "`{", false},
                    // "Ｍ" is 0x82 0x6C; its trail byte is not the letter 'l'.
                    SameTextCase{"TrailByteComparedExactly", "\x82\x6C", "\x82\x4C", false},
                    SameTextCase{"DoubleByteThenLetter", "\x82\x6Cx", "\x82\x6CX", true},
                    SameTextCase{"SingleByteKatakanaExactly", "\xB1", "\xB1", true},
                    SameTextCase{"LeadByteAtTheEnd", "a\x82", "A\x82", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The lead bytes as Windows defines its code pages: code page 932's two
// ranges, every byte from 0x81 in the Chinese and Korean code pages, Johab's
// three ranges, none in a single-byte code page.
TEST(LeadBytesOf, FollowsTheCodePage) {
  // LeadBytesOf returns a reference to a 256-entry array that is true for each lead byte.
  const std::array<bool, 256>& sjis = platform::LeadBytesOf(932);
  for (int b = 0; b < 256; ++b) {
    const bool expected = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(sjis[static_cast<std::size_t>(b)], expected) << std::hex << b;
  }
  // Code pages 936, 949 and 950 share a single lead range, 0x81..0xFE.
  for (const int codePage : {936, 949, 950}) {
    const std::array<bool, 256>& lead = platform::LeadBytesOf(codePage);
    for (int b = 0; b < 256; ++b)
      EXPECT_EQ(lead[static_cast<std::size_t>(b)], b >= 0x81 && b <= 0xFE)
          << codePage << " " << std::hex << b;
  }
  const std::array<bool, 256>& johab = platform::LeadBytesOf(1361);
  for (int b = 0; b < 256; ++b) {
    const bool expected =
        (b >= 0x84 && b <= 0xD3) || (b >= 0xD8 && b <= 0xDE) || (b >= 0xE0 && b <= 0xF9);
    EXPECT_EQ(johab[static_cast<std::size_t>(b)], expected) << std::hex << b;
  }
  // These three are single-byte code pages, so no entry may be true.
  for (const int codePage : {1252, 1251, 874}) {
    const std::array<bool, 256>& lead = platform::LeadBytesOf(codePage);
    EXPECT_EQ(std::count(lead.begin(), lead.end(), true), 0) << codePage;
  }
}

// lead holds one flag for each byte that decoding replaces, in order: true for a lead byte left
// without its trail, false for a byte that is simply unassigned.
struct ReplacedCase {
  const char* name;
  const char* bytes;
  int codePage;
  std::vector<bool> lead;
};

class ReplacedBytesTest : public testing::TestWithParam<ReplacedCase> {};

TEST_P(ReplacedBytesTest, TellLeadBytesFromUnassignedBytes) {
  // When nothing is replaced the result is an empty vector, as WholeCharacter and CharactersOnly
  // show.
  EXPECT_EQ(platform::ReplacedBytesAreLead(GetParam().bytes, GetParam().codePage), GetParam().lead);
}

// UnassignedThenLead: 0xFD is unassigned in code page 932 and 0x9F is a lead with nothing after
// it, giving {false, true}. In code page 1252, 0x81 and 0x8D are both flagged false, since that
// code page has no lead bytes.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ReplacedBytesTest,
    testing::Values(ReplacedCase{"LoneLeadByte", " \x81 ", 932, {true}},
                    ReplacedCase{"WholeCharacter", "\x81\x40", 932, {}},
                    ReplacedCase{"LeadByteBeforeABlank", "\x81 A", 932, {true}},
                    ReplacedCase{"UnassignedThenLead", "\xFD\x9F", 932, {false, true}},
                    ReplacedCase{"CharactersOnly", "A\xB1", 932, {}},
                    ReplacedCase{"SingleByteUnassigned", "\x81\x8D", 1252, {false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
