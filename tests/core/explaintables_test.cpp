/*
 * Checks the built-in explain tables DefaultExplainE and DefaultExplainJ, which give each code a
 * one-line name: English names in upper-case character-name style, Japanese names as Shift-JIS
 * byte strings. A small Shift-JIS scanner separates single-byte characters from double-byte ones,
 * so the tests can require Japanese entries to be made of whole double-byte characters. Exact byte
 * strings fix the spot checks and the digit and letter runs built by rule.
 */
#include "core/explaintables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace core {
namespace {

// Lead bytes are 0x81 to 0x9F and 0xE0 up; the byte after one is taken as its trail unchecked.
bool IsShiftJisLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || c >= 0xE0; }

// The single-byte characters of a Shift-JIS text, in order.
std::string SingleByteCharacters(const std::string& text) {
  std::string singles;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsShiftJisLeadByte(static_cast<unsigned char>(text[i]))) {
      // Skips the trail. A lead as the last byte just ends the loop, since i then passes the size.
      ++i;
    } else {
      singles += text[i];
    }
  }
  return singles;
}

// Counts bytes, so each double-byte character of a Japanese entry counts two.
std::size_t LongestEntry(const ExplainTable& table) {
  std::size_t longest = 0;
  for (const std::string& entry : table) longest = std::max(longest, entry.size());
  return longest;
}

TEST(BuiltInTablesTest, EveryEntryIsNonEmptyAndFitsOnOneLine) {
  for (const ExplainTable* table : {&DefaultExplainE, &DefaultExplainJ}) {
    for (std::size_t code = 0; code < table->size(); ++code) {
      SCOPED_TRACE(code);
      const std::string& entry = (*table)[code];
      EXPECT_FALSE(entry.empty());
      // The set is built with a length of 3 so that the NUL is in it; a plain literal would end at
      // the NUL.
      EXPECT_EQ(entry.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
    }
  }
  // Exact maxima fail whenever the longest entry of either table changes length.
  EXPECT_EQ(LongestEntry(DefaultExplainE), 25u);
  EXPECT_EQ(LongestEntry(DefaultExplainJ), 26u);
}

TEST(BuiltInTablesTest, EnglishNamesAreUpperCaseWordsWithSingleBlanks) {
  for (std::size_t code = 0; code < 128; ++code) {
    SCOPED_TRACE(code);
    const std::string& entry = DefaultExplainE[code];
    // Only the 128 ASCII codes are checked; the hyphen is allowed for names such as HYPHEN-MINUS.
    EXPECT_EQ(entry.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ -"), std::string::npos);
    EXPECT_EQ(entry.find("  "), std::string::npos);
    EXPECT_NE(entry.front(), ' ');
    EXPECT_NE(entry.back(), ' ');
  }
}

TEST(BuiltInTablesTest, EnglishSpotChecks) {
  const std::pair<int, const char*> cases[] = {
      {0x00, "NULL"},
      {0x09, "CHARACTER TABULATION"},
      {0x10, "DATALINK ESCAPE"},
      {0x17, "END OF TRANSMISSION BLOCK"},
      {0x20, "SPACE"},
      {0x2D, "HYPHEN-MINUS"},
      {0x40, "COMMERCIAL AT"},
      {0x5C, "REVERSE SOLIDUS"},
      {0x5F, "LOW LINE"},
      {0x7A, "LATIN SMALL LETTER Z"},
      {0x7C, "VERTICAL LINE"},
      {0x7E, "TILDE"},
      {0x7F, "DELETE"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(DefaultExplainE[code], name) << code;
}

TEST(BuiltInTablesTest, JapaneseNamesAreDoubleByteExceptTwoParentheses) {
  for (std::size_t code = 0; code < 128; ++code) {
    SCOPED_TRACE(code);
    // Only '<' and '>' may carry single-byte characters, and then exactly one '(' followed by one
    // ')'.
    const bool comparison = code == 0x3C || code == 0x3E;
    EXPECT_EQ(SingleByteCharacters(DefaultExplainJ[code]), comparison ? "()" : "");
  }
  // 不等号(より小) and 不等号(より大), the parentheses as the ASCII bytes.
  EXPECT_EQ(DefaultExplainJ[0x3C], "\x95\x73\x93\x99\x8D\x86(\x82\xE6\x82\xE8\x8F\xAC)");
  EXPECT_EQ(DefaultExplainJ[0x3E], "\x95\x73\x93\x99\x8D\x86(\x82\xE6\x82\xE8\x91\xE5)");
}

TEST(BuiltInTablesTest, JapaneseSpotChecks) {
  // 0x5C is 円記号, the yen sign, though the English name is REVERSE SOLIDUS.
  EXPECT_EQ(DefaultExplainJ[0x5C], "\x89\x7E\x8B\x4C\x8D\x86");
  // 左小カッコ、左丸カッコ, with the ideographic comma 0x8141.
  EXPECT_EQ(
      DefaultExplainJ[0x28],
      "\x8D\xB6\x8F\xAC\x83\x4A\x83\x62\x83\x52\x81\x41\x8D\xB6\x8A\xDB\x83\x4A\x83\x62\x83\x52");
  for (int code : {0x29, 0x2D, 0x2E}) {
    SCOPED_TRACE(code);
    const std::string& entry = DefaultExplainJ[code];
    const std::size_t comma = entry.find("\x81\x41");
    ASSERT_NE(comma, std::string::npos);
    // Every character before the comma is double-byte, so an odd offset would mean the bytes 81 41
    // were the trail of one character and the lead of the next.
    EXPECT_EQ(comma % 2, 0u) << "the comma must be a whole character";
  }
  // 英大文字Ａ and 英小文字Ａ: both end in the full-width capital Ａ.
  EXPECT_EQ(DefaultExplainJ[0x41], "\x89\x70\x91\xE5\x95\xB6\x8E\x9A\x82\x60");
  EXPECT_EQ(DefaultExplainJ[0x61], "\x89\x70\x8F\xAC\x95\xB6\x8E\x9A\x82\x60");
}

// The three runs made by rule: a fixed word, then one full-width character.
TEST(BuiltInTablesTest, RuleRunsEndInTheirFullWidthCharacter) {
  const std::string digitWord = "\x90\x94\x8E\x9A";                    // 数字
  const std::string capitalWord = "\x89\x70\x91\xE5\x95\xB6\x8E\x9A";  // 英大文字
  const std::string smallWord = "\x89\x70\x8F\xAC\x95\xB6\x8E\x9A";    // 英小文字
  for (int i = 0; i < 10; ++i) {
    // Full-width digits run from 82 4F, so code 0x33 expects the digit word followed by 82 52.
    const std::string fullWidthDigit{'\x82', static_cast<char>(0x4F + i)};
    EXPECT_EQ(DefaultExplainJ[0x30 + i], digitWord + fullWidthDigit) << i;
  }
  for (int i = 0; i < 26; ++i) {
    const std::string fullWidthCapital{'\x82', static_cast<char>(0x60 + i)};
    EXPECT_EQ(DefaultExplainJ[0x41 + i], capitalWord + fullWidthCapital) << i;
    // Small letters end in the same full-width capital as their capital letter; only the word
    // before it differs.
    EXPECT_EQ(DefaultExplainJ[0x61 + i], smallWord + fullWidthCapital) << i;
  }
}

}  // namespace
}  // namespace core
