// The file services on Windows: what counts as a file, the sharing rules,
// the write error for files the user may not change, atomic replacement and
// the writers' lock, for ASCII and Unicode folders alike.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "platform/ansi.h"
#include "platform/error.h"
#include "platform/files.h"
#include "support/temp_dir.h"
#include "win32_test_support.h"

namespace {

using testing_support::FsPath;
using testing_support::OpenFile;
using testing_support::PathExists;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// "ﾌｧｲﾙ %s を作成できません", the write error, in code page 932.
constexpr char kCannotCreateFile[] =
    "\xCC\xA7\xB2\xD9 %s \x82\xF0\x8D\xEC\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";

// The message of the write error for `path`.
std::string ExpectedError(const std::string& path) {
  return platform::PathError(kCannotCreateFile, path).Message();
}

std::set<std::string> EntriesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(FsPath(folder))) {
    const std::u8string name = entry.path().filename().u8string();
    names.insert(std::string(name.begin(), name.end()));
  }
  return names;
}

// The write error for `path`, or "" when writing succeeded.
std::string WriteError(const std::string& path, std::string_view bytes) {
  try {
    platform::WriteFileExclusive(path, bytes);
    return {};
  } catch (const platform::Error& e) {
    return e.Message();
  }
}

// The same test in a plain folder and in folders whose names ANSI code pages
// cannot all spell: paths are UTF-8 in the program and UTF-16 at the system.
class FilesTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(temp_.path().empty());
    folder_ = temp_ / GetParam();
    std::filesystem::create_directories(FsPath(folder_));
  }
  std::string PathOf(const std::string& name) const { return folder_ + "\\" + name; }

  TempDir temp_;
  std::string folder_;
};

INSTANTIATE_TEST_SUITE_P(Folders, FilesTest,
                         ::testing::Values("plain",
                                           "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88",  // テスト
                                           "\xC3\x9Cn\xC3\xAF"
                                           "code"),  // Ünïcode
                         [](const auto& info) { return "Folder" + std::to_string(info.index); });

TEST_P(FilesTest, WriteReadReplaceAndLockWork) {
  const std::string path = PathOf("charthos.INI");
  platform::WriteFileExclusive(path, "first\r\n");
  EXPECT_EQ(platform::ReadFileDenyWrite(path), "first\r\n");
  EXPECT_TRUE(platform::PathExists(path));
  EXPECT_TRUE(platform::IsWritableByUser(path));
  {
    platform::WriteLock lock(path);
    ASSERT_TRUE(lock.held());
    EXPECT_TRUE(platform::ReplaceFileAtomically(path, "second\r\n"));
  }
  EXPECT_EQ(platform::ReadFileDenyWrite(path), "second\r\n");
  EXPECT_EQ(EntriesIn(folder_), std::set<std::string>{"charthos.INI"});
}

TEST_P(FilesTest, DeviceNamesAreNoFiles) {
  for (const char* name : {"CON", "NUL", "nul.txt", "COM1", "LPT1", "AUX", "PRN"}) {
    SCOPED_TRACE(name);
    const std::string path = PathOf(name);
    EXPECT_EQ(platform::ReadFileDenyWrite(path), std::nullopt);
    EXPECT_FALSE(platform::IsWritableByUser(path));
    EXPECT_FALSE(platform::CanReplaceFile(path));
    EXPECT_FALSE(platform::ReplaceFileAtomically(path, "x"));
    EXPECT_EQ(WriteError(path, "x"), ExpectedError(path));
  }
  EXPECT_EQ(platform::ReadFileDenyWrite("\\\\.\\NUL"), std::nullopt);
}

TEST_P(FilesTest, AFolderIsNoFile) {
  std::filesystem::create_directory(FsPath(PathOf("charthos.INI")));
  EXPECT_EQ(platform::ReadFileDenyWrite(PathOf("charthos.INI")), std::nullopt);
  EXPECT_FALSE(platform::ReplaceFileAtomically(PathOf("charthos.INI"), "x"));
  EXPECT_NE(WriteError(PathOf("charthos.INI"), "x"), "");
}

TEST_P(FilesTest, TheSizeCapHolds) {
  const std::string path = PathOf("big.txt");
  WriteBytes(path, std::string(platform::kMaxFileSize, 'x'));
  EXPECT_EQ(platform::ReadFileDenyWrite(path)->size(), platform::kMaxFileSize);
  WriteBytes(path, std::string(platform::kMaxFileSize + 1, 'x'));
  EXPECT_EQ(platform::ReadFileDenyWrite(path), std::nullopt);
  EXPECT_FALSE(platform::ReplaceFileAtomically(path, std::string(platform::kMaxFileSize + 1, 'y')));
}

// Another program's handles: one without sharing makes the file unreadable
// and unwritable; a writer that lets others read still keeps readers out,
// since a reader denies writing.
TEST_P(FilesTest, AFileHeldWithoutSharingIsNeitherReadNorWritten) {
  const std::string path = PathOf("charthos.INI");
  WriteBytes(path, "held");
  {
    OpenFile other(path, GENERIC_READ, 0);
    ASSERT_TRUE(other.valid());
    bool stillLocked = false;
    EXPECT_EQ(platform::ReadFileDenyWrite(path, stillLocked), std::nullopt);
    EXPECT_TRUE(stillLocked) << "held by another program, not missing";
    EXPECT_NE(WriteError(path, "new"), "");
    EXPECT_FALSE(platform::ReplaceFileAtomically(path, "new"));
  }
  {
    OpenFile writer(path, GENERIC_WRITE, FILE_SHARE_READ);
    ASSERT_TRUE(writer.valid());
    EXPECT_EQ(platform::ReadFileDenyWrite(path), std::nullopt);
  }
  {
    OpenFile reader(path, GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(reader.valid());
    bool stillLocked = true;
    EXPECT_EQ(platform::ReadFileDenyWrite(path, stillLocked), "held");  // readers share
    EXPECT_FALSE(stillLocked);
    EXPECT_NE(WriteError(path, "new"), "");
  }
  EXPECT_EQ(ReadBytes(path), "held");
  EXPECT_EQ(EntriesIn(folder_), std::set<std::string>{"charthos.INI"});
}

// A writer that keeps others out only for a moment is waited for.
TEST_P(FilesTest, AReaderWaitsForAWriterToLetGo) {
  const std::string path = PathOf("charthos.INI");
  WriteBytes(path, "written");
  HANDLE writer = CreateFileW(testing_support::Wide(path).c_str(), GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  const HANDLE release = CreateThread(
      nullptr, 0,
      [](void* handle) -> DWORD {
        Sleep(300);
        CloseHandle(static_cast<HANDLE>(handle));
        return 0;
      },
      writer, 0, nullptr);
  ASSERT_NE(release, nullptr);
  EXPECT_EQ(platform::ReadFileDenyWrite(path), "written");
  WaitForSingleObject(release, INFINITE);
  CloseHandle(release);
}

TEST_P(FilesTest, AReadOnlyFileGivesTheWriteErrorAndStaysAsItWas) {
  const std::string path = PathOf("charthos.INI");
  WriteBytes(path, "kept");
  ASSERT_TRUE(SetFileAttributesW(testing_support::Wide(path).c_str(), FILE_ATTRIBUTE_READONLY));

  EXPECT_FALSE(platform::IsWritableByUser(path));
  EXPECT_FALSE(platform::CanReplaceFile(path));
  EXPECT_FALSE(platform::ReplaceFileAtomically(path, "new"));
  EXPECT_EQ(WriteError(path, "new"), ExpectedError(path));
  EXPECT_EQ(ReadBytes(path), "kept");
  EXPECT_EQ(EntriesIn(folder_), std::set<std::string>{"charthos.INI"});
}

// Writing denied by the access list: Windows enforces it; Wine, run by root,
// does not, and then there is nothing to test.
TEST_P(FilesTest, AnAccessListThatDeniesWritingGivesTheWriteError) {
  const std::string path = PathOf("charthos.INI");
  WriteBytes(path, "kept");
  ASSERT_TRUE(testing_support::SetAccessList(path, L"D:P(D;;0x116;;;WD)(A;;FA;;;WD)"));
  if (OpenFile(path, FILE_WRITE_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE).valid()) {
    testing_support::SetAccessList(path, L"D:P(A;;FA;;;WD)");
    GTEST_SKIP() << "this system does not enforce access lists on files";
  }
  EXPECT_FALSE(platform::IsWritableByUser(path));
  EXPECT_FALSE(platform::ReplaceFileAtomically(path, "new"));
  EXPECT_EQ(WriteError(path, "new"), ExpectedError(path));
  testing_support::SetAccessList(path, L"D:P(A;;FA;;;WD)");
  EXPECT_EQ(ReadBytes(path), "kept");
}

TEST_P(FilesTest, ReplaceKeepsTheFilesAttributes) {
  const std::string path = PathOf("charthos.INI");
  WriteBytes(path, "old");
  const std::wstring wide = testing_support::Wide(path);
  ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(platform::ReplaceFileAtomically(path, "new"));
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_NE(GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_EQ(EntriesIn(folder_), std::set<std::string>{"charthos.INI"});
}

TEST_P(FilesTest, TemporariesOfEndedProcessesAreRemovedAtTheNextReplace) {
  WriteBytes(PathOf("charthos.INI"), "old");
  // Process ids are multiples of 4; this one is far above any in use.
  const std::string ended = "4294967292";
  const std::string running = std::to_string(GetCurrentProcessId());
  for (const std::string& name :
       {"charthos.INI.tmp" + ended + "-0", "charthos.INI.tmp" + running + "-0",
        "charthos.INI.tmp" + ended, "other.INI.tmp" + ended + "-0"}) {
    WriteBytes(PathOf(name), "left over");
  }
  ASSERT_TRUE(platform::ReplaceFileAtomically(PathOf("charthos.INI"), "new"));
  EXPECT_EQ(EntriesIn(folder_),
            (std::set<std::string>{"charthos.INI", "charthos.INI.tmp" + running + "-0",
                                   "charthos.INI.tmp" + ended, "other.INI.tmp" + ended + "-0"}));
}

TEST_P(FilesTest, TheLockKeepsASecondWriterOutUntilItIsLetGo) {
  const std::string path = PathOf("charthos.INI");
  auto first = std::make_unique<platform::WriteLock>(path);
  ASSERT_TRUE(first->held());
  EXPECT_TRUE(PathExists(path + ".lock"));
  bool secondHeld = false;
  std::thread second([&] {
    platform::WriteLock lock(path);  // waits for the first to be let go
    secondHeld = lock.held();
  });
  first.reset();
  second.join();
  EXPECT_TRUE(secondHeld);
  EXPECT_FALSE(PathExists(path + ".lock"));
}

TEST_P(FilesTest, TheLockIsNotTakenTwiceAtOnce) {
  const std::string path = PathOf("charthos.INI");
  platform::WriteLock first(path);
  ASSERT_TRUE(first.held());
  platform::WriteLock second(path);  // gives up after its wait
  EXPECT_FALSE(second.held());
}

}  // namespace
