/*
 * Checks, through a helper that reads one value from a settings file on disk, how sections, keys
 * and values are found. Each case writes raw bytes to a file in a temporary folder, asks for a
 * section and key, and compares the answer with an optional string, where nullopt means no value
 * at all. The cases pin down blank trimming, names compared without regard to case, comment lines,
 * first duplicate winning, removal of one outer pair of quotes, CR, LF and CRLF line ends, NUL and
 * Ctrl-Z as ordinary bytes, double-byte names, and a 1023-byte cut on values that leaves later
 * lines readable.
 */
#include <gtest/gtest.h>

#include "platform/profile.h"
#include "support/profile_calls.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

// One read: the file's bytes, the section and key asked for, and the answer expected. name becomes
// the test's suffix, so it must be a valid gtest name and unique in the suite.
struct ReadCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  // nullopt demands that the key be reported as absent, which is not the same as an empty string,
  // as EmptyValueIsNotMissing shows.
  std::optional<std::string> expected;
};

class GetProfileStringTest : public testing::TestWithParam<ReadCase> {
 protected:
  // gtest builds a new fixture for every test, so each case starts with its own TempDir.
  TempDir dir_;
};

TEST_P(GetProfileStringTest, FindsTheValue) {
  const std::string path = dir_ / "charthos.INI";
  // The std::string may hold embedded NULs, which is why the NUL cases build their file and value
  // with the s suffix; a plain literal would stop at the first NUL.
  WriteBytes(path, GetParam().file);
  EXPECT_EQ(testing_support::ReadProfileValue(path, GetParam().section, GetParam().key),
            GetParam().expected);
}

using std::nullopt;
using namespace std::string_literals;

// The lambda at the end turns each case's name into the test name, for example
// Files/GetProfileStringTest.FindsTheValue/Plain.
INSTANTIATE_TEST_SUITE_P(
    Files, GetProfileStringTest,
    testing::Values(
        ReadCase{"Plain", "[S]\r\nK=v\r\n", "S", "K", "v"},
        ReadCase{"EmptyFile", "", "S", "K", nullopt},
        ReadCase{"MissingSection", "[T]\r\nK=v\r\n", "S", "K", nullopt},
        ReadCase{"MissingKey", "[S]\r\nJ=v\r\n", "S", "K", nullopt},
        ReadCase{"EmptyValueIsNotMissing", "[S]\r\nK=\r\n", "S", "K", ""},
        ReadCase{"NamesIgnoreCase", "[MainWindow]\r\nLeft=1\r\n", "MAINWINDOW", "left", "1"},
        ReadCase{"BlanksAroundNamesAndValue", " [ S ]\t\r\n \tK \t= v  v \t\r\n", "S", "K", "v  v"},
        ReadCase{"BlanksAroundRequestedNames", "[S]\r\nK=1\r\n", " S ", "\tK", "1"},
        ReadCase{"LastLineWithoutLineEnd", "[S]\r\nK=v", "S", "K", "v"},
        ReadCase{"CommentLineSkipped", "[S]\r\n;K=1\r\n  ; K=2\r\nK=3\r\n", "S", "K", "3"},
        ReadCase{"FirstDuplicateKeyWins", "[S]\r\nK=1\r\nk=2\r\n", "S", "K", "1"},
        ReadCase{"FirstDuplicateSectionWins", "[S]\r\nA=1\r\n[s]\r\nK=2\r\n", "S", "K", nullopt},
        ReadCase{"KeyBeforeAnySectionIgnored", "K=0\r\n[S]\r\nA=1\r\n", "S", "K", nullopt},
        ReadCase{"KeyBeforeAnySectionHasNoSection", "K=0\r\n[S]\r\n", "", "K", nullopt},
        ReadCase{"LineWithoutEqualsIgnored", "[S]\r\nK\r\nK=1\r\n", "S", "K", "1"},
        ReadCase{"UnclosedBracketIsNoSection", "[S\r\nK=1\r\n", "S", "K", nullopt},
        ReadCase{"TextAfterClosingBracket", "[S] old\r\nK=1\r\n", "S", "K", "1"},
        ReadCase{"EqualsInValue", "[S]\r\nK=a=b\r\n", "S", "K", "a=b"},
        ReadCase{"Utf8BomBeforeFirstSection", "\xEF\xBB\xBF[S]\r\nK=1\r\n", "S", "K", "1"},
        ReadCase{"DoubleQuotesRemoved", "[S]\r\nK=\" a \"\r\n", "S", "K", " a "},
        ReadCase{"SingleQuotesRemoved", "[S]\r\nK='a'\r\n", "S", "K", "a"},
        ReadCase{"OnlyOuterPairRemoved", "[S]\r\nK=\"'a'\"\r\n", "S", "K", "'a'"},
        ReadCase{"MismatchedQuotesKept", "[S]\r\nK=\"a'\r\n", "S", "K", "\"a'"},
        ReadCase{"LoneQuoteKept", "[S]\r\nK=\"\r\n", "S", "K", "\""},
        ReadCase{"LoneCrEndsALine", "[S]\rA=1\rK=2\r", "S", "K", "2"},
        ReadCase{"MixedLineEnds", "[S]\rA=1\nB=2\r\nK=3\n\rC=4", "S", "K", "3"},
        ReadCase{"LineAfterMixedEnds", "[S]\rA=1\nB=2\r\nK=3\n\rC=4", "S", "C", "4"},
        ReadCase{"NulIsAnOrdinaryByte", "[S]\r\nK=a\0b\r\nL=2\r\n"s, "S", "K", "a\0b"s},
        ReadCase{"LinesAfterNulAreRead", "[S]\r\nK=a\0b\r\nL=2\r\n"s, "S", "L", "2"},
        ReadCase{"CtrlZIsAnOrdinaryByte", "[S]\r\nK=1\x1A\r\nL=2\r\n", "S", "K", "1\x1A"},
        ReadCase{"LinesAfterCtrlZAreRead", "[S]\r\n\x1A\r\nL=2\r\n", "S", "L", "2"},
        // 0x83 0x5D is one katakana letter whose trail byte is ']'.
        ReadCase{"BracketAsTrailByte", "[\x83\x5D]\r\nK=1\r\n", "\x83\x5D", "K", "1"},
        // Case folding must not touch trail bytes: 0x82 0x6C is not 0x82 0x4C.
        ReadCase{"TrailBytesCompareExactly", "[S]\r\n\x82\x6C=1\r\n", "S", "\x82\x4C", nullopt},
        ReadCase{"DoubleByteNameMatches", "[S]\r\n\x82\x6C=1\r\n", "S", "\x82\x6C", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A path that was never created reads as nullopt, the same as a missing key, rather than failing.
TEST(GetProfileStringMissingFileTest, GivesNothing) {
  TempDir dir;
  EXPECT_EQ(testing_support::ReadProfileValue(dir / "missing.INI", "S", "K"), std::nullopt);
}

// One length case: the raw text written after K= and what the read must return.
struct LengthCase {
  const char* name;
  std::string value;  // as stored in the file
  std::string expected;
};

class ValueLengthTest : public testing::TestWithParam<LengthCase> {
 protected:
  TempDir dir_;
};

// The value sits between a section header and a later key, so each case checks both the cut and
// that reading resumes at the next line.
TEST_P(ValueLengthTest, ValuesAreCutAt1023Bytes) {
  const std::string path = dir_ / "charthos.INI";
  // For Exactly1024 the line is K= followed by 1023 a's and one b; the read must return the 1023
  // a's.
  WriteBytes(path, "[S]\r\nK=" + GetParam().value + "\r\nNext=1\r\n");
  EXPECT_EQ(testing_support::ReadProfileValue(path, "S", "K"), GetParam().expected);
  // Next follows the long line, so this fails if cutting the value made the reader lose its place
  // in the file.
  EXPECT_EQ(testing_support::ReadProfileValue(path, "S", "Next"), "1");
}

// 1 << 20 is 1048576 bytes, far past the limit, and still only the first 1023 come back.
INSTANTIATE_TEST_SUITE_P(
    Lengths, ValueLengthTest,
    testing::Values(LengthCase{"Exactly1023", std::string(1023, 'a'), std::string(1023, 'a')},
                    LengthCase{"Exactly1024", std::string(1023, 'a') + "b", std::string(1023, 'a')},
                    LengthCase{"OneMegabyte", std::string(1 << 20, 'x'), std::string(1023, 'x')},
                    // The cut falls between the two bytes of あ (82 A0): its lead byte stays.
                    LengthCase{"CutInsideDoubleByteCharacter", std::string(1022, 'a') + "\x82\xA0",
                               std::string(1022, 'a') + "\x82"},
                    // Quotes come off before the cut, so 1023 bytes of a quoted value remain.
                    LengthCase{"QuotedValue", std::string("\"").append(1023, 'q').append("\""),
                               std::string(1023, 'q')}),
    [](const auto& info) { return std::string(info.param.name); });

// The overlong line has no equals sign and is ignored as a line, yet K on the line after it must
// still be found.
TEST(GetProfileStringLongLineTest, AOneMegabyteLineDoesNotHideTheRest) {
  TempDir dir;
  const std::string path = dir / "charthos.INI";
  WriteBytes(path, "[S]\r\n" + std::string(1 << 20, 'z') + "\r\nK=after\r\n");
  EXPECT_EQ(testing_support::ReadProfileValue(path, "S", "K"), "after");
}

}  // namespace
