// The "Copy as" submenu: a caption per literal form that follows the current
// code, disabled where the code has no such form, three Ctrl+Shift
// shortcuts, and the raw byte. The menu around it keeps its place.

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "main_window_fixture.h"

namespace charthos_test {
namespace {

using CopyAsTest = MainWindowTest;
using Item = widgets::TMenuItem* ui::TCharthosMain::*;

// Converts the clipboard text to UTF-8 bytes, so each expected value in this file is written as
// UTF-8 and not as the ANSI bytes that the captions hold.
std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
// Tests plant the sentinel "before" here, so a command that copies nothing shows up as a clipboard
// that still holds it.
void SetClipboard(const char* text) { QGuiApplication::clipboard()->setText(text); }

// Cells in the horizontal layout.
constexpr Cell kEsc{12, 2};        // 0x1B
// Each cell is {column, row}, with the column one past the code's low nibble and the row one past
// its high nibble: 0x1B gives {12, 2}, and 0x09 gives {10, 1}.
constexpr Cell kTab{10, 1};        // 0x09
constexpr Cell kAmpersand{7, 3};   // 0x26
constexpr Cell kNul{1, 1};         // 0x00
constexpr Cell kKatakanaA{2, 12};  // 0xB1, ｱ in code page 932
constexpr Cell kLeadByte{2, 9};    // 0x81, a lead byte in code page 932
constexpr Cell kEAcute{10, 15};    // 0xE9, é in code page 1252

// One caption check: a cell to select, a member pointer naming one menu item of the window, and
// the caption and enabled state that item must then have.
struct CaptionCase {
  const char* name;
  Cell cell;
  Item item;
  std::string caption;  // ANSI bytes, as the menu item holds it
  bool enabled;
};
// Gives gtest the case name to print, so a failing case prints its name and not the raw bytes of
// its fields.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class CaptionTest : public MainWindowTest, public testing::WithParamInterface<CaptionCase> {};

// Every case turns 8 bits on, so the cells from 0x80 up, such as kKatakanaA and kLeadByte, are in
// the chart at all.
TEST_P(CaptionTest, ShowsTheFormForTheCurrentCode) {
  const CaptionCase& c = GetParam();
  WriteSettings("[MainWindow]\n8bits=1\n");
  Start();
  Select(c.cell.first, c.cell.second);
  // Caption and enabled state are checked apart because a disabled item still has a caption, which
  // is only the bare label, such as "&HTML".
  EXPECT_EQ((window().*c.item)->Caption(), c.caption);
  EXPECT_EQ((window().*c.item)->Enabled(), c.enabled);
}

using ui::TCharthosMain;
// The lambda at the end makes each case's name its test name, so the names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Forms, CaptionTest,
    testing::Values(
        CaptionCase{"CCharacter", kEsc, &TCharthosMain::CCharacterCmd, "C &character: '\\x1b'",
                    true},
        CaptionCase{"CString", kEsc, &TCharthosMain::CStringCmd, "C &string: \"\\x1b\"", true},
        CaptionCase{"Python", kTab, &TCharthosMain::PythonCmd, "&Python: '\\t'", true},
        CaptionCase{"Json", kEsc, &TCharthosMain::JsonCmd, "&JSON: \"\\u001b\"", true},
        CaptionCase{"HtmlAmpersandsAreNoMnemonics", kTab, &TCharthosMain::HtmlCmd, "&HTML: &&#9;",
                    true},
        CaptionCase{"NoHtmlForEscape", kEsc, &TCharthosMain::HtmlCmd, "&HTML", false},
        CaptionCase{"KatakanaCStringIsTheCodePageByte", kKatakanaA, &TCharthosMain::CStringCmd,
                    "C &string (code page byte): \"\\xb1\"", true},
        CaptionCase{"KatakanaUrlIsUtf8", kKatakanaA, &TCharthosMain::UrlCmd,
                    "U&RL (UTF-8): %EF%BD%B1", true},
        CaptionCase{"HtmlNamedReference", kAmpersand, &TCharthosMain::HtmlCmd, "&HTML: &&amp;",
                    true},
        CaptionCase{"Url", kEsc, &TCharthosMain::UrlCmd, "U&RL: %1B", true},
        CaptionCase{"Shell", kEsc, &TCharthosMain::ShellCmd, "sh&ell: $'\\e'", true},
        CaptionCase{"Unicode", kEsc, &TCharthosMain::UnicodeCmd, "&Unicode: U+001B", true},
        CaptionCase{"Utf8", kKatakanaA, &TCharthosMain::Utf8Cmd, "UTF-&8: EF BD B1", true},
        CaptionCase{"KatakanaInPython", kKatakanaA, &TCharthosMain::PythonCmd, "&Python: '\xB1'",
                    true},
        CaptionCase{"LeadByteHasNoPython", kLeadByte, &TCharthosMain::PythonCmd, "&Python", false},
        CaptionCase{"LeadByteHasNoUnicode", kLeadByte, &TCharthosMain::UnicodeCmd, "&Unicode",
                    false},
        CaptionCase{"LeadByteKeepsItsCByte", kLeadByte, &TCharthosMain::CCharacterCmd,
                    "C &character: '\\x81'", true},
        CaptionCase{"RawByte", kEsc, &TCharthosMain::RawByteCmd, "Ra&w byte", true},
        CaptionCase{"NoRawNul", kNul, &TCharthosMain::RawByteCmd, "Ra&w byte", false},
        CaptionCase{"NoRawLeadByte", kLeadByte, &TCharthosMain::RawByteCmd, "Ra&w byte", false}),
    [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

// Traces one path: kLeadByte {2, 9} is 0x81, Left gives {1, 9} = 0x80, and Up gives {1, 8} = 0x70.
// The captions must be rebuilt on every move, and an item disabled for one code must be enabled
// again for the next.
TEST_F(CopyAsTest, CaptionsFollowEveryMoveAndDisabledItemsComeBack) {
  WriteSettings("[MainWindow]\n8bits=1\n");
  Start();
  Select(kLeadByte.first, kLeadByte.second);
  ASSERT_FALSE(window().UnicodeCmd->Enabled());
  Key(Qt::Key_Left);  // 0x80, no character of its own either
  EXPECT_FALSE(window().UnicodeCmd->Enabled());
  Key(Qt::Key_Up);  // 0x70
  EXPECT_TRUE(window().UnicodeCmd->Enabled());
  // Both captions come from the same move, so a rebuild of only the Unicode item would fail the
  // second check.
  EXPECT_EQ(window().UnicodeCmd->Caption(), "&Unicode: U+0070");
  EXPECT_EQ(window().CCharacterCmd->Caption(), "C &character: 'p'");
}

// One Ctrl+Shift shortcut: the cell, the letter pressed with Ctrl+Shift, and the clipboard
// expected afterwards.
struct ShortcutCase {
  const char* name;
  Cell cell;
  Qt::Key key;
  std::string expected;  // UTF-8; "before" when the clipboard is left alone
};
void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }

class ShortcutTest : public MainWindowTest, public testing::WithParamInterface<ShortcutCase> {};

// Checks both that the literal reaches the clipboard and that the key combination goes no further
// than the menu.
TEST_P(ShortcutTest, CtrlShiftCopiesALiteral) {
  const ShortcutCase& c = GetParam();
  WriteSettings("[MainWindow]\n8bits=1\n");
  Start();
  Select(c.cell.first, c.cell.second);
  RecordSelectCells();
  SetClipboard("before");
  Key(c.key, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Clipboard(), c.expected);
  EXPECT_TRUE(selectCells.empty());  // taken by the menu, not passed on to the chart
}

// Only Q, U and W are covered here, for C character, Unicode and HTML. Where the code has no such
// form the shortcut must leave "before" in place, as for Unicode and HTML on the lead byte.
INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutTest,
    testing::Values(ShortcutCase{"CCharacterEsc", kEsc, Qt::Key_Q, "'\\x1b'"},
                    ShortcutCase{"CCharacterLeadByte", kLeadByte, Qt::Key_Q, "'\\x81'"},
                    ShortcutCase{"UnicodeEsc", kEsc, Qt::Key_U, "U+001B"},
                    ShortcutCase{"UnicodeKatakana", kKatakanaA, Qt::Key_U, "U+FF71"},
                    ShortcutCase{"UnicodeLeadByteLeavesTheClipboard", kLeadByte, Qt::Key_U,
                                 "before"},
                    ShortcutCase{"HtmlEscLeavesTheClipboard", kEsc, Qt::Key_W, "before"},
                    ShortcutCase{"HtmlKatakana", kKatakanaA, Qt::Key_W, "&#65393;"},
                    ShortcutCase{"HtmlAmpersand", kAmpersand, Qt::Key_W, "&amp;"},
                    ShortcutCase{"HtmlLeadByteLeavesTheClipboard", kLeadByte, Qt::Key_W, "before"}),
    [](const testing::TestParamInfo<ShortcutCase>& info) { return std::string(info.param.name); });

// Through the open menu: Y opens the submenu, the item's letter copies.
struct MenuCase {
  const char* name;
  Cell cell;
  Qt::Key letter;
  std::string expected;  // UTF-8
};
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class MenuTest : public MainWindowTest, public testing::WithParamInterface<MenuCase> {};

// Shift+F10 opens the popup and Y, the mnemonic of "Cop&y as", opens the submenu, which then
// becomes the active popup widget.
TEST_P(MenuTest, TheSubmenuCopiesByMnemonic) {
  const MenuCase& c = GetParam();
  WriteSettings("[MainWindow]\n8bits=1\n");
  Start();
  Select(c.cell.first, c.cell.second);
  SetClipboard("before");
  WithPopup([&] { Key(Qt::Key_F10, Qt::ShiftModifier); },
            [&](QMenu& menu) {
              QTest::keyClick(&menu, Qt::Key_Y);
              QWidget* submenu = QApplication::activePopupWidget();
              // If Y opened nothing, the active popup would still be the top menu and the letter
              // would run a top-level item instead. A failing ASSERT here returns only from the
              // lambda.
              ASSERT_NE(submenu, &menu);
              QTest::keyClick(submenu, c.letter);
            });
  EXPECT_EQ(Clipboard(), c.expected);
}

// W is the raw byte's mnemonic inside the submenu, while Ctrl+Shift+W above copies the HTML form.
// The raw Katakana case expects the character itself, in UTF-8.
INSTANTIATE_TEST_SUITE_P(Items, MenuTest,
                         testing::Values(MenuCase{"CString", kTab, Qt::Key_S, "\"\\t\""},
                                         MenuCase{"Json", kEsc, Qt::Key_J, "\"\\u001b\""},
                                         MenuCase{"Url", kKatakanaA, Qt::Key_R, "%EF%BD%B1"},
                                         MenuCase{"Shell", kEsc, Qt::Key_E, "$'\\e'"},
                                         MenuCase{"Utf8", kKatakanaA, Qt::Key_8, "EF BD B1"},
                                         MenuCase{"PythonKatakana", kKatakanaA, Qt::Key_P, "'ｱ'"},
                                         MenuCase{"RawEsc", kEsc, Qt::Key_W, "\x1b"},
                                         MenuCase{"RawTab", kTab, Qt::Key_W, "\t"},
                                         MenuCase{"RawKatakana", kKatakanaA, Qt::Key_W, "ｱ"}),
                         [](const testing::TestParamInfo<MenuCase>& info) {
                           return std::string(info.param.name);
                         });

// In a font of another character set the chart shows other characters, and
// the clipboard gets them even where the ANSI code page has no such
// character for the caption.
TEST_F(CopyAsTest, TheCodePageIsTheWindowFonts) {
  // Charset=0 picks a font of another character set, so 0xE9 is read through that font's code page
  // and not through the ANSI one.
  WriteSettings("[MainWindow]\n8bits=1\n[Font]\nCharset=0\n");
  Start();
  Select(kEAcute.first, kEAcute.second);
  // The caption falls back to '?' because the ANSI code page has no such character, yet the click
  // below must still copy the real character.
  EXPECT_EQ(window().PythonCmd->Caption(), "&Python: '?'");
  SetClipboard("before");
  window().PythonCmd->Click();
  EXPECT_EQ(Clipboard(), "'é'");
  Key(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Clipboard(), "U+00E9");
  window().RawByteCmd->Click();
  EXPECT_EQ(Clipboard(), "é");
}

// Checks the exact order of the top-level item names and the size of the submenu. The count of 10
// matches the ten Copy as items used in the cases above.
TEST_F(CopyAsTest, TheNewItemsStandBetweenTheCopyItemsAndThePreferences) {
  Start();
  std::vector<std::string> names;
  widgets::TMenuItem& top = window().PopupMenu1.Items();
  for (int i = 0; i < top.Count(); ++i) names.push_back(top.Items(i)->Name());
  EXPECT_EQ(names,
            (std::vector<std::string>{
                "HexCmd",       "DecCmd",       "OctCmd", "BinCmd",        "StrCmd", "ExpCmd",
                "JpnCmd",       "ChrCmd",       "MixCmd", "CopyAsCmd",     "N6",     "GoToCmd",
                "KeysCmd",      "LeadChartCmd", "N1",     "PreferenceCmd", "N4",     "VersionCmd",
                "CopyrightCmd", "N3",           "ExitCmd"}));
  EXPECT_EQ(window().CopyAsCmd->Caption(), "Cop&y as");
  EXPECT_EQ(window().CopyAsCmd->Count(), 10);
}

// Every shortcut and every mnemonic of the menu stays unique with the new
// items in it.
TEST_F(CopyAsTest, NoShortcutOrMnemonicIsUsedTwice) {
  Start();
  std::vector<widgets::TShortCut> shortCuts;
  // The walk is recursive: shortcuts are gathered over the whole tree, while mnemonic letters are
  // compared only among the children of one parent.
  std::function<void(widgets::TMenuItem&)> visit = [&](widgets::TMenuItem& parent) {
    std::vector<char> letters;
    for (int i = 0; i < parent.Count(); ++i) {
      widgets::TMenuItem& item = *parent.Items(i);
      // A shortcut of 0 means the item has none, so it is not counted.
      if (item.ShortCut() != 0) shortCuts.push_back(item.ShortCut());
      const std::string& caption = item.Caption();
      const auto amp = caption.find('&');
      // Only the first '&' is looked at, and "&&" counts as a literal ampersand. For "&HTML:
      // &&#9;" the letter is H, and a caption made only of "&&" gives no letter.
      if (amp != std::string::npos && amp + 1 < caption.size() && caption[amp + 1] != '&')
        letters.push_back(static_cast<char>(std::toupper(caption[amp + 1])));
      visit(item);
    }
    // After sorting, any repeat sits next to another copy of it, so adjacent_find returning end()
    // means no letter was used twice.
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(std::adjacent_find(letters.begin(), letters.end()), letters.end())
        << "a mnemonic twice under " << parent.Name();
  };
  visit(window().PopupMenu1.Items());
  // Shortcuts are checked across the whole menu tree at once, because the same shortcut can't
  // belong to two items anywhere in the menu.
  std::sort(shortCuts.begin(), shortCuts.end());
  EXPECT_EQ(std::adjacent_find(shortCuts.begin(), shortCuts.end()), shortCuts.end());
}

}  // namespace
}  // namespace charthos_test
