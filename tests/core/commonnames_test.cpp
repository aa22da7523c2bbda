#include "core/commonnames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/unicodenames.h"

namespace core {
namespace {

TEST(NormalizedName, TreatsCaseHyphensAndBlanksAlike) {
  EXPECT_EQ(NormalizedName("At-Sign"), "at sign");
  EXPECT_EQ(NormalizedName("  at   sign "), "at sign");
  EXPECT_EQ(NormalizedName("LOW_LINE"), "low line");
  EXPECT_EQ(NormalizedName(""), "");
}

// The vocabulary names every code 0x00-0x7F, and no name stands for two codes:
// a word must read as one code.
TEST(CommonNames, NameEveryAsciiCodeOnce) {
  std::set<char32_t> named;
  std::set<std::string> names;
  for (const CommonName& name : CommonNames()) {
    named.insert(name.character);
    EXPECT_TRUE(names.insert(NormalizedName(name.name)).second) << name.name;
    EXPECT_EQ(NormalizedName(name.name), NormalizedName(std::string(name.name)));
  }
  EXPECT_EQ(named.size(), 128u);
  EXPECT_EQ(*named.rbegin(), U'\x7F');
}

struct NearCase {
  const char* typed;
  const char* nearest;
};

class NearestCommonNameTest : public ::testing::TestWithParam<NearCase> {};

TEST_P(NearestCommonNameTest, SuggestsANameOnlyWhenNear) {
  EXPECT_EQ(NearestCommonName(GetParam().typed), GetParam().nearest);
}

INSTANTIATE_TEST_SUITE_P(Typos, NearestCommonNameTest,
                         ::testing::Values(NearCase{"tabb", "TAB"}, NearCase{"newlien", "NEWLINE"},
                                           NearCase{"backslahs", "BACKSLASH"},
                                           NearCase{"Carriage-Retrun", "CARRIAGE RETURN"},
                                           NearCase{"undrscore", "UNDERSCORE"},
                                           NearCase{"zzzz", ""}, NearCase{"q", ""},
                                           NearCase{"frobnicate", ""},
                                           // Too short to guess: EOL and AT are wrong.
                                           NearCase{"enterr", "ENTER"}, NearCase{"eol", ""},
                                           NearCase{"gx", ""},
                                           // As near to HASH as to DASH, to EOF as to
                                           // XOFF: no hint.
                                           NearCase{"bash", ""}, NearCase{"eoff", ""}));

}  // namespace
}  // namespace core

namespace core {
namespace {

struct NameCase {
  char32_t character;
  const char* name;
};

// Characters of the code pages' bytes and pairs, each kind of name: stored,
// by the ideographs' rule, by the Hangul syllables' algorithm.
const NameCase kNameCases[] = {
    {U'A', "LATIN CAPITAL LETTER A"},
    {U'\uFF71', "HALFWIDTH KATAKANA LETTER A"},       // 932: B1
    {U'\u05D0', "HEBREW LETTER ALEF"},                // 1255: E0
    {U'\u20AC', "EURO SIGN"},                         // 1252: 80, 936: 80
    {U'\u30A2', "KATAKANA LETTER A"},                 // 932: 83 41
    {U'\u25A1', "WHITE SQUARE"},                      // 932: 81 A0
    {U'\u2460', "CIRCLED DIGIT ONE"},                 // 932: 87 40, 949: A8 E7
    {U'\u2170', "SMALL ROMAN NUMERAL ONE"},           // 932: FA 40
    {U'\u2500', "BOX DRAWINGS LIGHT HORIZONTAL"},     // 932: 84 9F
    {U'\u3000', "IDEOGRAPHIC SPACE"},                 // 936: A1 A1, 950: A1 40
    {U'\u0391', "GREEK CAPITAL LETTER ALPHA"},        // 936: A6 A1
    {U'\u0410', "CYRILLIC CAPITAL LETTER A"},         // 936: A7 A1
    {U'\uFF01', "FULLWIDTH EXCLAMATION MARK"},        // 936: A3 A1
    {U'\u3131', "HANGUL LETTER KIYEOK"},              // 949: A4 A1
    {U'\u2550', "BOX DRAWINGS DOUBLE HORIZONTAL"},    // 950: F9 F9
    {U'\u8868', "CJK UNIFIED IDEOGRAPH-8868"},        // 932: 95 5C
    {U'\u4E02', "CJK UNIFIED IDEOGRAPH-4E02"},        // 936: 81 40
    {U'\u3400', "CJK UNIFIED IDEOGRAPH-3400"},        // the first of the extension
    {U'\U00020000', "CJK UNIFIED IDEOGRAPH-20000"},   // beyond the code pages
    {U'\uF900', "CJK COMPATIBILITY IDEOGRAPH-F900"},  // 949: CB D0
    {U'\uFA0E', "CJK COMPATIBILITY IDEOGRAPH-FA0E"},  // 932: FA 90
    {U'\uAC00', "HANGUL SYLLABLE GA"},                // 949: B0 A1, 1361: 88 61
    {U'\uAC02', "HANGUL SYLLABLE GAGG"},              // 949: 81 41
    {U'\uD7A3', "HANGUL SYLLABLE HIH"},               // the last syllable
    {U'\uC544', "HANGUL SYLLABLE A"},                 // no leading consonant
};

TEST(UnicodeName, NamesTheCharactersOfTheCodePages) {
  for (const NameCase& c : kNameCases) {
    EXPECT_EQ(UnicodeName(c.character), c.name);
  }
}

TEST(UnicodeName, FindsTheCharacterOfEachName) {
  for (const NameCase& c : kNameCases) {
    EXPECT_EQ(CharacterOfUnicodeName(c.name), c.character) << c.name;
  }
  EXPECT_EQ(CharacterOfUnicodeName("halfwidth katakana letter a"), U'\uFF71');
  EXPECT_EQ(CharacterOfUnicodeName("No Break Space"), U'\u00A0');
  EXPECT_EQ(CharacterOfUnicodeName("cjk unified ideograph-8868"), U'\u8868');
  EXPECT_EQ(CharacterOfUnicodeName("hangul syllable ga"), U'\uAC00');
  EXPECT_EQ(CharacterOfUnicodeName("katakana letter a"), U'\u30A2');
}

TEST(UnicodeName, LeavesNamelessAndMisnamedCharactersOut) {
  EXPECT_EQ(UnicodeName(U'\x1B'), "");    // a control: no name, only aliases
  EXPECT_EQ(UnicodeName(U'\uE000'), "");  // private use (932: F0 40)
  EXPECT_EQ(UnicodeName(U'\u0B85'), "");  // no character of any code page
  EXPECT_EQ(UnicodeName(U'\uFA6E'), "");  // unassigned between compatibility ideographs
  EXPECT_EQ(UnicodeName(U'\uD7A4'), "");  // just after the syllables
  for (const char* name :
       {"cjk unified ideograph-0041", "cjk unified ideograph-88", "cjk unified ideograph-8868x",
        "cjk compatibility ideograph-fa6e", "hangul syllable", "hangul syllable gx",
        "hangul syllable gaggg", "katakana letter"}) {
    EXPECT_EQ(CharacterOfUnicodeName(name), kNoCharacter) << name;
  }
}

}  // namespace
}  // namespace core
