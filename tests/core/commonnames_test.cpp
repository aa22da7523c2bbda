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

TEST(UnicodeName, NamesTheCharactersOfTheOfferedCodePages) {
  EXPECT_EQ(UnicodeName(U'A'), "LATIN CAPITAL LETTER A");
  EXPECT_EQ(UnicodeName(U'\uFF71'), "HALFWIDTH KATAKANA LETTER A");
  EXPECT_EQ(UnicodeName(U'\u05D0'), "HEBREW LETTER ALEF");
  EXPECT_EQ(UnicodeName(U'\u20AC'), "EURO SIGN");
  EXPECT_EQ(UnicodeName(U'\x1B'), "");    // a control: no name, only aliases
  EXPECT_EQ(UnicodeName(U'\u3042'), "");  // no single byte of any offered code page
}

TEST(UnicodeName, FindsTheCharacterOfAName) {
  EXPECT_EQ(CharacterOfUnicodeName("halfwidth katakana letter a"), U'\uFF71');
  EXPECT_EQ(CharacterOfUnicodeName("No Break Space"), U'\u00A0');
  EXPECT_EQ(CharacterOfUnicodeName("HIRAGANA LETTER A"), kNoCharacter);
}

}  // namespace
}  // namespace core
