/*
 * Exercises the path helpers. These cover replacing a file name's extension, taking a path's
 * folder with its slash, and finding the running executable with a test override. They also cover
 * choosing where a file kept beside the executable is read from and written to. SidecarTest fakes
 * an install by pointing the override at a temporary bin folder and XDG_CONFIG_HOME at another
 * temporary folder. Its TearDown clears the override with an empty string, so later tests see the
 * real executable again. A writable bin folder serves both reading and writing; a read-only one
 * sends writes to the per-user folder, and reads follow once a copy exists there.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

using testing_support::PathExists;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::WriteBytes;

struct ExtCase {
  const char* name;
  const char* path;
  const char* expected;
};

class ChangeFileExtTest : public testing::TestWithParam<ExtCase> {};

TEST_P(ChangeFileExtTest, ReplacesTheExtensionOfTheFileName) {
  // The new extension is passed with its dot.
  EXPECT_EQ(platform::ChangeFileExt(GetParam().path, ".INI"), GetParam().expected);
}

// Only the last dot of the file name counts: "a.tar.gz" becomes "a.tar.INI". A dot in a folder
// name is ignored, and a trailing dot gives "name.INI", not "name..INI".
INSTANTIATE_TEST_SUITE_P(
    Paths, ChangeFileExtTest,
    testing::Values(ExtCase{"NoExtension", "/opt/app/charthos", "/opt/app/charthos.INI"},
                    ExtCase{"Extension", "/opt/app/Charthos.exe", "/opt/app/Charthos.INI"},
                    ExtCase{"DotInFolderOnly", "/opt/app.d/charthos", "/opt/app.d/charthos.INI"},
                    ExtCase{"LastDotCounts", "/x/a.tar.gz", "/x/a.tar.INI"},
                    ExtCase{"TrailingDot", "/x/name.", "/x/name.INI"},
                    ExtCase{"BareName", "charthos", "charthos.INI"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExtractFilePathTest, KeepsTheTrailingSlash) {
  EXPECT_EQ(platform::ExtractFilePath("/opt/app/charthos"), "/opt/app/");
  EXPECT_EQ(platform::ExtractFilePath("/charthos"), "/");
  // A bare name has no folder part and gives an empty string, not "./".
  EXPECT_EQ(platform::ExtractFilePath("charthos"), "");
}

TEST(ExecutablePathTest, IsThisTestProgramUnlessOverridden) {
  const std::string real = platform::ExecutablePath();
  ASSERT_FALSE(real.empty());
  EXPECT_EQ(real.front(), '/');
  // The last path component must be this test binary's own name.
  EXPECT_EQ(real.substr(real.rfind('/') + 1), "platform_paths_test");

  platform::SetExecutablePathForTesting("/somewhere/charthos");
  EXPECT_EQ(platform::ExecutablePath(), "/somewhere/charthos");
  // An empty string clears the override, and the real path comes back.
  platform::SetExecutablePathForTesting("");
  EXPECT_EQ(platform::ExecutablePath(), real);
}

// The program "installed" in a temporary folder, with the per-user folder
// pointed at another temporary folder.
class SidecarTest : public testing::Test {
 protected:
  void SetUp() override {
    mkdir(exeDir().c_str(), 0755);
    // Only the path is overridden; no file is created under bin.
    platform::SetExecutablePathForTesting(exeDir() + "/charthos");
  }
  void TearDown() override { platform::SetExecutablePathForTesting(""); }

  std::string exeDir() const { return dir_ / "bin"; }
  std::string perUserDir() const { return dir_.path() + "/config/charthos"; }

  TempDir dir_;
  // Declared after dir_ because it reads dir_ while initialising.
  ScopedEnv xdg_{"XDG_CONFIG_HOME", (dir_ / "config").c_str()};
};

TEST_F(SidecarTest, WritableFolderKeepsBothPathsBesideTheExecutable) {
  const platform::SidecarPaths paths = platform::SettingsFilePaths();
  // Both paths point beside the executable even though no such file exists yet.
  EXPECT_EQ(paths.read, exeDir() + "/charthos.INI");
  EXPECT_EQ(paths.write, exeDir() + "/charthos.INI");
}

TEST_F(SidecarTest, ReadOnlyFolderWritesToThePerUserFolder) {
  WriteBytes(exeDir() + "/ExplainE.txt", "shipped");
  // Only the folder loses write permission; the shipped copy stays readable there.
  ASSERT_EQ(chmod(exeDir().c_str(), 0555), 0);

  platform::SidecarPaths paths = platform::LocateSidecar("ExplainE.txt");
  EXPECT_EQ(paths.read, exeDir() + "/ExplainE.txt") << "no per-user copy yet";
  EXPECT_EQ(paths.write, perUserDir() + "/ExplainE.txt");
  EXPECT_FALSE(PathExists(perUserDir())) << "locating must not create folders";

  // The write creates the per-user folder that locating left absent.
  ASSERT_TRUE(platform::ReplaceFileAtomically(paths.write, "mine"));
  paths = platform::LocateSidecar("ExplainE.txt");
  EXPECT_EQ(paths.read, perUserDir() + "/ExplainE.txt") << "the per-user copy now wins";
  EXPECT_EQ(paths.write, perUserDir() + "/ExplainE.txt");
}

TEST_F(SidecarTest, PerUserFolderFollowsTheEnvironment) {
  EXPECT_EQ(platform::PerUserFolder(), perUserDir());
  {
    ScopedEnv relative("XDG_CONFIG_HOME", "relative/config");  // ignored by the XDG rules
    ScopedEnv home("HOME", "/home/someone");
    EXPECT_EQ(platform::PerUserFolder(), "/home/someone/.config/charthos");
  }
  // nullptr unsets the variable, so HOME/.config is used.
  ScopedEnv unset("XDG_CONFIG_HOME", nullptr);
  ScopedEnv home("HOME", "/home/other");
  EXPECT_EQ(platform::PerUserFolder(), "/home/other/.config/charthos");
}

}  // namespace
