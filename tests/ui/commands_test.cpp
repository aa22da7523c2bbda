// The popup menu's commands through both of their paths, the Ctrl shortcut
// and the menu itself: copying forms, the view options, the name files and
// exit.

#include <sys/stat.h>

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/explaintables.h"
#include "main_window_fixture.h"
#include "widgets/announce.h"

namespace charthos_test {
namespace {

using namespace std::string_literals;
using CommandsTest = MainWindowTest;

std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
void SetClipboard(const char* text) { QGuiApplication::clipboard()->setText(text); }

struct CopyCase {
  const char* name;
  Cell cell;  // horizontal layout, 8 bits on
  Qt::Key key;
  std::string expected;  // UTF-8 as another program pastes it
};

class CopyTest : public MainWindowTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyTest, ShortcutAndMenuItemCopyTheSameForm) {
  const CopyCase& c = GetParam();
  WriteSettings("[MainWindow]\n8bits=1\n");
  Start();
  Select(c.cell.first, c.cell.second);

  SetClipboard("before");
  Key(c.key, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), c.expected);

  // The same item chosen in the open menu by its mnemonic letter.
  SetClipboard("before");
  WithPopup([&] { Key(Qt::Key_F10, Qt::ShiftModifier); },
            [&](QMenu& menu) { QTest::keyClick(&menu, c.key); });
  EXPECT_EQ(Clipboard(), c.expected);
}

const std::string kLetterA = "\"LATIN CAPITAL LETTER A\"";
const std::string kLetterAJ = "\"英大文字Ａ\"";

INSTANTIATE_TEST_SUITE_P(
    Forms, CopyTest,
    ::testing::Values(
        CopyCase{"Hex", {2, 5}, Qt::Key_H, "41"}, CopyCase{"Dec", {2, 5}, Qt::Key_D, "65"},
        CopyCase{"Oct", {2, 5}, Qt::Key_O, "101"}, CopyCase{"Bin", {2, 5}, Qt::Key_B, "01000001"},
        CopyCase{"Str", {2, 5}, Qt::Key_S, "A"},
        CopyCase{"EnglishName", {2, 5}, Qt::Key_E, kLetterA},
        CopyCase{"JapaneseName", {2, 5}, Qt::Key_J, kLetterAJ},
        CopyCase{"CaretNotCopySelection", {2, 5}, Qt::Key_C, "A"},
        CopyCase{
            "Mix", {2, 5}, Qt::Key_M, "41 65 101 01000001 A " + kLetterA + " " + kLetterAJ + " A"},
        CopyCase{"NulCaret", {1, 1}, Qt::Key_C, "^@"},
        CopyCase{"NulJapanese", {1, 1}, Qt::Key_J, "\"ヌル文字\""},
        CopyCase{"TabMnemonicKeepsItsBlank", {10, 1}, Qt::Key_S, "HT "},
        CopyCase{"TabCaret", {10, 1}, Qt::Key_C, "^I"},
        CopyCase{"SpaceMnemonic", {1, 3}, Qt::Key_S, "SP "},
        CopyCase{"SpaceCaretIsABlank", {1, 3}, Qt::Key_C, " "},
        CopyCase{"AmpersandIsASingleCharacter", {7, 3}, Qt::Key_S, "&"},
        CopyCase{"DeleteMnemonic", {16, 8}, Qt::Key_S, "DEL"},
        CopyCase{"UpperCodeHex", {1, 9}, Qt::Key_H, "80"},
        CopyCase{"UpperCodeMix", {16, 16}, Qt::Key_M, "FF 255 377 11111111 "}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

// A disabled item's shortcut is taken and does nothing: the clipboard keeps
// what it held, and the grid does not see the key either.
// What no control shows is said to a screen reader: a copy and what it
// copied, an option's new state, the files written.
struct AnnouncementCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  std::string said;
};

class AnnouncementTest : public MainWindowTest,
                         public ::testing::WithParamInterface<AnnouncementCase> {};

TEST_P(AnnouncementTest, TheCommandSaysWhatItDid) {
  const AnnouncementCase& c = GetParam();
  Start();
  Select(12, 2);  // 0x1B
  EXPECT_EQ(widgets::LastAnnouncement(window()).Units(), "");
  Key(c.key, c.modifiers);
  EXPECT_EQ(widgets::LastAnnouncement(window()).Units(), c.said);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, AnnouncementTest,
    ::testing::Values(AnnouncementCase{"Hex", Qt::Key_H, Qt::ControlModifier, "Copied 1B"},
                      AnnouncementCase{
                          "Mix", Qt::Key_M, Qt::ControlModifier,
                          "Copied 1B 27 033 00011011 ESC \"ESCAPE\" \"エスケープ文字\" ^["},
                      AnnouncementCase{"CCharacter", Qt::Key_Q,
                                       Qt::ControlModifier | Qt::ShiftModifier, "Copied '\\x1b'"},
                      AnnouncementCase{"Unicode", Qt::Key_U,
                                       Qt::ControlModifier | Qt::ShiftModifier, "Copied U+001B"},
                      AnnouncementCase{"Vertical", Qt::Key_V, Qt::ControlModifier, "Vertical on"},
                      AnnouncementCase{"EightBits", Qt::Key_I, Qt::ControlModifier, "8 bits on"},
                      AnnouncementCase{"RawCode", Qt::Key_A, Qt::ControlModifier, "Raw code on"},
                      AnnouncementCase{"Generate", Qt::Key_G, Qt::ControlModifier,
                                       "Wrote ExplainJ.txt and ExplainE.txt"}),
    [](const ::testing::TestParamInfo<AnnouncementCase>& info) {
      return std::string(info.param.name);
    });

// Ctrl+A changes no size: only its words tell on from off.
TEST_F(CommandsTest, AToggleBackSaysOff) {
  Start();
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(widgets::LastAnnouncement(window()).Units(), "Raw code off");
}

// A copy from the open menu is said as its shortcut's copy is.
TEST_F(CommandsTest, ACopyFromTheMenuIsSaidToo) {
  Start();
  Select(2, 5);
  WithPopup([&] { Key(Qt::Key_F10, Qt::ShiftModifier); },
            [&](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_D); });
  EXPECT_EQ(widgets::LastAnnouncement(window()).Units(), "Copied 65");
}

TEST_F(CommandsTest, ShortcutsOfDisabledItemsLeaveTheClipboard) {
  WriteSettings("[MainWindow]\n8bits=1\n");
  Start();
  Select(1, 9);  // 0x80
  for (Qt::Key key : {Qt::Key_S, Qt::Key_E, Qt::Key_J, Qt::Key_C}) {
    SetClipboard("before");
    Key(key, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "before") << key;
  }
  Select(16, 8);  // 0x7F has no caret form
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "before");
}

TEST_F(CommandsTest, CtrlShiftAndCtrlAltLettersReachTheGridInstead) {
  Start();
  Select(5, 3);
  RecordSelectCells();
  SetClipboard("before");
  Key(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
  Key(Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(Clipboard(), "before");
  EXPECT_FALSE(window().VerticalCmd->Checked());
  EXPECT_TRUE(selectCells.empty());
}

TEST_F(CommandsTest, VersionAndCopyrightItemsCopyTheirWholeCaption) {
  Start();
  window().VersionCmd->Click();
  EXPECT_EQ(Clipboard(), "Charthos v1.20");
  window().CopyrightCmd->Click();
  EXPECT_EQ(Clipboard(), window().CopyrightCmd->Caption());
}

struct ToggleCase {
  const char* name;
  Qt::Key key;
  widgets::TMenuItem* ui::TCharthosMain::*item;
  // The chart once the option is on: its counts, and a cell that shows it.
  int colCount, rowCount;
  Cell cell;
  std::string text;
};
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

// Every cell text of the chart as shown, row by row.
std::vector<std::string> ShownCells(const widgets::TStringGrid& grid) {
  std::vector<std::string> cells;
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int col = 0; col < grid.ColCount(); ++col) cells.push_back(grid.Cells(col, row));
  }
  return cells;
}

class ToggleTest : public MainWindowTest, public ::testing::WithParamInterface<ToggleCase> {};

// Each toggle rebuilds the chart and fits the window to it; toggling back
// gives back the chart and window of the start.
TEST_P(ToggleTest, ShortcutFlipsTheCheckMarkAndRebuilds) {
  const ToggleCase& c = GetParam();
  Start();
  widgets::TMenuItem* item = window().*c.item;
  const int width = window().ClientWidth();
  const int height = window().ClientHeight();
  const std::vector<std::string> chart = ShownCells(grid());
  ASSERT_NE(grid().Cells(c.cell.first, c.cell.second), c.text);

  Key(c.key, Qt::ControlModifier);
  EXPECT_TRUE(item->Checked());
  EXPECT_EQ(grid().ColCount(), c.colCount);
  EXPECT_EQ(grid().RowCount(), c.rowCount);
  EXPECT_EQ(grid().Cells(c.cell.first, c.cell.second), c.text);

  Key(c.key, Qt::ControlModifier);
  EXPECT_FALSE(item->Checked());
  EXPECT_EQ(ShownCells(grid()), chart);
  EXPECT_EQ(window().ClientWidth(), width);
  EXPECT_EQ(window().ClientHeight(), height);
}

INSTANTIATE_TEST_SUITE_P(
    ViewOptions, ToggleTest,
    ::testing::Values(
        // Code 0x20 stands in column 3 of row 1 when the codes run down.
        ToggleCase{"Vertical", Qt::Key_V, &ui::TCharthosMain::VerticalCmd, 9, 17, {3, 1}, "SP "},
        ToggleCase{
            "EightBits", Qt::Key_I, &ui::TCharthosMain::EightBitsCmd, 17, 17, {1, 9}, " \x80 "},
        ToggleCase{"RawCode", Qt::Key_A, &ui::TCharthosMain::RawCodeCmd, 17, 9, {1, 1}, " \0 "s}),
    [](const ::testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, ViewOptionsWorkFromTheSubmenuToo) {
  Start();
  WithPopup([&] { Key(Qt::Key_F10, Qt::ShiftModifier); },
            [&](QMenu& menu) {
              QTest::keyClick(&menu, Qt::Key_P);
              QWidget* submenu = QApplication::activePopupWidget();
              ASSERT_NE(submenu, &menu);
              QTest::keyClick(submenu, Qt::Key_A);
            });
  EXPECT_TRUE(window().RawCodeCmd->Checked());
  EXPECT_EQ(grid().Cells(1, 3), " ");
  EXPECT_EQ(ReadSettings(), "");  // stored only at the close
}

// Answers the question Ctrl+G asks before it replaces edited name files,
// and keeps its text; other message boxes are left to other watchers.
struct Question {
  std::unique_ptr<testing_support::OpenWatcher> watcher;
  std::string text;
  std::string title;
  bool defaultIsNo = false;
  bool asked() const { return watcher->Seen(); }
};

std::unique_ptr<Question> AnswerQuestion(QMessageBox::StandardButton answer) {
  auto question = std::make_unique<Question>();
  Question* q = question.get();
  question->watcher = std::make_unique<testing_support::OpenWatcher>(
      testing_support::OpenWatcher::Kind::Modal,
      [](QWidget& w) {
        auto* box = qobject_cast<QMessageBox*>(&w);
        return box != nullptr && box->icon() == QMessageBox::Question;
      },
      [q, answer](QWidget& w) {
        auto& box = static_cast<QMessageBox&>(w);
        q->text = box.text().toStdString();
        q->title = box.windowTitle().toStdString();
        q->defaultIsNo = box.defaultButton() == box.button(QMessageBox::No);
        box.button(answer)->click();
      });
  return question;
}

std::string Names(const std::string& first) {
  std::string lines = first + "\r\n";
  for (int i = 1; i < 128; ++i) lines += "custom\r\n";
  return lines;
}

TEST_F(CommandsTest, GenerateWritesBothNameFilesAndRefreshesNothing) {
  Start();

  const auto question = AnswerQuestion(QMessageBox::No);
  Key(Qt::Key_G, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_FALSE(question->asked()) << "no file of the user's to ask about";

  const std::string english = testing_support::ReadBytes(FilePath("ExplainE.txt"));
  const std::string japanese = testing_support::ReadBytes(FilePath("ExplainJ.txt"));
  EXPECT_EQ(english.size(), 2277u);
  EXPECT_EQ(japanese.size(), 1570u);
  EXPECT_EQ(english.substr(0, 6), "NULL\r\n");
  EXPECT_EQ(japanese.substr(0, 10), Ansi("ヌル文字") + "\r\n");

  // Files as generated are nobody's edits: generating again asks nothing.
  Key(Qt::Key_G, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_FALSE(question->asked());
}

struct EditedFilesCase {
  const char* name;
  bool editEnglish;
  bool editJapanese;
  QMessageBox::StandardButton answer;
};

class GenerateOverEditsTest : public MainWindowTest,
                              public ::testing::WithParamInterface<EditedFilesCase> {};

// Edited name files are replaced only on Yes; on No nothing is written, not
// even the file that was not edited.
TEST_P(GenerateOverEditsTest, AsksFirstAndWritesNothingOnNo) {
  const EditedFilesCase& c = GetParam();
  if (c.editEnglish) testing_support::WriteBytes(FilePath("ExplainE.txt"), Names("mine"));
  if (c.editJapanese) testing_support::WriteBytes(FilePath("ExplainJ.txt"), Names("私の"));
  Start();

  const auto question = AnswerQuestion(c.answer);
  Key(Qt::Key_G, Qt::ControlModifier);
  QApplication::processEvents();

  ASSERT_TRUE(question->asked());
  EXPECT_EQ(question->title, "Charthos");
  EXPECT_TRUE(question->defaultIsNo);
  EXPECT_EQ(question->text.find("ﾌｧｲﾙ " + FilePath("ExplainE.txt")) != std::string::npos,
            c.editEnglish)
      << question->text;
  EXPECT_EQ(question->text.find("ﾌｧｲﾙ " + FilePath("ExplainJ.txt")) != std::string::npos,
            c.editJapanese)
      << question->text;

  const bool yes = c.answer == QMessageBox::Yes;
  const std::string english = testing_support::ReadBytes(FilePath("ExplainE.txt"));
  const std::string japanese = testing_support::ReadBytes(FilePath("ExplainJ.txt"));
  if (yes) {
    EXPECT_EQ(english.substr(0, 6), "NULL\r\n");
    EXPECT_EQ(japanese.substr(0, 10), Ansi("ヌル文字") + "\r\n");
  } else {
    EXPECT_EQ(english, c.editEnglish ? Names("mine") : "");
    EXPECT_EQ(japanese, c.editJapanese ? Names("私の") : "");
  }
  // The names in effect change only at the next rebuild, as ever.
  Select(2, 1);
  EXPECT_EQ(window().ExpCmd->Caption(),
            c.editEnglish ? "&E) \"custom\"" : "&E) \"START OF HEADING\"");
}

INSTANTIATE_TEST_SUITE_P(
    Files, GenerateOverEditsTest,
    ::testing::Values(EditedFilesCase{"EnglishEditedNo", true, false, QMessageBox::No},
                      EditedFilesCase{"JapaneseEditedNo", false, true, QMessageBox::No},
                      EditedFilesCase{"BothEditedNo", true, true, QMessageBox::No},
                      EditedFilesCase{"BothEditedYes", true, true, QMessageBox::Yes}),
    [](const ::testing::TestParamInfo<EditedFilesCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(CommandsTest, AFailedGenerateIsReportedAndLeavesTheEnglishFileAlone) {
  Start();
  mkdir(FilePath("ExplainJ.txt").c_str(), 0755);  // cannot be created as a file
  testing_support::WriteBytes(FilePath("ExplainE.txt"), "mine");

  const auto question = AnswerQuestion(QMessageBox::Yes);
  const ErrorBox box = ErrorBoxOf([&] { Key(Qt::Key_G, Qt::ControlModifier); });

  EXPECT_TRUE(question->asked()) << "the English file holds the user's text";
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.text, "ﾌｧｲﾙ " + FilePath("ExplainJ.txt") + " を作成できません.");
  EXPECT_EQ(box.caption, "Charthos");
  EXPECT_EQ(testing_support::ReadBytes(FilePath("ExplainE.txt")), "mine");
  // The program goes on answering input.
  Key(Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "00");
}

// F1 and the menu's Keys item show the keys in a window of their own, from
// the list the README's table and the man page are made from.
TEST_F(CommandsTest, F1ShowsTheKeysInAWindowOfTheirOwn) {
  Start();
  for (const bool fromMenu : {false, true}) {
    std::string shown;
    std::string title;
    WithModal<QDialog>(
        [&] {
          if (fromMenu) {
            WithPopup([&] { Key(Qt::Key_F10, Qt::ShiftModifier); },
                      [&](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_K); });
          } else {
            Key(Qt::Key_F1);
          }
        },
        [&](QDialog& dialog) {
          title = dialog.windowTitle().toStdString();
          if (auto* text = dialog.findChild<QPlainTextEdit*>("Text"))
            shown = text->toPlainText().toStdString();
          QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    EXPECT_EQ(title, "Charthos: keys");
    for (const char* line : {"Ctrl+H, Ctrl+D, Ctrl+O, Ctrl+B\n",
                             "    copy the hexadecimal, decimal, octal, binary form\n", "Ctrl+T\n",
                             "F1\n", "ExplainE.txt"}) {
      EXPECT_NE(shown.find(line), std::string::npos) << line << (fromMenu ? " (menu)" : " (F1)");
    }
    EXPECT_EQ(shown.find('`'), std::string::npos) << "no Markdown";
  }
  EXPECT_EQ(window().KeysCmd->Caption(), "&Keys");
}

TEST_F(CommandsTest, ExitClosesAndWritesTheSettings) {
  Start();
  Key(Qt::Key_X, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_FALSE(WindowWidget().isVisible());
  EXPECT_NE(ReadSettings().find("RawCode=0"), std::string::npos);
}

TEST_F(CommandsTest, TheTwoNameFileItemsDoNothing) {
  Start();
  SetClipboard("before");
  window().UseExplainECmd->Click();
  window().UseExplainJCmd->Click();
  EXPECT_TRUE(window().UseExplainECmd->Enabled());
  EXPECT_FALSE(window().UseExplainECmd->Checked());
  EXPECT_FALSE(window().UseExplainJCmd->Checked());
  EXPECT_EQ(Clipboard(), "before");
  EXPECT_EQ(ReadSettings(), "");
}

// Resting the mouse on the chart tells the ways to the menu and to Go to
// code, which nothing else in the window shows.
TEST_F(CommandsTest, TheChartsTooltipNamesTheMenuKeysAndGoToCode) {
  Start();
  const QPoint at = GridWidget().rect().center();
  QHelpEvent help(QEvent::ToolTip, at, GridWidget().mapToGlobal(at));
  QApplication::sendEvent(&GridWidget(), &help);
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
  const QString tip = QToolTip::text();
  QToolTip::hideText();
  for (const char* named : {"Right click", "Shift+F10", "menu key", "Copy as", "Ctrl+T", "F1"}) {
    EXPECT_TRUE(tip.contains(QLatin1String(named))) << named << " in " << tip.toStdString();
  }
}

}  // namespace
}  // namespace charthos_test
