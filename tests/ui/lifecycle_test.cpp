// The window's lifecycle with the settings file: options read at creation,
// position, font and colours applied before the window is first seen,
// everything written at the close, and the errors a damaged or read-only
// file causes.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <string>

#include <QAbstractButton>
#include <QMessageBox>

#include "main_window_fixture.h"
#include "widgets/font.h"

namespace charthos_test {
namespace {

using LifecycleTest = MainWindowTest;

// CR LF line ends, as a new settings file is written.
std::string Crlf(const std::string& lf) {
  std::string out;
  for (char c : lf) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

TEST_F(LifecycleTest, WithoutASettingsFileTheDesignDefaultsApplyAndTheCloseWritesThem) {
  Start();
  EXPECT_EQ(WindowWidget().windowTitle().toStdString(), "Charthos");
  EXPECT_EQ(window().Left(), 0);
  EXPECT_EQ(window().Top(), 0);
  EXPECT_FALSE(window().VerticalCmd->Checked());
  EXPECT_FALSE(window().EightBitsCmd->Checked());
  EXPECT_FALSE(window().RawCodeCmd->Checked());

  WindowWidget().close();

  EXPECT_EQ(ReadSettings(), Crlf(DesignSettingsWritten()));
}

// Values are read by the settings file's rules and written back in their
// canonical form.
TEST_F(LifecycleTest, StoredValuesAreAppliedAndWrittenBackCanonically) {
  WriteSettings(
      "[MainWindow]\n"
      "Left=0x20\n"
      "Top=$20\n"
      "Vertical=2\n"
      "8bits=-1\n"
      "RawCode=true\n"
      "Color=clwindow\n"
      "FixedColor=16711680\n"
      "[Font]\n"
      "Style=261\n"
      "Charset=384\n"
      "Color=$00FF8080\n"
      "Height=-16\n"
      "Pitch=2\n"
      "Name=Sans\n");
  Start();

  EXPECT_EQ(window().Left(), 32);
  EXPECT_EQ(window().Top(), 32);
  EXPECT_TRUE(window().VerticalCmd->Checked());
  EXPECT_TRUE(window().EightBitsCmd->Checked());
  EXPECT_FALSE(window().RawCodeCmd->Checked());
  EXPECT_EQ(window().Font().Style(), widgets::fsBold | widgets::fsUnderline);
  EXPECT_EQ(window().Font().Charset(), 128);
  EXPECT_EQ(window().Font().Height(), -16);
  EXPECT_EQ(window().Font().Pitch(), 2);
  EXPECT_EQ(window().Font().Name(), "Sans");
  EXPECT_EQ(window().Font().Color(), platform::Rgb(0x80, 0x80, 0xFF));
  EXPECT_EQ(grid().Color(), platform::clWindow);
  EXPECT_EQ(grid().FixedColor(), platform::clBlue);

  WindowWidget().close();

  const std::string written = ReadSettings();
  for (const char* line : {"Left=32\n", "Top=32\n", "Vertical=1\n", "8bits=1\n", "RawCode=0\n",
                           "Color=clWindow\n", "FixedColor=clBlue\n", "Style=5\n", "Charset=128\n",
                           "Color=$00FF8080\n", "Height=-16\n", "Pitch=2\n", "Name=Sans\n"}) {
    EXPECT_NE(written.find(line), std::string::npos) << line << "in\n" << written;
  }
}

// Extreme stored values are applied and kept, and the window still opens.
TEST_F(LifecycleTest, AnEnormousFontHeightIsKept) {
  WriteSettings("[Font]\nHeight=2147483647\n");
  Start();
  EXPECT_EQ(window().Font().Height(), 2147483647);
  WindowWidget().close();
  EXPECT_NE(ReadSettings().find("Height=2147483647\n"), std::string::npos);
}

// Another copy writing the settings file in place holds it locked: a window
// starting meanwhile waits and reads the user's values; one that finds it
// locked for good starts from the defaults and does not write them over it.
TEST_F(LifecycleTest, ASettingsFileLockedByAWriterIsWaitedForAndNeverOverwrittenUnread) {
  WriteSettings("[MainWindow]\nLeft=12\nVertical=1\n");
  {
    const int held = open(SettingsPath().c_str(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    std::thread release([held] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      close(held);
    });
    Start();
    release.join();
  }
  EXPECT_EQ(window().Left(), 12);
  EXPECT_TRUE(window().VerticalCmd->Checked());
  WindowWidget().close();
}

// The user is told once the window is there, in the error box, and the
// close (a later read that succeeds included) leaves the file as it was.
TEST_F(LifecycleTest, ASettingsFileThatStaysLockedIsReportedAndNotOverwrittenWithDefaults) {
  const std::string user = "[MainWindow]\nLeft=12\nVertical=1\n";
  WriteSettings(user);
  const int held = open(SettingsPath().c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  testing_support::ErrorBoxSeen seen;
  bool windowVisibleUnderTheBox = false;
  const auto watcher = testing_support::WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
    windowVisibleUnderTheBox = WindowWidget().isVisible();
    seen = {box.windowTitle(), box.text(), box.icon(), static_cast<int>(box.buttons().size())};
    box.button(QMessageBox::Ok)->click();
  });
  Start();
  QApplication::processEvents();
  close(held);

  ASSERT_TRUE(watcher->Seen()) << "the window said nothing";
  EXPECT_TRUE(windowVisibleUnderTheBox);
  EXPECT_EQ(seen.text.toStdString(), SettingsPath() +
                                         " は他のプログラムが使用中のため読み込めません。"
                                         "終了時に上書きしません.");
  EXPECT_EQ(seen.title.toStdString(), "Charthos");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_FALSE(window().VerticalCmd->Checked()) << "the defaults, as nothing could be read";

  const ErrorBox close = ErrorBoxOf([&] { WindowWidget().close(); });
  EXPECT_FALSE(close.shown) << close.text;
  EXPECT_EQ(ReadSettings(), user);
}

TEST_F(LifecycleTest, ALongFaceNameIsCutTo31Bytes) {
  WriteSettings("[Font]\nName=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij\n");
  Start();
  EXPECT_EQ(window().Font().Name(), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde");
}

// A malformed colour stops the first-show settings with what came before it
// applied; the window still appears, fitted to its font.
TEST_F(LifecycleTest, AMalformedGridColourIsReportedAndTheWindowStillAppears) {
  WriteSettings("[MainWindow]\nLeft=40\nColor=\nFixedColor=clRed\n");
  const ErrorBox box = ErrorBoxOf([&] { Start(); });

  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.text, "'' は整数ではありません.");
  EXPECT_EQ(box.caption, "Charthos");
  EXPECT_TRUE(WindowWidget().isVisible());
  EXPECT_EQ(window().Left(), 40);
  EXPECT_EQ(grid().FixedColor(), platform::clBtnFace);
  EXPECT_EQ(grid().Cells(1, 1), "NUL");
  EXPECT_EQ(window().HexCmd->Caption(), "&H) 00");
  EXPECT_EQ(grid().DefaultRowHeight(), widgets::TextHeight(window().Font(), "gW") + 4);
  EXPECT_EQ(window().StatusBar1->Height(), grid().DefaultRowHeight() - 4 + 8);
}

// The font read before the malformed colour is applied, and the window is
// fitted to it all the same: cells and window sized for the larger glyphs.
TEST_F(LifecycleTest, AMalformedGridColourAfterALargeFontStillFitsTheWindowToIt) {
  WriteSettings("[Font]\nHeight=-24\n[MainWindow]\nColor=$1FFFFFFFF\n");
  const ErrorBox box = ErrorBoxOf([&] { Start(); });

  ASSERT_TRUE(box.shown);
  EXPECT_EQ(window().Font().Height(), -24);
  const int h = grid().DefaultRowHeight();
  EXPECT_EQ(h, widgets::TextHeight(window().Font(), "gW") + 4);
  EXPECT_GT(grid().DefaultColWidth(), 28);
  EXPECT_GT(window().ClientWidth(), 500);
  EXPECT_GT(window().ClientHeight(), 194);
  EXPECT_EQ(window().StatusBar1->Height(), h - 4 + 8);
}

TEST_F(LifecycleTest, AMalformedFontColourLeavesTheCharacterSetUnapplied) {
  WriteSettings("[Font]\nName=Sans\nCharset=0\nColor=0x00FF00\n");
  const ErrorBox box = ErrorBoxOf([&] { Start(); });

  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.text, "'0x00FF00' は整数ではありません.");
  EXPECT_EQ(window().Font().Name(), "Sans");
  EXPECT_EQ(window().Font().Charset(), 128);
}

// The close is never refused; a settings file that cannot be written is
// reported, and the window closes all the same.
TEST_F(LifecycleTest, AReadOnlySettingsFileIsReportedAtTheCloseWhichGoesOn) {
  WriteSettings("[MainWindow]\nLeft=7\n");
  chmod(SettingsPath().c_str(), 0444);
  Start();

  const ErrorBox box = ErrorBoxOf([&] { WindowWidget().close(); });

  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.text, SettingsPath() + " に書き込めません.");
  EXPECT_EQ(box.caption, "Charthos");
  EXPECT_FALSE(WindowWidget().isVisible());
  EXPECT_EQ(ReadSettings(), "[MainWindow]\nLeft=7\n");
}

TEST_F(LifecycleTest, MinimisingAndRestoringKeepsPlaceAndSize) {
  WriteSettings("[MainWindow]\nLeft=12\nTop=34\n");
  Start();
  EXPECT_EQ(WindowWidget().pos(), QPoint(12, 34));
  const int width = window().ClientWidth();

  WindowWidget().showMinimized();
  WindowWidget().showNormal();
  QApplication::processEvents();

  EXPECT_EQ(window().ClientWidth(), width);
  EXPECT_EQ(WindowWidget().pos(), QPoint(12, 34));
  EXPECT_EQ(WindowWidget().minimumSize(), WindowWidget().maximumSize());
  EXPECT_FALSE(WindowWidget().windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(LifecycleTest, TheCloseOperationAsksTheCloseQueryOnce) {
  Start();
  int writes = 0;
  auto original = window().OnCloseQuery;
  window().OnCloseQuery = [&](bool& canClose) {
    ++writes;
    original(canClose);
  };
  window().Close();
  EXPECT_EQ(writes, 1);
  EXPECT_FALSE(WindowWidget().isVisible());
  EXPECT_NE(ReadSettings().find("RawCode=0"), std::string::npos);
}

}  // namespace
}  // namespace charthos_test
