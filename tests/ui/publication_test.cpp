// What the menu captions, their enabled states and the status panels tell
// about the selected code.

#include <string>

#include "main_window_fixture.h"

namespace charthos_test {
namespace {

using namespace std::string_literals;
using PublicationTest = MainWindowTest;

// A name as the menu quotes it.
std::string Quoted(const std::string& name) {
  return std::string(1, '"').append(name).append(1, '"');
}

struct Published {
  std::string hex, dec, oct, bin, str, exp, jpn, chr, mix;
  bool strOn, expOn, jpnOn, chrOn;
  std::string panels[5];
};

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
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.StatusBar1->PanelText(i), p.panels[i]) << i;
  // These five are enabled by the description and never touched.
  for (auto* item : {w.HexCmd, w.DecCmd, w.OctCmd, w.BinCmd, w.MixCmd}) {
    EXPECT_TRUE(item->Enabled());
  }
}

TEST_F(PublicationTest, TheFirstShowPublishesCodeZero) {
  Start();
  const std::string jpn = Quoted(Ansi("ヌル文字"));
  ExpectPublished(window(), {"00",
                             "0",
                             "000",
                             "00000000",
                             "NUL",
                             "\"NULL\"",
                             jpn,
                             "^@",
                             "00 0 000 00000000 NUL \"NULL\" " + jpn + " ^@",
                             true,
                             true,
                             true,
                             true,
                             {" 00", "0 ", " 000", " 00000000", " NUL \"NULL\" " + jpn + " ^@"}});
}

TEST_F(PublicationTest, ALetterShowsAllItsForms) {
  Start();
  Select(2, 5);
  const std::string exp = "\"LATIN CAPITAL LETTER A\"";
  const std::string jpn = Quoted(Ansi("英大文字Ａ"));
  const std::string tail = "A " + exp + " " + jpn + " A";
  ExpectPublished(window(), {"41",
                             "65",
                             "101",
                             "01000001",
                             "A",
                             exp,
                             jpn,
                             "A",
                             "41 65 101 01000001 " + tail,
                             true,
                             true,
                             true,
                             true,
                             {" 41", "65 ", " 101", " 01000001", " " + tail}});
}

// "SP " and the caret form of a blank both end in blanks that are kept.
TEST_F(PublicationTest, SpaceKeepsItsTrailingBlanks) {
  Start();
  Select(1, 3);
  EXPECT_EQ(window().StrCmd->Caption(), "&S) SP ");
  EXPECT_EQ(window().ChrCmd->Caption(), "&C)  ");
  EXPECT_TRUE(window().ChrCmd->Enabled());
  const std::string jpn = Quoted(Ansi("空白文字"));
  EXPECT_EQ(Panel(4), " SP  \"SPACE\" " + jpn + "  ");
}

TEST_F(PublicationTest, DeleteHasNoCaretForm) {
  Start();
  Select(16, 8);
  EXPECT_EQ(window().ChrCmd->Caption(), "&C) ");
  EXPECT_FALSE(window().ChrCmd->Enabled());
  EXPECT_TRUE(window().StrCmd->Enabled());
  EXPECT_TRUE(window().ExpCmd->Enabled());
  EXPECT_TRUE(window().JpnCmd->Enabled());
  EXPECT_EQ(window().StrCmd->Caption(), "&S) DEL");
}

// Enabled states are written at every publication, not only on change.
TEST_F(PublicationTest, UpperCodesDisableTheFourNamedFormsUntilALowerCodeIsSelected) {
  WriteSettings("[MainWindow]\n8bits=1\n");
  Start();
  Select(1, 9);
  ExpectPublished(window(), {"80",
                             "128",
                             "200",
                             "10000000",
                             "",
                             "",
                             "",
                             "",
                             "80 128 200 10000000 ",
                             false,
                             false,
                             false,
                             false,
                             {" 80", "128 ", " 200", " 10000000", " "}});
  Select(16, 16);
  EXPECT_EQ(window().HexCmd->Caption(), "&H) FF");
  EXPECT_EQ(window().OctCmd->Caption(), "&O) 377");

  Select(2, 5);
  EXPECT_TRUE(window().StrCmd->Enabled());
  EXPECT_TRUE(window().ExpCmd->Enabled());
  EXPECT_TRUE(window().JpnCmd->Enabled());
  EXPECT_TRUE(window().ChrCmd->Enabled());
}

TEST_F(PublicationTest, AnAmpersandStandsUnescapedInTheCaptions) {
  Start();
  Select(7, 3);
  EXPECT_EQ(window().StrCmd->Caption(), "&S) &");
  EXPECT_EQ(window().ChrCmd->Caption(), "&C) &");
  EXPECT_EQ(window().MixCmd->Caption().substr(0, 22), "&M) 26 38 046 00100110");
}

TEST_F(PublicationTest, AnEmptyNameDisablesItsItemForThatCodeOnly) {
  std::string lines;
  for (int i = 0; i < 128; ++i) lines += (i == 0x41 ? "" : "name") + "\r\n"s;
  testing_support::WriteBytes(FilePath("ExplainE.txt"), lines);
  Start();

  Select(2, 5);
  EXPECT_EQ(window().ExpCmd->Caption(), "&E) ");
  EXPECT_FALSE(window().ExpCmd->Enabled());
  EXPECT_TRUE(window().JpnCmd->Enabled());
  EXPECT_EQ(Panel(4), " A \"" + Ansi("英大文字Ａ") + "\" A");

  Select(3, 5);
  EXPECT_EQ(window().ExpCmd->Caption(), "&E) \"name\"");
  EXPECT_TRUE(window().ExpCmd->Enabled());
}

// The same cell stands for different codes in the two layouts.
TEST_F(PublicationTest, TheLayoutDecidesWhichCodeACellPublishes) {
  struct Case {
    bool vertical;
    int col, row;
    const char* hex;
  } cases[] = {{false, 2, 5, "41"}, {true, 2, 5, "14"}, {false, 5, 2, "14"}, {true, 5, 2, "41"}};
  for (const Case& c : cases) {
    WriteSettings(c.vertical ? "[MainWindow]\nVertical=1\n" : "");
    Start();
    Select(c.col, c.row);
    EXPECT_EQ(window().HexCmd->Caption(), "&H) "s + c.hex) << c.vertical << c.col << c.row;
  }
}

}  // namespace
}  // namespace charthos_test
