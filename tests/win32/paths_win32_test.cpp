// Where the program's files are on Windows: beside the executable, or in
// %APPDATA%\Charthos when the executable's folder may not be written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/paths.h"
#include "support/temp_dir.h"
#include "win32_test_support.h"

namespace {

using testing_support::FsPath;
using testing_support::ReadBytes;
using testing_support::ScopedWideEnv;
using testing_support::TempDir;
using testing_support::WriteBytes;

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(temp_.path().empty());
    std::filesystem::create_directories(FsPath(bin_));
  }
  void TearDown() override { platform::SetExecutablePathForTesting({}); }

  TempDir temp_;
  // A folder named in characters no single ANSI code page has.
  const std::string bin_ = temp_ / "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88 \xC3\x9C";  // テスト Ü
  const std::string appData_ = temp_ / "AppData\\Roaming";
  ScopedWideEnv appDataEnv_{L"APPDATA", appData_};
};

TEST_F(PathsTest, TheExecutableIsTheRunningProgram) {
  const std::string exe = platform::ExecutablePath();
  wchar_t own[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, own, MAX_PATH);
  EXPECT_EQ(testing_support::Wide(exe), std::wstring(own, n));
  EXPECT_TRUE(exe.ends_with(".exe"));
}

TEST_F(PathsTest, FilePartsSplitAtEitherSeparatorAndTheDrive) {
  EXPECT_EQ(platform::ExtractFilePath("C:\\Program Files\\Charthos\\charthos.exe"),
            "C:\\Program Files\\Charthos\\");
  EXPECT_EQ(platform::ExtractFilePath("C:/a/b.txt"), "C:/a/");
  EXPECT_EQ(platform::ExtractFilePath("C:b.txt"), "C:");
  EXPECT_EQ(platform::ExtractFilePath("b.txt"), "");
  EXPECT_EQ(platform::ChangeFileExt("C:\\x.y\\charthos.exe", ".INI"), "C:\\x.y\\charthos.INI");
  EXPECT_EQ(platform::ChangeFileExt("C:\\x.y\\charthos", ".INI"), "C:\\x.y\\charthos.INI");
}

TEST_F(PathsTest, AWritableFolderKeepsTheFilesBesideTheProgram) {
  platform::SetExecutablePathForTesting(bin_ + "\\charthos.exe");
  const platform::SidecarPaths paths = platform::SettingsFilePaths();
  EXPECT_EQ(paths.read, bin_ + "\\charthos.INI");
  EXPECT_EQ(paths.write, bin_ + "\\charthos.INI");
  EXPECT_TRUE(platform::ReplaceFileAtomically(paths.write, "[Font]\r\n"));
  EXPECT_EQ(ReadBytes(bin_ + "\\charthos.INI"), "[Font]\r\n");
}

TEST_F(PathsTest, PerUserFolderIsCharthosInAppData) {
  EXPECT_EQ(platform::PerUserFolder(), appData_ + "\\Charthos");
  ScopedWideEnv relative{L"APPDATA", std::string("AppData")};
  EXPECT_EQ(platform::PerUserFolder(), "");
}

// The executable's folder may not be written (installed under Program Files;
// here a folder that is not there): the files are written to the per-user
// folder, which the first write creates, and read from there once they exist.
TEST_F(PathsTest, AnUnwritableFolderSendsTheFilesToAppData) {
  const std::string installed = temp_ / "Program Files\\Charthos";
  platform::SetExecutablePathForTesting(installed + "\\charthos.exe");
  ASSERT_FALSE(platform::IsWritableByUser(installed));

  const std::string perUser = appData_ + "\\Charthos\\charthos.INI";
  platform::SidecarPaths paths = platform::SettingsFilePaths();
  EXPECT_EQ(paths.read, installed + "\\charthos.INI");
  EXPECT_EQ(paths.write, perUser);

  ASSERT_TRUE(platform::ReplaceFileAtomically(paths.write, "[MainWindow]\r\n"));
  EXPECT_EQ(ReadBytes(perUser), "[MainWindow]\r\n");
  paths = platform::SettingsFilePaths();
  EXPECT_EQ(paths.read, perUser);

  const platform::SidecarPaths names = platform::LocateSidecar("ExplainE.txt");
  EXPECT_EQ(names.read, installed + "\\ExplainE.txt");
  EXPECT_EQ(names.write, appData_ + "\\Charthos\\ExplainE.txt");
}

// Where the access list makes the folder read-only, the program sees that
// too; Wine run by root does not enforce access lists.
TEST_F(PathsTest, AFolderThatDeniesAddingFilesSendsTheFilesToAppData) {
  ASSERT_TRUE(testing_support::SetAccessList(bin_, L"D:P(D;;0x6;;;WD)(A;;FA;;;WD)"));
  const bool enforced =
      CreateDirectoryW(testing_support::Wide(bin_ + "\\probe").c_str(), nullptr) == 0;
  if (!enforced) {
    testing_support::SetAccessList(bin_, L"D:P(A;;FA;;;WD)");
    GTEST_SKIP() << "this system does not enforce access lists on folders";
  }
  platform::SetExecutablePathForTesting(bin_ + "\\charthos.exe");
  EXPECT_EQ(platform::SettingsFilePaths().write, appData_ + "\\Charthos\\charthos.INI");
  testing_support::SetAccessList(bin_, L"D:P(A;;FA;;;WD)");
}

// Under Wine, a folder of the Unix side that nobody may write into (not
// even root: /proc) still grants the right to add files; the program asks
// by creating one, and goes to the per-user folder.
TEST_F(PathsTest, AFolderThatRefusesNewFilesSendsTheFilesToAppData) {
  const std::string refusing = "Z:\\proc";
  if (GetFileAttributesW(L"Z:\\proc") == INVALID_FILE_ATTRIBUTES)
    GTEST_SKIP() << "not under Wine: no Unix /proc to try";
  EXPECT_FALSE(platform::FolderAcceptsNewFiles(refusing));
  EXPECT_FALSE(platform::IsWritableByUser(refusing));
  platform::SetExecutablePathForTesting(refusing + "\\charthos.exe");
  EXPECT_EQ(platform::SettingsFilePaths().write, appData_ + "\\Charthos\\charthos.INI");
  EXPECT_EQ(platform::LocateSidecar("ExplainE.txt").write, appData_ + "\\Charthos\\ExplainE.txt");
}

// The probe that decides leaves nothing behind in a folder it may write.
TEST_F(PathsTest, AWritableFolderIsProbedWithoutATrace) {
  EXPECT_TRUE(platform::FolderAcceptsNewFiles(bin_));
  EXPECT_TRUE(std::filesystem::is_empty(FsPath(bin_)));
}

TEST_F(PathsTest, OnlyThePerUserFolderIsCreatedByAWrite) {
  EXPECT_FALSE(platform::ReplaceFileAtomically(temp_ / "missing\\charthos.INI", "x"));
  EXPECT_FALSE(std::filesystem::exists(FsPath(temp_ / "missing")));
  platform::WriteFileExclusive(appData_ + "\\Charthos\\ExplainJ.txt", "names");
  EXPECT_EQ(ReadBytes(appData_ + "\\Charthos\\ExplainJ.txt"), "names");
}

}  // namespace
