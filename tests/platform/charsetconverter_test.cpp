/*
 * Tests ConvertCharset, which converts a whole text between two charsets named as strings. Its
 * ConversionFallback gives the text written for what does not convert, and whether to skip one
 * byte or one whole UTF-8 character past it. The cases cover code pages that hold a letter back
 * for a following combining mark, a stateful target that must return to ASCII, each kind of
 * fallback, and input longer than one buffer. A charset name the system does not know gives
 * nullopt.
 */
#include "platform/charsetconverter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::ConversionFallback;
using platform::ConvertCharset;

// An empty replacement with a one-byte skip keeps the failing byte itself;
// HeldLetterBeforeAKeptByte copies 0xFF through unchanged.
constexpr ConversionFallback kKeepByte{{}, ConversionFallback::Skip::kOneByte};
constexpr ConversionFallback kMarkByte{"<?>", ConversionFallback::Skip::kOneByte};
// Skipping a whole UTF-8 character gives one '?' per character. CutOffCharacterBeforeALetter turns
// the truncated 0xE3 0x81 into a single '?' before 'z', while LoneContinuationBytes gives one '?'
// for each stray 0x80.
constexpr ConversionFallback kQuestionMarkPerCharacter{"?",
                                                       ConversionFallback::Skip::kOneUtf8Character};

// Used by LongerThanOneBuffer, which repeats a two-byte pair 2000 times (4000 bytes). The
// conversion must carry on across buffers and still mark the final 0xFF.
std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

struct ConvertCase {
  const char* name;
  std::string from, to;
  std::string text;
  ConversionFallback fallback;
  std::string converted;
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const ConvertCase& c, std::ostream* os) { *os << c.name; }

class ConvertCharsetTest : public testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertCharsetTest, ConvertsTheWholeText) {
  const ConvertCase& c = GetParam();
  EXPECT_EQ(ConvertCharset(c.text, c.from, c.to, c.fallback), c.converted);
}

// Code pages 1255 and 1258 (and TCVN5712-1) hold a letter back until they see
// whether a combining mark follows; ISO-2022-JP keeps a state that must
// return to ASCII at the end and before a fallback is written.
INSTANTIATE_TEST_SUITE_P(
    HeldBackAndState, ConvertCharsetTest,
    testing::Values(ConvertCase{"VietnameseEndingInABaseLetter", "CP1258", "UTF-8", "Vi\xEA\xF2t",
                                kMarkByte, "Việt"},
                    ConvertCase{"VietnameseCombiningMarkAtTheEnd", "CP1258", "UTF-8", "A\xCC",
                                kMarkByte, "À"},
                    ConvertCase{"VietnameseStandardEndingInALetter", "TCVN5712-1", "UTF-8", "Nam",
                                kMarkByte, "Nam"},
                    ConvertCase{"HebrewEndingInAFinalLetter", "CP1255", "UTF-8", "\xF9\xEC\xE5\xED",
                                kMarkByte, "שלום"},
                    ConvertCase{"HeldLetterBeforeAnUnassignedByte", "CP1258", "UTF-8", "a\x81z",
                                kMarkByte, "a<?>z"},
                    ConvertCase{"HeldLetterBeforeAKeptByte", "CP1255", "UTF-8", "\xF9\xFF\xF9",
                                kKeepByte, "ש\xFFש"},
                    ConvertCase{"StatefulTargetEndsInAscii", "UTF-8", "ISO-2022-JP", "aあ",
                                kQuestionMarkPerCharacter, "a\x1B$B$\"\x1B(B"},
                    ConvertCase{"StatefulTargetWritesTheFallbackInAscii", "UTF-8", "ISO-2022-JP",
                                "あ€", kQuestionMarkPerCharacter, "\x1B$B$\"\x1B(B?"}),
    [](const auto& info) { return std::string(info.param.name); });

// What does not convert is replaced (or kept) and skipped, one byte or one
// whole UTF-8 character, and the rest of the text is kept.
INSTANTIATE_TEST_SUITE_P(
    Fallback, ConvertCharsetTest,
    testing::Values(ConvertCase{"MissingInTheTarget", "UTF-8", "CP932", "a€b",
                                kQuestionMarkPerCharacter, "a?b"},
                    ConvertCase{"MissingOutsideTheBmp", "UTF-8", "CP1252", "x😀y",
                                kQuestionMarkPerCharacter, "x?y"},
                    ConvertCase{"InvalidUtf8Byte", "UTF-8", "CP932", "a\xFFz",
                                kQuestionMarkPerCharacter, "a?z"},
                    ConvertCase{"LoneContinuationBytes", "UTF-8", "CP1252", "\x80\x80z",
                                kQuestionMarkPerCharacter, "??z"},
                    ConvertCase{"CutOffCharacterBeforeALetter", "UTF-8", "CP1252", "\xE3\x81z",
                                kQuestionMarkPerCharacter, "?z"},
                    ConvertCase{"CutOffCharacterAtTheEnd", "UTF-8", "CP932", "a\xE3\x81",
                                kQuestionMarkPerCharacter, "a?"},
                    ConvertCase{"LeadByteAtTheEnd", "CP932", "UTF-8", "ab\x82", kMarkByte, "ab<?>"},
                    ConvertCase{"LeadByteWithBadTrailKept", "CP932", "UTF-8", "\x82 \x82\xA0",
                                kKeepByte, "\x82 あ"},
                    ConvertCase{"LongerThanOneBuffer", "CP932", "UTF-8",
                                Repeated("\x82\xA0", 2000) + "\xFF", kMarkByte,
                                Repeated("あ", 2000) + "<?>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConvertCharset, GivesNothingForACharsetTheSystemDoesNotKnow) {
  // An unknown name as either source or target gives nullopt rather than a partial text.
  EXPECT_EQ(ConvertCharset("a", "NO-SUCH-CHARSET", "UTF-8", kKeepByte), std::nullopt);
  EXPECT_EQ(ConvertCharset("a", "UTF-8", "NO-SUCH-CHARSET", kKeepByte), std::nullopt);
}

}  // namespace
