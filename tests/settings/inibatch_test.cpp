// A group of reads or writes made together (IniSnapshot, IniUpdate) answers
// exactly as the same reads and writes made one by one through IniFile, and
// fails where they fail.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/error.h"
#include "settings/inifile.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// "<path> に書き込めません" in code page 932.
std::string CannotWrite(const std::string& path) {
  return path + " \x82\xC9\x8F\x91\x82\xAB\x8D\x9E\x82\xDF\x82\xDC\x82\xB9\x82\xF1";
}

struct Write {
  const char* section;
  const char* key;
  const char* value;
};

// Files to start from, each with something a write must keep or find.
const char* const kStartingFiles[] = {
    "",
    "[MainWindow]\r\nLeft=5\r\n; a comment\r\n\r\n[Font]\r\nName=Sans\r\n",
    "\xEF\xBB\xBF[mainwindow]\nleft = 7 \nTop=\"quoted\"\n[Other]\nx=1",
    "junk line\r[Font]\rHeight=-12\r[MainWindow]\r[Font]\rHeight=99\r",
};

// A close's writes, with a new section, a changed key, an added key, values
// that need quotes and one given twice.
const std::vector<Write> kWrites = {
    {"MainWindow", "Left", "12"},    {"MainWindow", "Top", "-3"},    {"Font", "Name", " padded "},
    {"Font", "Height", "'q'"},       {"CustomColors", "ColorA", ""}, {"MainWindow", "Left", "13"},
    {"New Section", "Key", "value"},
};

class IniBatchTest : public testing::TestWithParam<const char*> {
 protected:
  TempDir dir_;
  const std::string one_ = dir_ / "one.INI";
  const std::string batch_ = dir_ / "batch.INI";
};

INSTANTIATE_TEST_SUITE_P(Files, IniBatchTest, testing::ValuesIn(kStartingFiles));

TEST_P(IniBatchTest, AnUpdateWritesWhatTheSameWritesOneByOneWrite) {
  WriteBytes(one_, GetParam());
  WriteBytes(batch_, GetParam());
  settings::IniFile single(one_);
  settings::IniUpdate update{settings::IniFile(batch_)};
  for (const Write& w : kWrites) {
    single.WriteString(w.section, w.key, w.value);
    update.WriteString(w.section, w.key, w.value);
  }
  EXPECT_EQ(ReadBytes(batch_), GetParam()) << "written before the commit";
  update.Commit();
  EXPECT_EQ(ReadBytes(batch_), ReadBytes(one_));
}

TEST_P(IniBatchTest, ASnapshotReadsWhatTheFileHeldWhenItWasTaken) {
  WriteBytes(one_, GetParam());
  const settings::IniFile file(one_);
  const settings::IniSnapshot snapshot(file);
  for (const char* section : {"MainWindow", "Font", "Other", "Missing"}) {
    for (const char* key : {"Left", "Top", "Name", "Height", "x", "Missing"}) {
      EXPECT_EQ(snapshot.ReadString(section, key, "default"),
                file.ReadString(section, key, "default"))
          << section << "/" << key;
      EXPECT_EQ(snapshot.ReadInteger(section, key, -1), file.ReadInteger(section, key, -1));
    }
  }
  WriteBytes(one_, "[MainWindow]\nLeft=999\n");
  EXPECT_NE(snapshot.ReadInteger("MainWindow", "Left", -1), 999);
}

TEST(IniUpdateTest, AnUnwritableFileFailsAtTheFirstWrite) {
  TempDir dir;
  const std::string path = dir / "charthos.INI";
  WriteBytes(path, "[MainWindow]\nLeft=7\n");
  chmod(path.c_str(), 0444);
  settings::IniUpdate update{settings::IniFile(path)};
  try {
    update.WriteInteger("MainWindow", "Left", 1);
    FAIL() << "no error";
  } catch (const platform::Error& e) {
    EXPECT_EQ(e.Message(), CannotWrite(path));
  }
  EXPECT_EQ(ReadBytes(path), "[MainWindow]\nLeft=7\n");
}

// One by one, the writes before a failing one are made and those after it
// are not; made together, the same.
TEST(IniUpdateTest, AValueThatCannotBeStoredCommitsTheWritesBeforeIt) {
  TempDir dir;
  const std::string path = dir / "charthos.INI";
  settings::IniUpdate update{settings::IniFile(path)};
  update.WriteInteger("MainWindow", "Left", 1);
  EXPECT_THROW(update.WriteString("Font", "Name", "two\nlines"), platform::Error);
  EXPECT_EQ(ReadBytes(path), "[MainWindow]\r\nLeft=1\r\n");
}

TEST(IniUpdateTest, WritesNotCommittedAreDropped) {
  TempDir dir;
  const std::string path = dir / "charthos.INI";
  {
    settings::IniUpdate update{settings::IniFile(path)};
    update.WriteInteger("MainWindow", "Left", 1);
  }
  EXPECT_FALSE(testing_support::PathExists(path));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing left behind";
}

}  // namespace
