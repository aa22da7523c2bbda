#include "cli/terminalcharset.h"

#include <gtest/gtest.h>

#include <string>

namespace cli {
namespace {

// Texts that convert both ways. The converter holds a letter back in case a
// combining mark follows (CP1258 and TCVN5712-1, the character sets of the
// Vietnamese locales, and CP1255): a text that ends in one must keep it.
struct BothWaysCase {
  const char* name;
  std::string charset;
  std::string terminal;  // in `charset`
  std::string utf8;
};

void PrintTo(const BothWaysCase& c, std::ostream* os) { *os << c.name; }

class TerminalTextTest : public ::testing::TestWithParam<BothWaysCase> {};

TEST_P(TerminalTextTest, ReadsAsUtf8) {
  EXPECT_EQ(TerminalToUtf8(GetParam().terminal, GetParam().charset), GetParam().utf8);
}

TEST_P(TerminalTextTest, WritesBackTheSameBytes) {
  EXPECT_EQ(Utf8ToTerminal(GetParam().utf8, GetParam().charset), GetParam().terminal);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TerminalTextTest,
    ::testing::Values(
        // ệ is ê and a combining dot below in code page 1258.
        BothWaysCase{"VietnameseEndingInABaseLetter", "CP1258", "Vi\xEA\xF2t", "Việt"},
        BothWaysCase{"VietnameseOneLetter", "CP1258", "a", "a"},
        BothWaysCase{"VietnameseEndingInACombinedLetter", "CP1258", "Vi\xEA\xF2", "Việ"},
        BothWaysCase{"VietnameseStandard", "TCVN5712-1", "Vi\xD6t Nam", "Việt Nam"},
        BothWaysCase{"HebrewEndingInAFinalLetter", "CP1255", "\xF9\xEC\xE5\xED", "שלום"},
        BothWaysCase{"HebrewOneLetter", "CP1255", "\xF9", "ש"},
        BothWaysCase{"ShiftJis", "CP932", "\x82\xA0\\~", "あ\\~"},
        BothWaysCase{"Utf8TerminalUnchanged", "", "\xFF\xE3\x81", "\xFF\xE3\x81"}),
    [](const auto& info) { return std::string(info.param.name); });

// What does not convert: a byte from the terminal is kept as it is (and shown
// escaped later), a character the terminal lacks becomes "?". The rest of the
// text stays, in its order.
struct FallbackCase {
  const char* name;
  std::string charset;
  std::string text;
  std::string converted;
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

class TerminalToUtf8Fallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(TerminalToUtf8Fallback, KeepsTheByte) {
  EXPECT_EQ(TerminalToUtf8(GetParam().text, GetParam().charset), GetParam().converted);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TerminalToUtf8Fallback,
    ::testing::Values(FallbackCase{"UnassignedAfterAHeldLetter", "CP1258", "a\x81z", "a\x81z"},
                      FallbackCase{"UnassignedAtTheEnd", "CP1258", "Vi\xEA\xF2t\x81", "Việt\x81"},
                      FallbackCase{"UnassignedInHebrew", "CP1255", "\xF9\xFF\xF9", "ש\xFFש"},
                      FallbackCase{"LeadByteAtTheEnd", "CP932", "a\x82", "a\x82"},
                      FallbackCase{"LeadByteWithBadTrail", "CP932", "\x82 \x82\xA0", "\x82 あ"},
                      FallbackCase{"UnknownCharsetKeepsTheText", "NO-SUCH-CHARSET", "a\xE9",
                                   "a\xE9"}),
    [](const auto& info) { return std::string(info.param.name); });

class Utf8ToTerminalFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(Utf8ToTerminalFallback, WritesAQuestionMarkPerCharacter) {
  EXPECT_EQ(Utf8ToTerminal(GetParam().text, GetParam().charset), GetParam().converted);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8ToTerminalFallback,
    ::testing::Values(FallbackCase{"MissingCharacter", "CP932", "a€b", "a?b"},
                      FallbackCase{"MissingAfterAHebrewLetter", "CP1255", "ש😀ש", "\xF9?\xF9"},
                      FallbackCase{"MissingAtTheEnd", "CP1258", "Việtあ", "Vi\xEA\xF2t?"},
                      FallbackCase{"InvalidByte", "CP1258", "a\xFFz", "a?z"},
                      FallbackCase{"CutOffCharacterAtTheEnd", "CP932", "a\xE3\x81", "a?"},
                      FallbackCase{"TruncatedCharacterBeforeALetter", "CP1252", "\xE3\x81z", "?z"},
                      FallbackCase{"UnknownCharsetKeepsTheText", "NO-SUCH-CHARSET", "é", "é"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cli
