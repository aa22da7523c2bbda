// What the lookup box says to a screen reader and how much of a text its
// line holds: rules both backends follow.
#include "widgets/shared/lookuptexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace widgets::detail {
namespace {

core::Utf8Text U(const char* text) { return core::Utf8Text(text); }

// Arguments go into TLookupChoices in field order: the choices, then the message, then the
// summary.
TLookupChoices Choices(std::vector<core::Utf8Text> items, const char* message,
                       const char* summary) {
  return TLookupChoices{std::move(items), U(message), U(summary)};
}

struct SummaryCase {
  const char* name;
  TLookupChoices choices;
  const char* expected;
};
// Lets a failing case print its name rather than the struct's raw bytes.
void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

class ChoicesSummaryTest : public testing::TestWithParam<SummaryCase> {};

// ChoicesSummary goes down a fixed order: the program's summary, then the first choice, then the
// message, then nothing. A summary wins even when there are choices, as the first case shows. The
// message is joined onto one line, so "No code\nreads as x" is heard as "No code reads as x".
TEST_P(ChoicesSummaryTest, IsWhatIsHeardAsTheChoicesChange) {
  EXPECT_EQ(ChoicesSummary(GetParam().choices).Units(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ChoicesSummaryTest,
    testing::Values(
        SummaryCase{"TheProgramsSummaryFirst", Choices({U("1B ESC")}, "", "3 codes"), "3 codes"},
        SummaryCase{"ElseTheFirstChoice", Choices({U("1B ESC"), U("9B CSI")}, "", ""), "1B ESC"},
        SummaryCase{"ElseTheMessageOnOneLine", Choices({}, "No code\nreads as x", ""),
                    "No code reads as x"},
        SummaryCase{"NothingAtAll", Choices({}, "", ""), ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct NothingCase {
  const char* name;
  const char* nothingToTake;
  const char* message;
  const char* expected;
};
void PrintTo(const NothingCase& c, std::ostream* os) { *os << c.name; }

class NothingToTakeTest : public testing::TestWithParam<NothingCase> {};

// When both parts are present, NothingToTakeText joins them with ": " and puts the message on one
// line. Either part alone stands as it is, and with neither the text is empty. For example,
// "Nothing to go to" and "no code\nreads as x" give "Nothing to go to: no code reads as x".
TEST_P(NothingToTakeTest, SaysWhyEnterTookNothing) {
  const NothingCase& c = GetParam();
  EXPECT_EQ(NothingToTakeText(U(c.nothingToTake), Choices({}, c.message, "")).Units(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NothingToTakeTest,
    testing::Values(NothingCase{"Both", "Nothing to go to", "no code\nreads as x",
                                "Nothing to go to: no code reads as x"},
                    NothingCase{"NoMessage", "Nothing to go to", "", "Nothing to go to"},
                    NothingCase{"NoWordOfTheBox", "", "no code", "no code"},
                    NothingCase{"Neither", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Each '\n' ends a row, so an empty line in the middle keeps its own empty row. An empty message
// gives no rows at all, not one empty row.
TEST(MessageRows, OneRowALineAndNoneForNoMessage) {
  EXPECT_EQ(MessageRows(U("a\n\nb")), (std::vector<core::Utf8Text>{U("a"), U(""), U("b")}));
  EXPECT_TRUE(MessageRows(U("")).empty());
}

// The index given is zero-based and the text counts from one: index 1 of 5 reads "2 of 5: 9B CSI".
TEST(PickText, CountsFromOne) { EXPECT_EQ(PickText(1, 5, U("9B CSI")).Units(), "2 of 5: 9B CSI"); }

struct CutCase {
  const char* name;
  const char* text;
  int maxLength;
  const char* expected;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class CutToLengthTest : public testing::TestWithParam<CutCase> {};

// The text is UTF-8 but the limit is in UTF-16 code units, and a character is never split. With a
// limit of 2, "ééé" keeps two é's, which is four bytes. "a𝄞" needs 1 + 2 = 3 units, so a limit of
// 2 drops the whole pair and keeps "a". A limit of 0 gives "".
TEST_P(CutToLengthTest, CountsUtf16CodeUnits) {
  const CutCase& c = GetParam();
  EXPECT_EQ(CutToLength(U(c.text), c.maxLength).Units(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CutToLengthTest,
    testing::Values(CutCase{"Shorter", "esc", 64, "esc"}, CutCase{"Ascii", "abcdef", 4, "abcd"},
                    // "é" is one unit in two bytes; "𝄞" two units in four bytes.
                    CutCase{"TwoByteCharacter", "\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9"},
                    CutCase{"PairNotCutInHalf", "a\xF0\x9D\x84\x9E", 2, "a"},
                    CutCase{"PairWhole", "a\xF0\x9D\x84\x9E", 3, "a\xF0\x9D\x84\x9E"},
                    CutCase{"Zero", "abc", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The caret stays by the same character: after "b" in "a\r\nb|c" is after
// "b" in "a b|c".
struct OneLineCase {
  const char* name;
  std::u16string text;
  // The caret is an index in UTF-16 units into text; it is passed in and read back after the call.
  int position;
  std::u16string expected;
  int expectedPosition;
};
void PrintTo(const OneLineCase& c, std::ostream* os) { *os << c.name; }

class OneLineTextTest : public testing::TestWithParam<OneLineCase> {};

// Each break inside the text (\n, \r, \r\n, U+2028 or U+2029) becomes one blank, and breaks at
// either end are removed. For "\r\nESC\r\n" with the caret at 7, the two leading units go, giving
// "ESC" and caret 3. For "a\r\nbc" with the caret at 4, the two-unit CRLF shrinks to one blank, so
// the caret becomes 3.
TEST_P(OneLineTextTest, JoinsTheLinesAndKeepsTheCaretByItsCharacter) {
  const OneLineCase& c = GetParam();
  int position = c.position;
  // OneLineText moves the caret through the pointer, so the const parameter's position is copied
  // first.
  EXPECT_EQ(OneLineText(c.text, &position), c.expected);
  EXPECT_EQ(position, c.expectedPosition);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OneLineTextTest,
    testing::Values(OneLineCase{"NoBreak", u"abc", 2, u"abc", 2},
                    OneLineCase{"TrailingBreakGoes", u"1B\n", 3, u"1B", 2},
                    OneLineCase{"BreaksAtBothEndsGo", u"\r\nESC\r\n", 7, u"ESC", 3},
                    OneLineCase{"CrLfIsOneBlank", u"a\r\nbc", 4, u"a bc", 3},
                    OneLineCase{"EveryKindOfBreak", u"a\nb\rc\u2028d\u2029e", 9, u"a b c d e", 9},
                    OneLineCase{"TwoBreaksTwoBlanks", u"a\n\nb", 1, u"a  b", 1},
                    OneLineCase{"OnlyBreaks", u"\r\n", 2, u"", 0},
                    OneLineCase{"BlanksStay", u" a ", 3, u" a ", 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace widgets::detail
