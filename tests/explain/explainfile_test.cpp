#include "explain/explainfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/explaintables.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "support/deadline.h"
#include "support/temp_dir.h"

namespace explain {
namespace {

using namespace std::string_literals;
using core::ExplainTable;

// "name 0", "name 1", … — distinct from every built-in name.
std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("name " + std::to_string(i));
  return names;
}

std::string Join(const std::vector<std::string>& lines, const std::string& lineEnd) {
  std::string text;
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

ExplainTable TableOf(const std::vector<std::string>& lines) {
  ExplainTable table;
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = lines.at(i);
  return table;
}

// Each test runs as if the program lived in a fresh temporary directory, with
// its per-user folder there too, and leaves the active tables as it found them.
class ExplainFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.empty());
    platform::SetExecutablePathForTesting(dir_ + "/charthos");
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) savedConfigHome_ = old;
    setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
    savedE_ = core::ExplainE;
    savedJ_ = core::ExplainJ;
  }

  void TearDown() override {
    core::ExplainE = savedE_;
    core::ExplainJ = savedJ_;
    if (savedConfigHome_) {
      setenv("XDG_CONFIG_HOME", savedConfigHome_->c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    platform::SetExecutablePathForTesting("");
  }

  std::string PathOf(const std::string& name) const { return dir_ + "/" + name; }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    testing_support::WriteBytes(PathOf(name), bytes);
  }

  std::string ReadFile(const std::string& name) const {
    return testing_support::ReadBytes(PathOf(name));
  }

  // Reads `name` into a table that starts filled with a marker, so that an
  // entry the read did not write shows.
  ExplainTable Read(const std::string& name, const ExplainTable& defaults) const {
    ExplainTable dest;
    dest.fill("untouched");
    ReadExplainFile(name, dest, defaults);
    return dest;
  }

  testing_support::TempDir folder_;
  const std::string dir_ = folder_.path();

 private:
  std::optional<std::string> savedConfigHome_;
  ExplainTable savedE_;
  ExplainTable savedJ_;
};

struct SplitCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

TEST(SplitExplainLinesTest, LineEndRules) {
  const SplitCase cases[] = {
      {"Empty", "", {}},
      {"CrLf", "a\r\nb\r\n", {"a", "b"}},
      {"LoneCr", "a\rb\r", {"a", "b"}},
      {"LoneLf", "a\nb\n", {"a", "b"}},
      {"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
      {"CrCrLfIsTwoEnds", "a\r\r\nb", {"a", "", "b"}},
      {"TextAfterLastEnd", "a\r\nb", {"a", "b"}},
      {"OnlyALineEnd", "\r\n", {""}},
      {"EmptyLinesKept", "\n\n\r\n", {"", "", ""}},
      {"BlanksAndTabsKept", " a \t\r\n\t", {" a \t", "\t"}},
      {"ZeroByteEndsTheText", "ab\0cd\r\nef"s, {"ab"}},
      {"ZeroByteFirst", "\0a\r\n"s, {}},
      {"ZeroByteAfterLineEnd", "a\r\n\0b"s, {"a"}},
      {"HighBytesKept", "\x82\xA0\x81\x41\n", {"\x82\xA0\x81\x41"}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(SplitExplainLines(c.bytes), c.lines) << c.name;
  }
}

// What a file's contents make of a table: the expected entries, or nullopt
// when the built-in table must be used.
struct ReadCase {
  const char* name;
  std::string contents;
  std::optional<std::vector<std::string>> entries;
};

std::vector<ReadCase> ReadCases() {
  std::vector<ReadCase> cases;
  const std::vector<std::string> names = Names(300);
  const std::vector<std::string> first128(names.begin(), names.begin() + 128);
  const std::vector<std::string> first127(names.begin(), names.begin() + 127);

  cases.push_back({"CrLf", Join(first128, "\r\n"), first128});
  cases.push_back({"LoneCr", Join(first128, "\r"), first128});
  cases.push_back({"LoneLf", Join(first128, "\n"), first128});
  cases.push_back({"Exactly128WithoutFinalLineEnd", Join(first127, "\r\n") + "name 127", first128});
  cases.push_back({"Lines127", Join(first127, "\n"), std::nullopt});
  cases.push_back({"Lines127CrLfTerminated", Join(first127, "\r\n"), std::nullopt});
  cases.push_back({"Lines300FirstUsed", Join(names, "\r\n"), first128});
  cases.push_back({"EmptyFile", "", std::nullopt});

  // A zero byte in the middle of line 50 ends the file there: 51 lines.
  std::string zeroInLine50 = Join(names, "\r\n");
  zeroInLine50.insert(zeroInLine50.find("name 50") + 3, 1, '\0');
  cases.push_back({"ZeroByteInLine50", zeroInLine50, std::nullopt});

  std::vector<std::string> emptyLine65 = first128;
  emptyLine65[65] = "";
  cases.push_back({"EmptyLine65", Join(emptyLine65, "\r\n"), emptyLine65});

  std::vector<std::string> trailingBlanks = first128;
  trailingBlanks[7] = "name 7 \t ";
  cases.push_back({"TrailingBlanksKept", Join(trailingBlanks, "\r\n"), trailingBlanks});

  // LF CR after line 10 puts an empty name at 11 and shifts the rest by one.
  std::string lfCr = Join(first128, "\r\n");
  lfCr.replace(lfCr.find("name 10\r\n") + 7, 2, "\n\r");
  std::vector<std::string> shifted(names.begin(), names.begin() + 11);
  shifted.push_back("");
  shifted.insert(shifted.end(), names.begin() + 11, names.begin() + 127);
  cases.push_back({"LfCrShiftsFollowingNames", lfCr, shifted});

  std::string mixed;
  for (int i = 0; i < 128; ++i)
    mixed += first128[i] + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\r" : "\n");
  cases.push_back({"MixedLineEnds", mixed, first128});
  return cases;
}

TEST_F(ExplainFileTest, FileContentsDecideTheTable) {
  for (const ReadCase& c : ReadCases()) {
    SCOPED_TRACE(c.name);
    WriteFile("ExplainE.txt", c.contents);
    const ExplainTable expected = c.entries ? TableOf(*c.entries) : core::DefaultExplainE;
    EXPECT_EQ(Read("ExplainE.txt", core::DefaultExplainE), expected);
  }
}

TEST_F(ExplainFileTest, UnusableFilesSelectTheDefaults) {
  EXPECT_EQ(Read("ExplainE.txt", core::DefaultExplainE), core::DefaultExplainE) << "missing";

  std::filesystem::create_directory(PathOf("ExplainJ.txt"));
  EXPECT_EQ(Read("ExplainJ.txt", core::DefaultExplainJ), core::DefaultExplainJ) << "a directory";
}

TEST_F(ExplainFileTest, FileLockedForWritingByAnotherSelectsTheDefaults) {
  const std::vector<std::string> names = Names(128);
  WriteFile("ExplainE.txt", Join(names, "\r\n"));
  const int fd = open(PathOf("ExplainE.txt").c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  EXPECT_EQ(Read("ExplainE.txt", core::DefaultExplainE), core::DefaultExplainE);
  flock(fd, LOCK_UN);
  close(fd);
  // The same file, once released, is used.
  EXPECT_EQ(Read("ExplainE.txt", core::DefaultExplainE), TableOf(names));
}

TEST_F(ExplainFileTest, LoadWithoutFilesActivatesBothBuiltInTables) {
  LoadExplainTables();
  EXPECT_EQ(core::ExplainE, core::DefaultExplainE);
  EXPECT_EQ(core::ExplainJ, core::DefaultExplainJ);
}

TEST_F(ExplainFileTest, EachLanguageIsDecidedOnItsOwn) {
  const std::vector<std::string> names = Names(128);
  WriteFile("ExplainJ.txt", Join(names, "\r\n"));
  LoadExplainTables();
  EXPECT_EQ(core::ExplainJ, TableOf(names));
  EXPECT_EQ(core::ExplainE, core::DefaultExplainE);

  WriteFile("ExplainE.txt", Join(names, "\n"));
  WriteFile("ExplainJ.txt", Join(Names(127), "\r\n"));
  LoadExplainTables();
  EXPECT_EQ(core::ExplainE, TableOf(names));
  EXPECT_EQ(core::ExplainJ, core::DefaultExplainJ);
}

TEST_F(ExplainFileTest, GeneratedFilesHoldTheBuiltInTablesAndReadBack) {
  GenerateExplainFiles();
  const std::string english = ReadFile("ExplainE.txt");
  const std::string japanese = ReadFile("ExplainJ.txt");
  EXPECT_EQ(english.size(), 2277u);
  EXPECT_EQ(japanese.size(), 1570u);
  EXPECT_EQ(english.substr(0, 24), "NULL\r\nSTART OF HEADING\r\n");
  EXPECT_EQ(english.substr(english.size() - 15), "TILDE\r\nDELETE\r\n");
  // 削除 (0x7F), the last line of the Japanese file.
  EXPECT_EQ(japanese.substr(japanese.size() - 6), "\x8D\xED\x8F\x9C\r\n");

  LoadExplainTables();
  EXPECT_EQ(core::ExplainE, core::DefaultExplainE);
  EXPECT_EQ(core::ExplainJ, core::DefaultExplainJ);
}

// However long a line, its name costs no more than kMaxNameBytes; a cut
// never leaves half of a double-byte character.
TEST_F(ExplainFileTest, ALongNameIsCutToTheLimit) {
  std::vector<std::string> names = Names(128);
  names[0x41] = std::string(4 << 20, 'x');
  names[0x42] = std::string(kMaxNameBytes - 1, 'a') + "\x82\xA0tail";
  names[0x43] = std::string(kMaxNameBytes, 'b');
  WriteFile("ExplainJ.txt", Join(names, "\r\n"));

  const core::ExplainTable table = Read("ExplainJ.txt", core::DefaultExplainJ);
  EXPECT_EQ(table[0x41], std::string(kMaxNameBytes, 'x'));
  EXPECT_EQ(table[0x42], std::string(kMaxNameBytes - 1, 'a'));
  EXPECT_EQ(table[0x43], names[0x43]) << "a name of the limit's length is whole";
  EXPECT_EQ(table[0x44], names[0x44]);
}

// The file is replaced, not cut and rewritten: a reader that has it open
// (another copy starting, an editor) keeps reading the old file whole.
TEST_F(ExplainFileTest, GenerateReplacesTheFileAReaderHasOpen) {
  const std::string custom = Join(Names(128), "\r\n");
  WriteFile("ExplainE.txt", custom);
  std::ifstream reader(PathOf("ExplainE.txt"), std::ios::binary);
  ASSERT_TRUE(reader);

  GenerateExplainFiles();

  const std::string seen((std::istreambuf_iterator<char>(reader)),
                         std::istreambuf_iterator<char>());
  EXPECT_EQ(seen, custom);
  EXPECT_EQ(ReadFile("ExplainE.txt").substr(0, 6), "NULL\r\n");
  EXPECT_FALSE(std::filesystem::exists(PathOf("ExplainE.txt.lock")));
}

TEST_F(ExplainFileTest, GenerateOverwritesCustomFilesButKeepsTheActiveNames) {
  const std::vector<std::string> names = Names(300);
  WriteFile("ExplainE.txt", Join(names, "\r\n"));
  WriteFile("ExplainJ.txt", Join(names, "\r\n"));
  LoadExplainTables();

  GenerateExplainFiles();
  EXPECT_EQ(ReadFile("ExplainE.txt").size(), 2277u);
  EXPECT_EQ(ReadFile("ExplainJ.txt").size(), 1570u);
  EXPECT_EQ(core::ExplainE, TableOf(names));
  EXPECT_EQ(core::ExplainJ, TableOf(names));
}

TEST_F(ExplainFileTest, WriteKeepsEmptyEntriesAsEmptyLines) {
  ExplainTable table = TableOf(Names(128));
  table[0] = "";
  table[127] = "";
  WriteExplainFile("ExplainE.txt", table);
  EXPECT_EQ(ReadFile("ExplainE.txt").substr(0, 10), "\r\nname 1\r\n");
  EXPECT_EQ(Read("ExplainE.txt", core::DefaultExplainE), table);
}

TEST_F(ExplainFileTest, GenerateStopsWhenTheJapaneseFileCannotBeCreated) {
  // A folder in the way of ExplainJ.txt; permission bits would not stop root.
  std::filesystem::create_directory(PathOf("ExplainJ.txt"));
  WriteFile("ExplainE.txt", "custom\r\n");

  std::string message;
  try {
    GenerateExplainFiles();
  } catch (const platform::Error& e) {
    message = e.Message();
  }
  // ﾌｧｲﾙ <path> を作成できません, in code page 932.
  EXPECT_EQ(message, "\xCC\xA7\xB2\xD9 " + PathOf("ExplainJ.txt") +
                         " \x82\xF0\x8D\xEC\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1");
  EXPECT_EQ(ReadFile("ExplainE.txt"), "custom\r\n");
}

// An installed program's folder is read-only: its files go to the per-user
// folder and are read from there.
TEST_F(ExplainFileTest, ReadOnlyProgramFolderUsesThePerUserFolder) {
  std::filesystem::permissions(
      dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  GenerateExplainFiles();
  const std::string perUser = dir_ + "/config/charthos/";
  EXPECT_EQ(std::filesystem::file_size(perUser + "ExplainJ.txt"), 1570u);
  EXPECT_EQ(std::filesystem::file_size(perUser + "ExplainE.txt"), 2277u);
  EXPECT_FALSE(std::filesystem::exists(PathOf("ExplainE.txt")));

  const std::vector<std::string> names = Names(128);
  WriteExplainFile("ExplainE.txt", TableOf(names));
  LoadExplainTables();
  EXPECT_EQ(core::ExplainE, TableOf(names));
  EXPECT_EQ(core::ExplainJ, core::DefaultExplainJ);
}

// A file of millions of lines is split no further than the names it gives.
TEST(SplitExplainLinesTest, StopsAfterTheLinesAskedFor) {
  EXPECT_EQ(SplitExplainLines("a\nb\nc\nd", 2), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SplitExplainLines("a\nb", 2), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SplitExplainLines("a\n\0b\nc", 5), (std::vector<std::string>{"a"}));
  EXPECT_EQ(SplitExplainLines(std::string(1000000, '\n'), 128).size(), 128u);
}

// A named pipe waits in open() for a writer, /dev/zero never ends: neither may
// stop a rebuild, and each selects the built-in table.
TEST_F(ExplainFileTest, APipeOrADeviceInPlaceOfAFileSelectsTheDefaults) {
  ASSERT_EQ(mkfifo(PathOf("ExplainE.txt").c_str(), 0666), 0);
  ASSERT_EQ(symlink("/dev/zero", PathOf("ExplainJ.txt").c_str()), 0);
  const testing_support::Deadline deadline(10);
  core::ExplainE = TableOf(Names(128));
  core::ExplainJ = TableOf(Names(128));
  LoadExplainTables();
  EXPECT_EQ(core::ExplainE, core::DefaultExplainE);
  EXPECT_EQ(core::ExplainJ, core::DefaultExplainJ);
}

TEST_F(ExplainFileTest, GenerateOverAPipeReportsItAndDoesNotWait) {
  ASSERT_EQ(mkfifo(PathOf("ExplainJ.txt").c_str(), 0666), 0);
  const testing_support::Deadline deadline(10);
  EXPECT_THROW(GenerateExplainFiles(), platform::Error);
  EXPECT_FALSE(std::filesystem::exists(PathOf("ExplainE.txt")));
}

// Kept in a repository and linked beside the program, a name file is
// generated into its target; the link stays.
TEST_F(ExplainFileTest, GenerateWritesThroughALinkToItsTarget) {
  std::filesystem::create_directory(PathOf("repo"));
  WriteFile("repo/names.txt", "custom\r\n");
  ASSERT_EQ(symlink("repo/names.txt", PathOf("ExplainE.txt").c_str()), 0);
  GenerateExplainFiles();
  EXPECT_TRUE(std::filesystem::is_symlink(PathOf("ExplainE.txt")));
  EXPECT_EQ(ReadFile("repo/names.txt").size(), 2277u);
}

TEST_F(ExplainFileTest, GenerateRefusesALinkOfAnotherUser) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a link away needs root";
  WriteFile("target.txt", "custom\r\n");
  ASSERT_EQ(symlink("target.txt", PathOf("ExplainJ.txt").c_str()), 0);
  ASSERT_EQ(lchown(PathOf("ExplainJ.txt").c_str(), 65534, 65534), 0);
  EXPECT_THROW(GenerateExplainFiles(), platform::Error);
  EXPECT_EQ(ReadFile("target.txt"), "custom\r\n");
}

}  // namespace
}  // namespace explain
