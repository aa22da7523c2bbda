// The catalogue of code pages: the words that name one, the characters each
// has as one byte and in two, and where a character is found across them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ansi.h"
#include "platform/codepages.h"

namespace {

// One word to look up and the code page FindCodePage must find for it. The words vary in case,
// hyphens, underscores, spaces and prefixes such as cp or IBM, and include bare numbers.
struct NameCase {
  const char* word;
  int number;  // 0: names no offered code page
};

class CodePageNames : public testing::TestWithParam<NameCase> {};

TEST_P(CodePageNames, NameTheirCodePage) {
  const NameCase& c = GetParam();
  const std::optional<platform::CodePage> page = platform::FindCodePage(c.word);
  if (c.number == 0) {
    // The streamed message is evaluated only when the expectation fails, that is, when page holds
    // a value, so page->number is never read from an empty optional.
    EXPECT_FALSE(page) << c.word << " names " << page->number;
  } else {
    // ASSERT rather than EXPECT ends the case here, before page-> would be read from an empty
    // optional.
    ASSERT_TRUE(page) << c.word;
    EXPECT_EQ(page->number, c.number) << c.word;
  }
}

// Every word after the marked line must find nothing. These are numbers and names of pages that
// are not offered, an encoding that is no code page here (utf-8), and malformed words: empty, a
// lone hyphen, or a bare prefix with no number.
INSTANTIATE_TEST_SUITE_P(
    Words, CodePageNames,
    testing::Values(NameCase{"437", 437}, NameCase{"cp437", 437}, NameCase{"IBM437", 437},
                    NameCase{"latin1", 28591}, NameCase{"ISO-8859-1", 28591},
                    NameCase{"iso_8859-1", 28591}, NameCase{"8859-1", 28591},
                    NameCase{"28591", 28591}, NameCase{"8859-16", 28606}, NameCase{"koi8-r", 20866},
                    NameCase{"KOI8R", 20866}, NameCase{"koi8-u", 21866},
                    NameCase{"windows-1252", 1252}, NameCase{"1252", 1252},
                    NameCase{"Mac Roman", 10000}, NameCase{"macintosh", 10000},
                    NameCase{"shift_jis", 932}, NameCase{"sjis", 932}, NameCase{"gbk", 936},
                    NameCase{"big5", 950}, NameCase{"cp949", 949}, NameCase{"858", 858},
                    // Not offered, or nothing at all.
                    NameCase{"8859-12", 0}, NameCase{"28602", 0}, NameCase{"1361", 0},
                    NameCase{"johab", 0}, NameCase{"utf-8", 0}, NameCase{"", 0}, NameCase{"-", 0},
                    NameCase{"12520", 0}, NameCase{"cp", 0}));

// Groups are compared as ints and must never decrease along the list. Groups 0,0,1,2 pass, but
// 0,1,0 fails at the third entry, so each group forms a single run.
TEST(CodePages, OfferedAreGroupedAndOnceEach) {
  const auto pages = platform::OfferedCodePages();
  for (std::size_t i = 1; i < pages.size(); ++i) {
    EXPECT_LE(static_cast<int>(pages[i - 1].group), static_cast<int>(pages[i].group))
        << pages[i].label << " stands outside its group";
    // Each page is checked against every earlier one, so any repeated number is reported, wherever
    // it stands.
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(pages[i].number, pages[j].number);
  }
  // Every label names its own code page.
  for (const platform::CodePage& page : pages) {
    // The whole CodePage is compared, not only its number, so the page found must equal the
    // offered entry in every field.
    EXPECT_EQ(platform::FindCodePage(page.label), page) << page.label;
    for (const std::string_view name : platform::CodePageNames(page.number))
      EXPECT_EQ(platform::FindCodePage(name), page) << name;
  }
}

// A code page number and the single byte the character has there.
struct Found {
  int number;
  int code;
};

// The character's listed pages and its absent pages are checked separately. among is only part of
// the answer, so extra pages in the result never fail a case.
struct WhereCase {
  const char* name;
  char32_t character;
  std::vector<Found> among;  // some of the answers
  std::vector<int> absent;   // code pages that lack it
};

class WhereIs : public testing::TestWithParam<WhereCase> {};

TEST_P(WhereIs, FindsTheCodePagesThatHaveIt) {
  const WhereCase& c = GetParam();
  // Each entry holds the CodePage that has the character as one byte, and that byte as code.
  const std::vector<platform::SingleByteCode> found = platform::WhereIsCharacter(c.character);
  for (const Found& expected : c.among) {
    const auto it = std::find_if(found.begin(), found.end(), [&](const auto& f) {
      return f.codePage.number == expected.number;
    });
    // ASSERT stops this case before the end iterator would be read on the next line.
    ASSERT_NE(it, found.end()) << c.name << " in " << expected.number;
    EXPECT_EQ(it->code, expected.code) << c.name << " in " << expected.number;
  }
  for (const int number : c.absent) {
    EXPECT_TRUE(std::none_of(found.begin(), found.end(),
                             [&](const auto& f) { return f.codePage.number == number; }))
        << c.name << " in " << number;
  }
}

// One character can sit at different bytes in different pages. For example, U+00E9 is 0xE9 in
// 1252, 1250 and 28591, 0x82 in 437 and 850, and 0x8E in 10000. The euro is in 858 at 0xD5 but not
// in 850 or 437. FF71 is found in 932 as the single byte 0xB1. ByteOrderMark lists no pages, so
// only its absences are tested.
INSTANTIATE_TEST_SUITE_P(
    Characters, WhereIs,
    testing::Values(
        WhereCase{
            "EAcute",
            U'\u00E9',
            {{1252, 0xE9}, {1250, 0xE9}, {28591, 0xE9}, {437, 0x82}, {850, 0x82}, {10000, 0x8E}},
            {932, 866, 20866}},
        WhereCase{"YenSign", U'\u00A5', {{1252, 0xA5}, {437, 0x9D}}, {932}},
        WhereCase{"CyrillicEf",
                  U'\u0444',
                  {{1251, 0xF4}, {866, 0xE4}, {20866, 0xC6}, {21866, 0xC6}, {28595, 0xE4}},
                  {1252, 437}},
        WhereCase{"HalfwidthKatakanaA", U'\uFF71', {{932, 0xB1}}, {1252}},
        WhereCase{"EuroOnlyInSome",
                  U'\u20AC',
                  {{1252, 0x80}, {858, 0xD5}, {28605, 0xA4}},
                  {437, 850, 28591}},
        WhereCase{"ByteOrderMark", U'\uFEFF', {}, {1252, 437, 932}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same character in no page and in two bytes of the double-byte ones.
struct EncodeCase {
  const char* name;
  char32_t character;
  int codePage;
  std::string bytes;  // empty: none
};

class Encode : public testing::TestWithParam<EncodeCase> {};

TEST_P(Encode, GivesTheBytes) {
  const EncodeCase& c = GetParam();
  const std::optional<std::string> bytes = platform::EncodeCharacter(c.character, c.codePage);
  if (c.bytes.empty()) {
    EXPECT_FALSE(bytes) << c.name;
  } else {
    // An empty optional compares unequal to a string, so a missing result fails here too.
    EXPECT_EQ(bytes, c.bytes) << c.name;
  }
}

// In 932, U+30A2 takes a lead and trail pair, while halfwidth U+FF71 takes one byte. The trail
// byte of U+8868 is 0x5C, inside the ASCII range. In 936, the euro is the single byte 0x80. An
// empty bytes string means EncodeCharacter must give nothing.
INSTANTIATE_TEST_SUITE_P(Characters, Encode,
                         testing::Values(EncodeCase{"KatakanaAIn932", U'\u30A2', 932, "\x83\x41"},
                                         EncodeCase{"HyoIn932", U'\u8868', 932, "\x95\x5C"},
                                         EncodeCase{"HalfwidthIn932", U'\uFF71', 932, "\xB1"},
                                         EncodeCase{"IdeographOneIn950", U'\u4E00', 950,
                                                    "\xA4\x40"},
                                         EncodeCase{"HangulGaIn949", U'\uAC00', 949, "\xB0\xA1"},
                                         EncodeCase{"EuroIn936", U'\u20AC', 936, "\x80"},
                                         EncodeCase{"EAcuteIn1252", U'\u00E9', 1252, "\xE9"},
                                         EncodeCase{"EAcuteNotIn866", U'\u00E9', 866, ""},
                                         EncodeCase{"NoLookAlikeIn932", U'\u00E9', 932, ""},
                                         EncodeCase{"HangulNotIn1252", U'\uAC00', 1252, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A lead and trail byte in one double-byte page, and the character that pair must decode to.
struct PairCase {
  int codePage;
  std::uint8_t lead;
  std::uint8_t trail;
  char32_t character;  // kNoCharacter: no pair
};

class PairCharacters : public testing::TestWithParam<PairCase> {};

// A pair is read the same whichever double-byte code page holds it, and a
// byte that is no trail byte there (0x7F, 0x30) never makes one.
TEST_P(PairCharacters, AreTheCodePagesOwn) {
  const PairCase& c = GetParam();
  EXPECT_EQ(platform::PairCharacter(c.codePage, c.lead, c.trail), c.character)
      << c.codePage << ' ' << std::hex << int{c.lead} << ' ' << int{c.trail};
  // The rules object must agree with platform::PairCharacter. Where the pair is a character,
  // pairOfCharacter must give back the same two bytes, so both directions match.
  const core::DoubleByteRules rules = platform::DoubleByteRulesOf(c.codePage);
  ASSERT_TRUE(rules.HasLeadBytes());
  EXPECT_EQ(rules.pairCharacter(c.lead, c.trail), c.character);
  if (c.character != core::kNoCharacter) {
    // The parentheses keep the comma inside the braces from splitting the macro's arguments. CTAD
    // makes the value a std::array of two std::uint8_t.
    EXPECT_EQ(rules.pairOfCharacter(c.character), (std::array{c.lead, c.trail}));
  }
}

// 表 decodes from a different pair in each of 932 (95 5C), 936 (B1 ED) and 950 (AA ED). In 932,
// trail 0x7F and 0x30 give nothing, and 85 40 is well formed but gives nothing too.
INSTANTIATE_TEST_SUITE_P(
    DoubleByte, PairCharacters,
    testing::Values(PairCase{932, 0x83, 0x41, U'ア'}, PairCase{932, 0x95, 0x5C, U'表'},
                    PairCase{932, 0x81, 0x7F, core::kNoCharacter},
                    PairCase{932, 0x81, 0x30, core::kNoCharacter},
                    PairCase{932, 0x85, 0x40, core::kNoCharacter},  // unassigned
                    PairCase{936, 0xB1, 0xED, U'表'}, PairCase{949, 0xC7, 0xA5, U'표'},
                    PairCase{949, 0xB0, 0xA1, U'가'}, PairCase{950, 0xAA, 0xED, U'表'},
                    PairCase{950, 0xA1, 0x7F, core::kNoCharacter}));

// These single-byte pages report no lead bytes. The pair 83 41, which is ア in 932, gives no
// character in them.
TEST(DoubleByteRules, SingleByteCodePagesHaveNone) {
  for (const int number : {1252, 437, 28591, 20866}) {
    const core::DoubleByteRules rules = platform::DoubleByteRulesOf(number);
    EXPECT_FALSE(rules.HasLeadBytes()) << number;
    EXPECT_EQ(platform::PairCharacter(number, 0x83, 0x41), core::kNoCharacter) << number;
  }
}

}  // namespace
