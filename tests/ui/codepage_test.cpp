// Preference > Code page: the chart's upper half, its accessible names, Copy
// as and Go to code through the code page chosen; the caption and the chart's
// name saying which one it is; the choice kept in the settings file, which
// without it reads "From the font".

#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>

#include <string>

#include "core/chart.h"
#include "core/codeforms.h"
#include "main_window_fixture.h"
#include "widgets/menu.h"

namespace charthos_test {
namespace {

std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

class CodePageTest : public MainWindowTest {
 protected:
  std::string Title() { return WindowWidget().windowTitle().toStdString(); }
  std::string ChartName() {
    return QAccessible::queryAccessibleInterface(&GridWidget())
        ->text(QAccessible::Name)
        .toStdString();
  }
  // The item of the Code page submenu that chooses `number`.
  widgets::TMenuItem* Item(int number) {
    widgets::TMenuItem& menu = *window().CodePageCmd;
    for (int g = 0; g < menu.Count(); ++g) {
      for (int i = 0; i < menu.Items(g)->Count(); ++i) {
        widgets::TMenuItem* item = menu.Items(g)->Items(i);
        if (item->Name() == "CodePage" + std::to_string(number)) return item;
      }
    }
    return nullptr;
  }
  core::Cell CellOf(int code) { return core::CellOfCode(code, false); }
};

// Code page, byte, character, Unicode name: a row of each group, as the
// window publishes them (the cell's accessible name, Copy as Unicode).
struct PageCase {
  const char* name;
  int codePage;
  int code;
  const char* character;
  const char* unicode;
  const char* unicodeName;
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class CodePagePublished : public CodePageTest, public testing::WithParamInterface<PageCase> {};

TEST_P(CodePagePublished, CellNameAndCopyAsFollowTheCodePage) {
  const PageCase& c = GetParam();
  WriteSettings("[MainWindow]\n8bits=1\n");
  Start();
  Item(c.codePage)->Click();
  const core::Cell cell = CellOf(c.code);
  Select(cell.col, cell.row);
  EXPECT_EQ(window().CellName(cell.col, cell.row).Units(),
            core::IntToBase(16, c.code, 2) + ", " + c.character + ", " + c.unicodeName);
  Key(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Clipboard(), c.unicode);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CodePagePublished,
    testing::Values(
        PageCase{"Dos437", 437, 0xC9, "╔", "U+2554", "BOX DRAWINGS DOUBLE DOWN AND RIGHT"},
        PageCase{"Dos866", 866, 0xE4, "ф", "U+0444", "CYRILLIC SMALL LETTER EF"},
        PageCase{"Windows1253", 1253, 0xE1, "α", "U+03B1", "GREEK SMALL LETTER ALPHA"},
        PageCase{"Iso8859_15", 28605, 0xA4, "€", "U+20AC", "EURO SIGN"},
        PageCase{"Koi8R", 20866, 0xC6, "ф", "U+0444", "CYRILLIC SMALL LETTER EF"},
        PageCase{"MacRoman", 10000, 0x8E, "é", "U+00E9", "LATIN SMALL LETTER E WITH ACUTE"},
        PageCase{"DoubleByte936", 936, 0x80, "€", "U+20AC", "EURO SIGN"}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST_F(CodePageTest, FromTheFontByDefaultAndTheCaptionSaysAnyOther) {
  Start();
  EXPECT_TRUE(window().FromFontCmd->Checked());
  EXPECT_EQ(window().FromFontCmd->Caption(), "&From the font (932)");
  EXPECT_EQ(Title(), "Charthos");
  EXPECT_EQ(ChartName(), "Code chart");

  Item(437)->Click();
  EXPECT_FALSE(window().FromFontCmd->Checked());
  EXPECT_TRUE(Item(437)->Checked());
  EXPECT_FALSE(Item(1252)->Checked());
  EXPECT_EQ(Title(), "Charthos (code page 437)");
  EXPECT_EQ(ChartName(), "Code chart, code page 437");

  // The font's own code page chosen is no other: nothing to say.
  Item(932)->Click();
  EXPECT_EQ(Title(), "Charthos");

  window().FromFontCmd->Click();
  EXPECT_TRUE(window().FromFontCmd->Checked());
  EXPECT_FALSE(Item(932)->Checked());
}

// Preference (P), Code page (P), DOS (D), its first item (1): 437.
TEST_F(CodePageTest, EveryCodePageHasAKeyboardPath) {
  Start();
  WithPopup([&] { Key(Qt::Key_F10, Qt::ShiftModifier); },
            [&](QMenu& menu) {
              QTest::keyClick(&menu, Qt::Key_P);
              QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_P);
              QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
              QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_1);
            });
  EXPECT_TRUE(Item(437)->Checked());
  EXPECT_EQ(Title(), "Charthos (code page 437)");
}

TEST_F(CodePageTest, AFileWithoutTheKeyKeepsItsKeys) {
  WriteSettings("[Font]\nCharset=0\n");
  Start();
  EXPECT_TRUE(window().FromFontCmd->Checked());
  EXPECT_EQ(window().FromFontCmd->Caption(), "&From the font (1252)");
  WindowWidget().close();
  EXPECT_EQ(ReadSettings().find("CodePage"), std::string::npos) << ReadSettings();
}

TEST_F(CodePageTest, TheChoiceIsStoredAndReadBack) {
  WriteSettings("[MainWindow]\nCodePage=20866\n");
  Start();
  EXPECT_TRUE(Item(20866)->Checked());
  EXPECT_EQ(Title(), "Charthos (code page KOI8-R)");
  Item(850)->Click();
  WindowWidget().close();
  EXPECT_NE(ReadSettings().find("CodePage=850\n"), std::string::npos) << ReadSettings();
}

TEST_F(CodePageTest, FromTheFontChosenAgainIsStored) {
  WriteSettings("[MainWindow]\nCodePage=437\n");
  Start();
  window().FromFontCmd->Click();
  WindowWidget().close();
  EXPECT_NE(ReadSettings().find("CodePage=0\n"), std::string::npos) << ReadSettings();
}

// Go to code: a character the code page lacks lists the code pages that
// have it; taking one switches to it and selects the character there.
TEST_F(CodePageTest, GoToCodeOffersACodePageThatHasTheCharacter) {
  Start();
  std::vector<std::string> offers;
  WithModal<QDialog>([&] { Key(Qt::Key_T, Qt::ControlModifier); },
                     [&](QDialog& box) {
                       box.findChild<QLineEdit*>("LookupText")->setText("é");
                       QListWidget& list = *box.findChild<QListWidget*>("LookupChoices");
                       for (int i = 0; i < list.count(); ++i)
                         offers.push_back(list.item(i)->text().toStdString());
                       // 1250, then 1252: the second offer.
                       QTest::keyClick(box.findChild<QLineEdit*>("LookupText"), Qt::Key_Down);
                       QTest::keyClick(box.findChild<QLineEdit*>("LookupText"), Qt::Key_Return);
                     });
  ASSERT_GE(offers.size(), 2u);
  EXPECT_EQ(offers[0], "E9 in code page 1250 (Central European): switch to it");
  EXPECT_EQ(offers[1], "E9 in code page 1252 (Western European): switch to it");
  EXPECT_TRUE(Item(1252)->Checked());
  EXPECT_TRUE(window().EightBitsCmd->Checked());
  EXPECT_EQ(window().CurrentCode(), 0xE9);
  EXPECT_EQ(Title(), "Charthos (code page 1252)");
}

// A character no code page has as one byte is told, with its two bytes.
TEST_F(CodePageTest, GoToCodeTellsTheDoubleByteCodes) {
  WriteSettings("[Font]\nCharset=0\n");
  Start();
  std::string message;
  WithModal<QDialog>([&] { Key(Qt::Key_T, Qt::ControlModifier); },
                     [&](QDialog& box) {
                       box.findChild<QLineEdit*>("LookupText")->setText("ア");
                       QListWidget& list = *box.findChild<QListWidget*>("LookupChoices");
                       for (int i = 0; i < list.count(); ++i)
                         message += list.item(i)->text().toStdString();
                       box.reject();
                     });
  EXPECT_NE(message.find(
                "U+30A2 KATAKANA LETTER A; code page 1252 has no single byte for it; 83 41 in 932"),
            std::string::npos)
      << message;
}

}  // namespace
}  // namespace charthos_test
