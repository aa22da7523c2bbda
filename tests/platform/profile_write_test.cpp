/*
 * Checks writing one value through a helper that takes the path to read, the path to write, a
 * section, a key and a value, and that returns whether it succeeded. Most tests start from
 * kFixture, a file as a user might have edited it. They require that only the affected line
 * changes, that added lines follow the line ends already in the file, that written values read
 * back unchanged, and that names or values which would read back differently are refused with the
 * file untouched. Read-only files or folders and a file locked by another holder must fail and
 * leave the file as it was. The last test shows that a first write copies the read file to the
 * write path, edited, and leaves the source alone.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/profile.h"
#include "support/profile_calls.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ModeOf;
using testing_support::PathExists;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;
using namespace std::string_literals;

// A file as a user may have edited it: a comment, a key the program does not
// know, a blank line, a section of its own, odd blanks, and a last line
// without a line end.
const std::string kFixture =
    "; my settings\r\n"
    "[MainWindow]\r\n"
    "Left=10\r\n"
    "Unknown=keep me\r\n"
    "\r\n"
    "[Other]\r\n"
    "X = 1 \r\n"
    "[Font]\r\n"
    "Name=Old";

// One edit of kFixture. The whole resulting file is compared byte for byte, so blanks, spelling
// and line ends outside the edited line are checked too.
struct EditCase {
  const char* name;
  const char* section;
  const char* key;
  std::string value;
  std::string expected;  // the whole file afterwards
};

class WriteKeepsTheRestTest : public testing::TestWithParam<EditCase> {
 protected:
  TempDir dir_;
};

TEST_P(WriteKeepsTheRestTest, OnlyTheKeysLineChanges) {
  const std::string path = dir_ / "charthos.INI";
  WriteBytes(path, kFixture);
  // The same path is read and written, so the file is edited in place.
  ASSERT_TRUE(testing_support::WriteProfileValue(path, path, GetParam().section, GetParam().key,
                                                 GetParam().value));
  EXPECT_EQ(ReadBytes(path), GetParam().expected);
  // Also reads the value back, so the expected bytes and the reader must agree on what was stored.
  EXPECT_EQ(testing_support::ReadProfileValue(path, GetParam().section, GetParam().key),
            GetParam().value);
}

// Replaces the first occurrence of from in kFixture. from must be present: find would return npos,
// and replace throws std::out_of_range for a position past the end.
std::string Replaced(const std::string& from, const std::string& to) {
  std::string text = kFixture;
  return text.replace(text.find(from), from.size(), to);
}

// KeySpellingAndBlanksStay asks for other and x, yet the file keeps "X = 2 " with its original
// case and blanks, so lookup ignores case and only the value text is swapped.
// AddKeyAfterUnendedLastLine first ends Name=Old with CRLF, then appends the new key.
INSTANTIATE_TEST_SUITE_P(
    Edits, WriteKeepsTheRestTest,
    testing::Values(
        EditCase{"ReplaceValue", "MainWindow", "Left", "20", Replaced("Left=10", "Left=20")},
        EditCase{"KeySpellingAndBlanksStay", "other", "x", "2", Replaced("X = 1 ", "X = 2 ")},
        EditCase{"ReplaceInLastLineWithoutLineEnd", "Font", "Name", "New",
                 Replaced("Name=Old", "Name=New")},
        EditCase{"AddKeyAfterLastNonBlankLineOfSection", "MainWindow", "Top", "5",
                 Replaced("keep me\r\n", "keep me\r\nTop=5\r\n")},
        EditCase{"AddKeyAfterUnendedLastLine", "Font", "Height", "-12",
                 kFixture + "\r\nHeight=-12\r\n"},
        EditCase{"AddSectionAtTheEnd", "CustomColors", "ColorA", "FFFFFF",
                 kFixture + "\r\n[CustomColors]\r\nColorA=FFFFFF\r\n"},
        EditCase{"EmptyValue", "MainWindow", "Left", "", Replaced("Left=10", "Left=")},
        EditCase{"BlanksAroundValueAreQuoted", "MainWindow", "Left", " 7 ",
                 Replaced("Left=10", "Left=\" 7 \"")},
        EditCase{"QuotedValueIsQuotedAgain", "MainWindow", "Left", "'q'",
                 Replaced("Left=10", "Left=\"'q'\"")}),
    [](const auto& info) { return std::string(info.param.name); });

// A starting file, or the marker text for no file at all, and the whole file expected after
// writing S.K=v.
struct FileCase {
  const char* name;
  std::string before;  // nullopt-like: "<none>" means no file
  std::string after;
};

class WriteLineEndsTest : public testing::TestWithParam<FileCase> {
 protected:
  TempDir dir_;
};

// Each case writes S.K=v.
TEST_P(WriteLineEndsTest, AddedLinesFollowTheFile) {
  const std::string path = dir_ / "charthos.INI";
  // With the marker nothing is written, so the write itself must create the file.
  if (GetParam().before != "<none>") WriteBytes(path, GetParam().before);
  ASSERT_TRUE(testing_support::WriteProfileValue(path, path, "S", "K", "v"));
  EXPECT_EQ(ReadBytes(path), GetParam().after);
}

// An added key takes the line end of the line before it: in MixedEndsAddedKeyEndsAsTheLineBefore,
// C=3 ends in CRLF, so K=v does too. A new section takes the file's first line end, which is LF in
// MixedEndsNewSectionInFirstStyle. In CrFile the unended A=1 first gets a CR.
INSTANTIATE_TEST_SUITE_P(
    Files, WriteLineEndsTest,
    testing::Values(
        FileCase{"NoFile", "<none>", "[S]\r\nK=v\r\n"}, FileCase{"EmptyFile", "", "[S]\r\nK=v\r\n"},
        FileCase{"LfFile", "[S]\nA=1\n", "[S]\nA=1\nK=v\n"},
        FileCase{"LfFileNewSection", "[T]\nA=1\n", "[T]\nA=1\n[S]\nK=v\n"},
        FileCase{"CrFile", "[T]\rA=1", "[T]\rA=1\r[S]\rK=v\r"},
        FileCase{"MixedEndsAddedKeyEndsAsTheLineBefore", "[S]\nA=1\r\nB=2\rC=3\r\n[T]\n",
                 "[S]\nA=1\r\nB=2\rC=3\r\nK=v\r\n[T]\n"},
        FileCase{"MixedEndsNewSectionInFirstStyle", "[T]\nA=1\r\nB=2\r",
                 "[T]\nA=1\r\nB=2\r[S]\nK=v\n"},
        FileCase{"MixedEndsBlankLineAfterKeyKept", "[S]\rA=1\n\n", "[S]\rA=1\nK=v\n\n"},
        FileCase{"Utf8BomKeptAndSectionFound", "\xEF\xBB\xBF[S]\r\nK=1\r\n",
                 "\xEF\xBB\xBF[S]\r\nK=v\r\n"},
        FileCase{"FirstDuplicateKeyWritten", "[S]\r\nK=1\r\nK=2\r\n", "[S]\r\nK=v\r\nK=2\r\n"},
        FileCase{"FirstDuplicateSectionWritten", "[S]\r\nA=1\r\n[S]\r\nK=2\r\n",
                 "[S]\r\nA=1\r\nK=v\r\n[S]\r\nK=2\r\n"},
        FileCase{"KeyBeforeAnySectionUntouched", "K=0\r\n", "K=0\r\n[S]\r\nK=v\r\n"},
        FileCase{"NulAndCtrlZKept", "[S]\r\nA=\0x\x1A\r\n\x1A\r\nK=1\r\n\0tail"s,
                 "[S]\r\nA=\0x\x1A\r\n\x1A\r\nK=v\r\n\0tail"s},
        FileCase{"NulAndCtrlZKeptWhenAppending", "[T]\r\n\x1A\0"s,
                 "[T]\r\n\x1A\0\r\n[S]\r\nK=v\r\n"s},
        FileCase{"OneMegabyteLineKept", "[S]\r\n" + std::string(1 << 20, 'z') + "\r\n",
                 "[S]\r\n" + std::string(1 << 20, 'z') + "\r\nK=v\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A value that must come back unchanged. The cases cover blanks, quotes, =, ; and [, double-byte
// text and the 1023-byte limit.
struct RoundTripCase {
  const char* name;
  std::string value;
};

class WriteReadBackTest : public testing::TestWithParam<RoundTripCase> {
 protected:
  TempDir dir_;
};

TEST_P(WriteReadBackTest, ReadsBackWhatWasWritten) {
  const std::string path = dir_ / "charthos.INI";
  // No file exists beforehand, so each case also creates the file.
  ASSERT_TRUE(testing_support::WriteProfileValue(path, path, "S", "K", GetParam().value));
  EXPECT_EQ(testing_support::ReadProfileValue(path, "S", "K"), GetParam().value);
}

// Blank and LeadingTab would lose their blanks, and DoubleQuoted its quotes, if they were stored
// bare, so the writer has to wrap them in quotes. Bytes1023 is the longest value the reader
// returns whole.
INSTANTIATE_TEST_SUITE_P(
    Values, WriteReadBackTest,
    testing::Values(RoundTripCase{"Empty", ""}, RoundTripCase{"Blank", " "},
                    RoundTripCase{"LeadingTab", "\tx"}, RoundTripCase{"DoubleQuoted", "\"x\""},
                    RoundTripCase{"LoneQuote", "\""}, RoundTripCase{"Equals", "a=b"},
                    RoundTripCase{"Semicolon", ";x"}, RoundTripCase{"Bracket", "[x]"},
                    RoundTripCase{"ShiftJis", "\x82\x6C\x82\x72 \x82\x6F\x83\x53"},
                    RoundTripCase{"Bytes1023", std::string(1023, 'a')}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  const char* section;
  const char* key;
  const char* value;
};

class WriteRefusedTest : public testing::TestWithParam<RefusedCase> {
 protected:
  TempDir dir_;
};

// A refused write must return false and leave the fixture byte for byte as it was.
TEST_P(WriteRefusedTest, NamesAndValuesThatCannotBeReadBackAreRefused) {
  const std::string path = dir_ / "charthos.INI";
  WriteBytes(path, kFixture);
  EXPECT_FALSE(testing_support::WriteProfileValue(path, path, GetParam().section, GetParam().key,
                                                  GetParam().value));
  EXPECT_EQ(ReadBytes(path), kFixture);
}

// Each case holds something the reader would take differently. A line end would start a new line,
// ] would end the section name, = would split the key, and a leading ; or [ would make a comment
// or section line. In SectionEndingInLeadByte the last byte would pair with the closing ].
INSTANTIATE_TEST_SUITE_P(
    Names, WriteRefusedTest,
    testing::Values(RefusedCase{"LfInValue", "MainWindow", "Left", "1\nInjected=1"},
                    RefusedCase{"CrInValue", "MainWindow", "Left", "1\r[Injected]"},
                    RefusedCase{"CrLfInKey", "MainWindow", "Le\r\nft", "1"},
                    RefusedCase{"LfInSection", "Main\nWindow", "Left", "1"},
                    RefusedCase{"BracketInSection", "Main]Window", "Left", "1"},
                    RefusedCase{"SectionEndingInLeadByte", "Main\x82", "Left", "1"},
                    RefusedCase{"EqualsInKey", "MainWindow", "Le=ft", "1"},
                    RefusedCase{"KeyLikeAComment", "MainWindow", ";Left", "1"},
                    RefusedCase{"KeyLikeASection", "MainWindow", "[Left]", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// path_ is initialised after dir_ because members are initialised in declaration order; it relies
// on dir_ already existing.
class WriteTargetTest : public testing::Test {
 protected:
  TempDir dir_;
  const std::string path_ = dir_ / "charthos.INI";
};

TEST_F(WriteTargetTest, ReadOnlyFileIsLeftUnchanged) {
  WriteBytes(path_, kFixture);
  // 0444 clears every write bit; the write must fail rather than replace the file.
  chmod(path_.c_str(), 0444);
  EXPECT_FALSE(testing_support::WriteProfileValue(path_, path_, "MainWindow", "Left", "1"));
  EXPECT_EQ(ReadBytes(path_), kFixture);
}

TEST_F(WriteTargetTest, ReadOnlyFolderFails) {
  // 0555 keeps the folder readable but forbids creating entries in it, so no new file may appear.
  chmod(dir_.path().c_str(), 0555);
  EXPECT_FALSE(testing_support::WriteProfileValue(path_, path_, "S", "K", "1"));
  EXPECT_FALSE(PathExists(path_));
}

TEST_F(WriteTargetTest, MissingFolderFailsAndIsNotCreated) {
  const std::string path = dir_ / "missing/charthos.INI";
  EXPECT_FALSE(testing_support::WriteProfileValue(path, path, "S", "K", "1"));
  // The writer must not create missing parent folders.
  EXPECT_FALSE(PathExists(dir_ / "missing"));
}

TEST_F(WriteTargetTest, FileThatCannotBeReadIsNotReplaced) {
  WriteBytes(path_, kFixture);
  // flock locks on separate open file descriptions conflict even within one process, so this
  // exclusive lock blocks the helper's own lock on the file.
  const int writer = open(path_.c_str(), O_RDONLY);
  ASSERT_EQ(flock(writer, LOCK_EX | LOCK_NB), 0);
  // Because LOCK_NB is held here and never released until after the call, the helper must give up
  // rather than wait, or the test would hang.
  EXPECT_FALSE(testing_support::WriteProfileValue(path_, path_, "MainWindow", "Left", "1"));
  close(writer);
  EXPECT_EQ(ReadBytes(path_), kFixture);
}

TEST_F(WriteTargetTest, PermissionBitsAreKept) {
  WriteBytes(path_, kFixture);
  // 0640 is not a usual default mode, so a replacement created with default permissions would show
  // up here.
  chmod(path_.c_str(), 0640);
  ASSERT_TRUE(testing_support::WriteProfileValue(path_, path_, "MainWindow", "Left", "1"));
  EXPECT_EQ(ModeOf(path_), 0640u);
}

TEST_F(WriteTargetTest, NewCopyStartsFromTheFileRead) {
  const std::string shipped = dir_ / "shipped.INI";
  WriteBytes(shipped, kFixture);
  // Reads from shipped and writes to path_, which does not exist yet. path_ must receive the
  // edited fixture while shipped stays unchanged.
  ASSERT_TRUE(testing_support::WriteProfileValue(shipped, path_, "MainWindow", "Left", "20"));
  EXPECT_EQ(ReadBytes(path_), Replaced("Left=10", "Left=20"));
  EXPECT_EQ(ReadBytes(shipped), kFixture);

  // Once the copy exists it is the one that is changed.
  ASSERT_TRUE(testing_support::WriteProfileValue(shipped, path_, "MainWindow", "Left", "30"));
  // The second write gives the fixture with only Left=30 changed, without a second copy of any
  // line.
  EXPECT_EQ(ReadBytes(path_), Replaced("Left=10", "Left=30"));
}

}  // namespace
