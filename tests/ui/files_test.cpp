// The window with files that are not what they should be: named pipes and
// devices in place of its files, a linked settings file, a folder named in
// Japanese, a value with a zero byte. None may stop the window, lose data or
// garble a message.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "main_window_fixture.h"
#include "platform/paths.h"
#include "support/deadline.h"

namespace charthos_test {
namespace {

using testing_support::Deadline;

using FilesTest = MainWindowTest;

// A named pipe waits in open() for its other end: at start-up the window
// never appeared, at a rebuild or a close it froze.
TEST_F(FilesTest, PipesInPlaceOfAllThreeFilesStopNothing) {
  for (const char* name : {"charthos.INI", "ExplainE.txt", "ExplainJ.txt"}) {
    ASSERT_EQ(mkfifo(FilePath(name).c_str(), 0666), 0) << name;
  }
  const Deadline deadline(30);

  Start();
  EXPECT_TRUE(WindowWidget().isVisible());
  EXPECT_EQ(window().Left(), 0);
  EXPECT_EQ(window().ExpCmd->Caption(), "&E) \"NULL\"");

  window().RawCodeCmd->Click();  // a rebuild reads the name files again
  EXPECT_EQ(window().ExpCmd->Caption(), "&E) \"NULL\"");

  const ErrorBox generate = ErrorBoxOf([&] { Key(Qt::Key_G, Qt::ControlModifier); });
  EXPECT_TRUE(generate.shown);

  const ErrorBox close = ErrorBoxOf([&] { WindowWidget().close(); });
  ASSERT_TRUE(close.shown);
  EXPECT_EQ(close.text, SettingsPath() + " に書き込めません.");
  EXPECT_FALSE(WindowWidget().isVisible());
}

TEST_F(FilesTest, APipeThatAppearsWhileTheWindowIsOpenStopsNoRebuild) {
  Start();
  ASSERT_EQ(mkfifo(FilePath("ExplainE.txt").c_str(), 0666), 0);
  const Deadline deadline(30);
  window().VerticalCmd->Click();
  EXPECT_EQ(window().ExpCmd->Caption(), "&E) \"NULL\"");
  WindowWidget().close();
  EXPECT_NE(ReadSettings().find("Vertical=1"), std::string::npos);
}

// Read to its end, /dev/zero filled the memory; written, it took everything.
TEST_F(FilesTest, ASettingsFileLinkedToADeviceReadsAsMissingAndIsNotWritten) {
  ASSERT_EQ(symlink("/dev/zero", SettingsPath().c_str()), 0);
  const Deadline deadline(30);
  Start();
  EXPECT_EQ(window().Left(), 0);
  EXPECT_EQ(window().Font().Height(), -12);
  const ErrorBox close = ErrorBoxOf([&] { WindowWidget().close(); });
  EXPECT_EQ(close.text, SettingsPath() + " に書き込めません.");
}

// People keep their settings in a repository and link them: the close
// writes into the repository and the link stays.
TEST_F(FilesTest, ALinkedSettingsFileIsWrittenThroughToItsTarget) {
  ASSERT_TRUE(std::filesystem::create_directory(dir_ / "dotfiles"));
  const std::string target = dir_ / "dotfiles/charthos.INI";
  testing_support::WriteBytes(target, "[MainWindow]\nLeft=40\n");
  chmod(target.c_str(), 0600);
  ASSERT_EQ(symlink("dotfiles/charthos.INI", SettingsPath().c_str()), 0);
  Start();
  EXPECT_EQ(window().Left(), 40);

  WindowWidget().close();

  EXPECT_TRUE(std::filesystem::is_symlink(SettingsPath()));
  EXPECT_EQ(testing_support::ReadBytes(target), DesignSettingsWritten(40));
  EXPECT_EQ(testing_support::ModeOf(target), 0600u);
}

// Paths come from the system in UTF-8; the message shows their characters.
TEST_F(FilesTest, AFolderNamedInJapaneseShowsInTheMessageAsItIs) {
  const std::string folder = dir_ / "テスト";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  platform::SetExecutablePathForTesting(folder + "/charthos");
  testing_support::WriteBytes(folder + "/charthos.INI", "[MainWindow]\nLeft=7\n");
  chmod((folder + "/charthos.INI").c_str(), 0444);
  Start();

  const ErrorBox box = ErrorBoxOf([&] { WindowWidget().close(); });

  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.text, folder + "/charthos.INI に書き込めません.");
}

// The message showed "'clRed." and nothing after the zero byte.
TEST_F(FilesTest, AValueWithAZeroByteShowsUpToItAndTheWholeMessage) {
  WriteSettings(std::string("[MainWindow]\nColor=clRed\0junk\n", 30));
  const ErrorBox box = ErrorBoxOf([&] { Start(); });
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.text, "'clRed' は整数ではありません.");
}

}  // namespace
}  // namespace charthos_test
