// "Go to code": the box opened by Ctrl+T, its live readings, and what taking
// one does to the chart (8 bits turned on for a code beyond the 7-bit chart);
// Cancel and a text without readings change nothing.

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "main_window_fixture.h"

namespace charthos_test {
namespace {

QLineEdit& Line(QWidget& box) { return *box.findChild<QLineEdit*>("LookupText"); }
QListWidget& List(QWidget& box) { return *box.findChild<QListWidget*>("LookupChoices"); }
QPushButton& Ok(QWidget& box) {
  return *box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

std::vector<std::string> Readings(QWidget& box) {
  std::vector<std::string> lines;
  for (int i = 0; i < List(box).count(); ++i)
    lines.push_back(List(box).item(i)->text().toStdString());
  return lines;
}

class GoToTest : public MainWindowTest {
 protected:
  // Ctrl+T, then `answer` works the box; it must close it.
  void Box(const std::function<void(QWidget&)>& answer) {
    WithModal<QDialog>([&] { Key(Qt::Key_T, Qt::ControlModifier); },
                       [&](QDialog& box) { answer(box); });
  }
  // Opens the box, puts `text` (UTF-8) in the line and presses Enter.
  void Enter(const std::string& text) {
    Box([&](QWidget& box) {
      Line(box).setText(QString::fromStdString(text));
      QTest::keyClick(&Line(box), Qt::Key_Return);
    });
  }
  Cell Current() { return {grid().Col(), grid().Row()}; }
};

struct NotationCase {
  const char* name;
  const char* text;
  Cell cell;  // horizontal layout
};
void PrintTo(const NotationCase& c, std::ostream* os) { *os << c.name; }

class GoToNotation : public GoToTest, public testing::WithParamInterface<NotationCase> {};

TEST_P(GoToNotation, EnterSelectsTheFirstReading) {
  Start();
  Enter(GetParam().text);
  EXPECT_EQ(Current(), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(Texts, GoToNotation,
                         testing::Values(NotationCase{"Caret", "^[", {12, 2}},
                                         NotationCase{"Escape", "\\e", {12, 2}},
                                         NotationCase{"Percent", "%1B", {12, 2}},
                                         NotationCase{"HtmlReference", "&#27;", {12, 2}},
                                         NotationCase{"Mnemonic", "esc", {12, 2}},
                                         NotationCase{"EnglishName", "line feed", {11, 1}},
                                         NotationCase{"Character", "A", {2, 5}},
                                         NotationCase{"AmbiguousDecimalFirst", "10", {11, 1}}),
                         [](const testing::TestParamInfo<NotationCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(GoToTest, TheReadingsFollowTheTextAndSayHowEachWasRead) {
  Start();
  std::vector<std::string> readings;
  Box([&](QWidget& box) {
    QTest::keyClicks(&Line(box), "^[");
    readings = Readings(box);
    box.close();
  });
  EXPECT_EQ(readings, std::vector<std::string>{"1B – caret notation – ESC – ESCAPE"});
}

TEST_F(GoToTest, DownChoosesAnotherReading) {
  Start();
  std::vector<std::string> readings;
  Box([&](QWidget& box) {
    QTest::keyClicks(&Line(box), "10");
    readings = Readings(box);
    QTest::keyClick(&Line(box), Qt::Key_Down);
    QTest::keyClick(&Line(box), Qt::Key_Return);
  });
  ASSERT_EQ(readings.size(), 4u);
  EXPECT_EQ(readings[0], "0A – decimal – LF – LINE FEED");
  EXPECT_EQ(readings[1], "10 – hexadecimal – DLE – DATALINK ESCAPE");
  EXPECT_EQ(Current(), Cell(1, 2));  // 0x10
  EXPECT_EQ(Panel(0), " 10");
}

TEST_F(GoToTest, ACodeBeyondTheChartTurnsEightBitsOnAsItsCommandDoes) {
  Start();
  std::vector<std::string> readings;
  Box([&](QWidget& box) {
    Line(box).setText("0xB1");
    readings = Readings(box);
    QTest::keyClick(&Line(box), Qt::Key_Return);
  });
  ASSERT_EQ(readings.size(), 1u);
  EXPECT_EQ(readings[0], "B1 – hexadecimal – ｱ (8 bits are off: choosing it turns them on)");
  EXPECT_TRUE(window().EightBitsCmd->Checked());
  EXPECT_EQ(grid().RowCount(), 17);
  EXPECT_EQ(Current(), Cell(2, 12));
  EXPECT_EQ(Panel(0), " B1");
  // Stored at the close, as after the menu command.
  window().Close();
  EXPECT_NE(ReadSettings().find("8bits=1"), std::string::npos);
}

TEST_F(GoToTest, AKatakanaCharacterReadsAsItsCodeInTheVerticalLayout) {
  WriteSettings("[MainWindow]\nVertical=1\n8bits=1\n");
  Start();
  Enter("ｱ");
  EXPECT_EQ(Current(), Cell(12, 2));
  EXPECT_EQ(Panel(0), " B1");
}

TEST_F(GoToTest, CancelChangesNothing) {
  Start();
  Select(5, 3);
  RecordSelectCells();
  Box([](QWidget& box) {
    Line(box).setText("0xB1");
    box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
  });
  EXPECT_TRUE(selectCells.empty());
  EXPECT_FALSE(window().EightBitsCmd->Checked());
  EXPECT_EQ(Current(), Cell(5, 3));
}

// The same words as the terminal's lookup, and what the user typed echoed
// as the terminal echoes it: a bidirectional control shown as its escape,
// not obeyed (it would reverse the rest of the line).
struct MissCase {
  const char* text;
  const char* message;
};
const MissCase kMisses[] = {
    // A character no offered code page has as one byte (a character one of
    // them has is offered instead, see codepage_test.cpp): where it is. (In
    // a code page that has it as a pair, it goes to the pair instead: see
    // leadchart_test.cpp. The window's font here is a Western one.)
    {"→",
     "\"→\" is U+2192; code page 1252 has no single byte for it; 81 A8 in 932; A1 FA in 936; "
     "A1 E6 in 949; A1 F7 in 950"},
    {"あ",
     "\"あ\" is U+3042; code page 1252 has no single byte for it; 82 A0 in 932; A4 A2 in 936; "
     "AA A2 in 949"},
    {"tabb", "\"tabb\" stands for no code from 0x00 to 0xFF; did you mean TAB?"},
    {"U+3042",
     "\"U+3042\" is U+3042; code page 1252 has no single byte for it; 82 A0 in 932; A4 A2 in 936; "
     "AA A2 in 949"},
    {"\u202E1B zz", "\"\\u202E1B zz\" stands for no code from 0x00 to 0xFF"},
    {"\u2067a\u200Fb", "\"\\u2067a\\u200Fb\" stands for no code from 0x00 to 0xFF"},
};

TEST_F(GoToTest, ATextWithoutReadingsSaysWhyAsTheTerminalDoesAndCannotBeTaken) {
  WriteSettings("[Font]\nCharset=0\n");
  Start();
  RecordSelectCells();
  Box([&](QWidget& box) {
    for (const MissCase& miss : kMisses) {
      Line(box).setText(QString::fromUtf8(miss.text));
      EXPECT_EQ(Readings(box), std::vector<std::string>{miss.message}) << miss.text;
      EXPECT_EQ(Line(box).accessibleDescription().toStdString(), miss.message);
      EXPECT_FALSE(Ok(box).isEnabled());
    }
    QTest::keyClick(&Line(box), Qt::Key_Return);
    EXPECT_TRUE(box.isVisible());
    QTest::keyClick(&Line(box), Qt::Key_Escape);
  });
  EXPECT_TRUE(selectCells.empty());
}

// A name from the user's file is shown as the terminal shows it, its
// controls escaped, in the readings too.
TEST_F(GoToTest, AControlInANameIsShownEscapedAsInTheTerminal) {
  std::string lines;
  for (int i = 0; i < 128; ++i) lines += (i == 0x1B ? "ESC\tAPE\x1B" : "x") + std::string("\r\n");
  testing_support::WriteBytes(FilePath("ExplainE.txt"), lines);
  Start();
  std::vector<std::string> readings;
  Box([&](QWidget& box) {
    Line(box).setText("^[");
    readings = Readings(box);
    box.close();
  });
  EXPECT_EQ(readings, std::vector<std::string>{"1B – caret notation – ESC – ESC\\tAPE\\e"});
}

TEST_F(GoToTest, TheBoxKeepsItsLastTextButNotInTheSettings) {
  WriteSettings("[MainWindow]\nLeft=7\n");
  Start();
  Enter("\\e");
  std::string shown;
  Box([&](QWidget& box) {
    shown = Line(box).text().toStdString();
    box.close();
  });
  EXPECT_EQ(shown, "\\e");
  EXPECT_EQ(ReadSettings(), "[MainWindow]\nLeft=7\n");
}

// From 1B to 08 the chart moves once, straight to the code: never through
// 18, the cell in 08's line and 1B's column (nor 0B, the other corner).
class GoToOneMove : public GoToTest, public testing::WithParamInterface<bool> {};

TEST_P(GoToOneMove, FromOneCodeToAnotherIsOneMoveStraightThere) {
  const bool vertical = GetParam();
  if (vertical) WriteSettings("[MainWindow]\nVertical=1\n");
  Start();
  Enter("1B");
  RecordSelectCells();
  Enter("08");
  const Cell target = vertical ? Cell(1, 9) : Cell(9, 1);
  EXPECT_EQ(selectCells, std::vector<Cell>{target});
  EXPECT_EQ(Current(), target);
  EXPECT_EQ(Panel(0), " 08");
}

INSTANTIATE_TEST_SUITE_P(Layouts, GoToOneMove, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Vertical" : "Horizontal");
                         });

// The empty text shows ESC in a few notations, each as the reader reads it.
TEST_F(GoToTest, TheEmptyTextShowsExampleNotations) {
  Start();
  std::vector<std::string> shown;
  std::string spoken;
  Box([&](QWidget& box) {
    Line(box).clear();
    shown = Readings(box);
    spoken = Line(box).accessibleDescription().toStdString();
    box.close();
  });
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "Type a code in any notation, for example ESC as:", "1B – hexadecimal",
                       "0x1b – hexadecimal", "^[ – caret notation", "\\e – escape sequence",
                       "ESC – mnemonic", "27 – decimal"}));
  EXPECT_EQ(spoken, "Type a code in any notation, for example ESC as 1B, 0x1b, ^[, \\e, ESC, 27");
}

// What a screen reader hears as the readings change: their count and the
// first one, or why Enter goes nowhere.
TEST_F(GoToTest, TheReadingsAreSummedUpForAScreenReader) {
  WriteSettings("[Font]\nCharset=0\n");  // a code page without あ
  Start();
  std::vector<std::string> spoken;
  Box([&](QWidget& box) {
    for (const char* text : {"^[", "10", "U+3042"}) {
      Line(box).setText(text);
      spoken.push_back(Line(box).accessibleDescription().toStdString());
    }
    QTest::keyClick(&Line(box), Qt::Key_Return);
    spoken.push_back(Line(box).accessibleDescription().toStdString());
    box.close();
  });
  EXPECT_EQ(spoken, (std::vector<std::string>{
                        "1 reading: 1B – caret notation – ESC – ESCAPE",
                        "4 readings, first: 0A – decimal – LF – LINE FEED",
                        "\"U+3042\" is U+3042; code page 1252 has no single byte for it; 82 A0 in "
                        "932; A4 A2 in 936; AA A2 in 949",
                        "Nothing to go to: \"U+3042\" is U+3042; code page 1252 has no single byte "
                        "for it; 82 A0 in 932; A4 A2 in 936; AA A2 in 949",
                    }));
}

TEST_F(GoToTest, TheMenuItemOpensTheBoxToo) {
  Start();
  WithModal<QDialog>([&] { window().GoToCmd->Click(); },
                     [](QDialog& box) {
                       Line(box).setText("DEL");
                       QTest::keyClick(&Line(box), Qt::Key_Return);
                     });
  EXPECT_EQ(Current(), Cell(16, 8));
  EXPECT_EQ(window().GoToCmd->Caption(), Ansi("&Go to code…"));
}

}  // namespace
}  // namespace charthos_test
