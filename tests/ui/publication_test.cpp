// What the menu captions, their enabled states and the status panels tell
// about the selected code.

#include <optional>
#include <ostream>
#include <string>

#include "main_window_fixture.h"

namespace charthos_test {
namespace {

using namespace std::string_literals;
using PublicationTest = MainWindowTest;

// A name as the menu quotes it.
std::string Quoted(const std::string& name) {
  // Appends the name between two '"' characters, so Quoted("x") gives "\"x\"" and an empty name
  // gives just the two quote marks.
  return std::string(1, '"').append(name).append(1, '"');
}

// The expected publication of one code: the nine caption texts without their "&X) " prefix,
// whether each of the four named forms' items is enabled, and the five status-panel texts in panel
// order.
struct Published {
  std::string hex, dec, oct, bin, str, exp, jpn, chr, mix;
  bool strOn, expOn, jpnOn, chrOn;
  std::string panels[5];
};

// Each caption is compared as its mnemonic prefix plus the expected text, then the four states
// that vary with the code, then the panels; all checks are EXPECT, so one mismatch still lets the
// rest report.
void ExpectPublished(ui::TCharthosMain& w, const Published& p) {
  EXPECT_EQ(w.HexCmd->Caption(), "&H) " + p.hex);
  EXPECT_EQ(w.DecCmd->Caption(), "&D) " + p.dec);
  EXPECT_EQ(w.OctCmd->Caption(), "&O) " + p.oct);
  EXPECT_EQ(w.BinCmd->Caption(), "&B) " + p.bin);
  EXPECT_EQ(w.StrCmd->Caption(), "&S) " + p.str);
  EXPECT_EQ(w.ExpCmd->Caption(), "&E) " + p.exp);
  EXPECT_EQ(w.JpnCmd->Caption(), "&J) " + p.jpn);
  EXPECT_EQ(w.ChrCmd->Caption(), "&C) " + p.chr);
  EXPECT_EQ(w.MixCmd->Caption(), "&M) " + p.mix);
  EXPECT_EQ(w.StrCmd->Enabled(), p.strOn);
  EXPECT_EQ(w.ExpCmd->Enabled(), p.expOn);
  EXPECT_EQ(w.JpnCmd->Enabled(), p.jpnOn);
  EXPECT_EQ(w.ChrCmd->Enabled(), p.chrOn);
  // The panel index is streamed into the failure message, so a mismatch names which of the five
  // panels differs.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.StatusBar1->PanelText(i), p.panels[i]) << i;
  // These five are enabled by the description and never touched.
  for (auto* item : {w.HexCmd, w.DecCmd, w.OctCmd, w.BinCmd, w.MixCmd}) {
    EXPECT_TRUE(item->Enabled());
  }
}

// One table row: the settings text written before start, the cell to click if any, and what must
// be published afterwards.
struct PublicationCase {
  const char* name;
  const char* settings;        // the settings file the window starts with
  std::optional<Cell> select;  // the cell clicked; none: code 0 as the first show publishes it
  Published shown;
};
// Makes gtest print a case by its name rather than by its raw bytes.
void PrintTo(const PublicationCase& c, std::ostream* os) { *os << c.name; }

// The Japanese names go through Ansi and then Quoted, which is the form the jpn caption and the
// fifth panel are compared against.
const std::string kNulJ = Quoted(Ansi("ヌル文字"));
const std::string kLetterAJ = Quoted(Ansi("英大文字Ａ"));
const std::string kSpaceJ = Quoted(Ansi("空白文字"));
const std::string kAmpersandJ = Quoted(Ansi("アンパサンド"));
const std::string kDeleteJ = Quoted(Ansi("削除"));

// clang-format off
const PublicationCase kPublicationCases[] = {
    {.name = "FirstShowPublishesCodeZero",
     .settings = "",
     .select = std::nullopt,
     .shown = {.hex = "00", .dec = "0", .oct = "000", .bin = "00000000", .str = "NUL",
               .exp = "\"NULL\"", .jpn = kNulJ, .chr = "^@",
               .mix = "00 0 000 00000000 NUL \"NULL\" " + kNulJ + " ^@",
               .strOn = true, .expOn = true, .jpnOn = true, .chrOn = true,
               .panels = {" 00", "0 ", " 000", " 00000000", " NUL \"NULL\" " + kNulJ + " ^@"}}},
    {.name = "LetterShowsAllItsForms",
     .settings = "",
     .select = Cell{2, 5},
     .shown = {.hex = "41", .dec = "65", .oct = "101", .bin = "01000001", .str = "A",
               .exp = "\"LATIN CAPITAL LETTER A\"", .jpn = kLetterAJ, .chr = "A",
               .mix = "41 65 101 01000001 A \"LATIN CAPITAL LETTER A\" " + kLetterAJ + " A",
               .strOn = true, .expOn = true, .jpnOn = true, .chrOn = true,
               .panels = {" 41", "65 ", " 101", " 01000001",
                          " A \"LATIN CAPITAL LETTER A\" " + kLetterAJ + " A"}}},
    // "SP " and the caret form of a blank both end in blanks that are kept.
    {.name = "SpaceKeepsItsTrailingBlanks",
     .settings = "",
     .select = Cell{1, 3},
     .shown = {.hex = "20", .dec = "32", .oct = "040", .bin = "00100000", .str = "SP ",
               .exp = "\"SPACE\"", .jpn = kSpaceJ, .chr = " ",
               .mix = "20 32 040 00100000 SP  \"SPACE\" " + kSpaceJ + "  ",
               .strOn = true, .expOn = true, .jpnOn = true, .chrOn = true,
               .panels = {" 20", "32 ", " 040", " 00100000", " SP  \"SPACE\" " + kSpaceJ + "  "}}},
    {.name = "AmpersandStandsUnescaped",
     .settings = "",
     .select = Cell{7, 3},
     .shown = {.hex = "26", .dec = "38", .oct = "046", .bin = "00100110", .str = "&",
               .exp = "\"AMPERSAND\"", .jpn = kAmpersandJ, .chr = "&",
               .mix = "26 38 046 00100110 & \"AMPERSAND\" " + kAmpersandJ + " &",
               .strOn = true, .expOn = true, .jpnOn = true, .chrOn = true,
               .panels = {" 26", "38 ", " 046", " 00100110",
                          " & \"AMPERSAND\" " + kAmpersandJ + " &"}}},
    {.name = "DeleteHasNoCaretForm",
     .settings = "",
     .select = Cell{16, 8},
     .shown = {.hex = "7F", .dec = "127", .oct = "177", .bin = "01111111", .str = "DEL",
               .exp = "\"DELETE\"", .jpn = kDeleteJ, .chr = "",
               .mix = "7F 127 177 01111111 DEL \"DELETE\" " + kDeleteJ,
               .strOn = true, .expOn = true, .jpnOn = true, .chrOn = false,
               .panels = {" 7F", "127 ", " 177", " 01111111", " DEL \"DELETE\" " + kDeleteJ}}},
    {.name = "FirstUpperCodeHasOnlyItsNumbers",
     .settings = "[MainWindow]\n8bits=1\n",
     .select = Cell{1, 9},
     .shown = {.hex = "80", .dec = "128", .oct = "200", .bin = "10000000", .str = "",
               .exp = "", .jpn = "", .chr = "",
               .mix = "80 128 200 10000000 ",
               .strOn = false, .expOn = false, .jpnOn = false, .chrOn = false,
               .panels = {" 80", "128 ", " 200", " 10000000", " "}}},
    {.name = "LastCode",
     .settings = "[MainWindow]\n8bits=1\n",
     .select = Cell{16, 16},
     .shown = {.hex = "FF", .dec = "255", .oct = "377", .bin = "11111111", .str = "",
               .exp = "", .jpn = "", .chr = "",
               .mix = "FF 255 377 11111111 ",
               .strOn = false, .expOn = false, .jpnOn = false, .chrOn = false,
               .panels = {" FF", "255 ", " 377", " 11111111", " "}}},
};
// clang-format on

class PublicationTable : public MainWindowTest,
                         public ::testing::WithParamInterface<PublicationCase> {};

// Settings are written before Start so the window starts with them; a case with no cell is checked
// against what the first show published.
TEST_P(PublicationTable, CaptionsStatesAndPanelsTellTheSelectedCode) {
  const PublicationCase& c = GetParam();
  WriteSettings(c.settings);
  Start();
  // Select takes (column, row); in the horizontal layout (2, 5) publishes 41 hex and (16, 8)
  // publishes 7F, as the table expects.
  if (c.select) Select(c.select->first, c.select->second);
  ExpectPublished(window(), c.shown);
}

// The generator uses each case's name as the test's suffix, so names must be unique and valid as
// test names.
INSTANTIATE_TEST_SUITE_P(Codes, PublicationTable, ::testing::ValuesIn(kPublicationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Enabled states are written at every publication, not only on change.
TEST_F(PublicationTest, ALowerCodeEnablesTheNamedFormsAgain) {
  // With 8 bits on, cell (1, 9) publishes 80 hex, whose named forms are empty and disabled; the
  // assert makes the later re-enabling a real change of state.
  WriteSettings("[MainWindow]\n8bits=1\n");
  Start();
  Select(1, 9);
  ASSERT_FALSE(window().StrCmd->Enabled());

  // Selecting 41 hex afterwards must turn all four named-form items back on.
  Select(2, 5);
  EXPECT_TRUE(window().StrCmd->Enabled());
  EXPECT_TRUE(window().ExpCmd->Enabled());
  EXPECT_TRUE(window().JpnCmd->Enabled());
  EXPECT_TRUE(window().ChrCmd->Enabled());
}

TEST_F(PublicationTest, AnEmptyNameDisablesItsItemForThatCodeOnly) {
  std::string lines;
  for (int i = 0; i < 128; ++i) lines += (i == 0x41 ? "" : "name") + "\r\n"s;
  // Written before Start, so the names are in place when the window starts.
  testing_support::WriteBytes(FilePath("ExplainE.txt"), lines);
  Start();

  Select(2, 5);
  // An empty explanation leaves the E caption as only its prefix and disables the item, while the
  // Japanese form stays enabled.
  EXPECT_EQ(window().ExpCmd->Caption(), "&E) ");
  EXPECT_FALSE(window().ExpCmd->Enabled());
  EXPECT_TRUE(window().JpnCmd->Enabled());
  // The fifth panel drops the English quoted name altogether and keeps the string form, the
  // Japanese name and the character.
  EXPECT_EQ(Panel(4), " A \"" + Ansi("英大文字Ａ") + "\" A");

  // Cell (3, 5) publishes 42 hex, whose line reads "name", so the item is enabled again and its
  // caption quotes the name.
  Select(3, 5);
  EXPECT_EQ(window().ExpCmd->Caption(), "&E) \"name\"");
  EXPECT_TRUE(window().ExpCmd->Enabled());
}

// The same cell stands for different codes in the two layouts.
TEST_F(PublicationTest, TheLayoutDecidesWhichCodeACellPublishes) {
  // Each case pairs a layout and a cell with the hex the H caption must show; swapping column and
  // row between layouts gives the same code, e.g. (2, 5) horizontal and (5, 2) vertical both give
  // 41.
  struct Case {
    bool vertical;
    int col, row;
    const char* hex;
  } cases[] = {{false, 2, 5, "41"}, {true, 2, 5, "14"}, {false, 5, 2, "14"}, {true, 5, 2, "41"}};
  for (const Case& c : cases) {
    // An empty settings text gives the horizontal layout; each pass writes its settings and calls
    // Start again.
    WriteSettings(c.vertical ? "[MainWindow]\nVertical=1\n" : "");
    Start();
    Select(c.col, c.row);
    // The streamed layout, column and row identify which of the four cases failed.
    EXPECT_EQ(window().HexCmd->Caption(), "&H) "s + c.hex) << c.vertical << c.col << c.row;
  }
}

}  // namespace
}  // namespace charthos_test
