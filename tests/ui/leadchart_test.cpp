// A lead byte's chart: Enter, a double-click or the menu item on a lead
// byte shows its two-byte codes in the same grid; the status bar, the copies
// and the accessible names tell the two-byte code; a trail byte that is
// ASCII punctuation is marked and told; Backspace or Escape go back with the
// lead byte selected; Go to code of a pair goes to its cell from either chart.

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>

#include <string>

#include "core/chart.h"
#include "core/codeforms.h"
#include "core/unicodenames.h"
#include "main_window_fixture.h"
#include "widgets/shared/accessiblenames.h"

namespace charthos_test {
namespace {

using namespace std::string_literals;

std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

// One two-byte code of a code page, as the window publishes it.
struct PairCase {
  const char* name;
  int codePage;
  int lead;
  int trail;
  const char* hex;
  const char* dec;
  const char* oct;
  const char* bin;
  const char* character;  // UTF-8
  char32_t codePoint;
  const char* unicodeName;
  const char* rowHeader;  // of the trail byte's line
  int rowCount;           // the chart's lines of trail bytes, headers included
  bool marked;            // the trail byte is ASCII punctuation
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

const PairCase kPairs[] = {
    {"Katakana932", 932, 0x83, 0x41, "8341", "33601", "101501", "1000001101000001", "ア", 0x30A2,
     "KATAKANA LETTER A", "4*", 13, false},
    {"Backslash932", 932, 0x95, 0x5C, "955C", "38236", "112534", "1001010101011100", "表", 0x8868,
     "CJK UNIFIED IDEOGRAPH-8868", "5*", 13, true},
    {"Middle936", 936, 0xD6, 0xD0, "D6D0", "54992", "153320", "1101011011010000", "中", 0x4E2D,
     "CJK UNIFIED IDEOGRAPH-4E2D", "D*", 13, false},
    {"Backslash936", 936, 0x81, 0x5C, "815C", "33116", "100534", "1000000101011100", "乗", 0x4E57,
     "CJK UNIFIED IDEOGRAPH-4E57", "5*", 13, true},
    {"Hangul949", 949, 0xB0, 0xA1, "B0A1", "45217", "130241", "1011000010100001", "가", 0xAC00,
     "HANGUL SYLLABLE GA", "A*", 13, false},
    {"Middle950", 950, 0xA4, 0xA4, "A4A4", "42148", "122244", "1010010010100100", "中", 0x4E2D,
     "CJK UNIFIED IDEOGRAPH-4E2D", "A*", 11, false},
    {"Backslash950", 950, 0xB3, 0x5C, "B35C", "45916", "131534", "1011001101011100", "許", 0x8A31,
     "CJK UNIFIED IDEOGRAPH-8A31", "5*", 11, true},
};

class LeadChartTest : public MainWindowTest {
 protected:
  // Starts with 8 bits on in `codePage` and selects `lead` in the byte chart.
  void StartAt(int codePage, int lead) {
    WriteSettings("[MainWindow]\n8bits=1\nCodePage=" + std::to_string(codePage) + "\n");
    Start();
    const core::Cell cell = core::CellOfCode(lead, false);
    Select(cell.col, cell.row);
  }
  // The cell of `trail` in the lead chart shown, by its headers.
  Cell CellOfTrail(int trail) {
    const std::string header = core::HighDigitHeader(trail >> 4);
    for (int row = 1; row < grid().RowCount(); ++row)
      if (grid().Cells(0, row) == header) return {1 + (trail & 0x0F), row};
    return {-1, -1};
  }
  std::string Caption(widgets::TMenuItem* item) { return item->Caption(); }
  // Types `text` into Go to code and takes the first reading.
  void GoTo(const std::string& text) {
    WithModal<QDialog>(
        [&] { Key(Qt::Key_T, Qt::ControlModifier); },
        [&](QDialog& box) {
          box.findChild<QLineEdit*>("LookupText")->setText(QString::fromStdString(text));
          QTest::keyClick(box.findChild<QLineEdit*>("LookupText"), Qt::Key_Return);
        });
  }
};

class LeadChartPairs : public LeadChartTest, public testing::WithParamInterface<PairCase> {};

TEST_P(LeadChartPairs, EnterShowsTheLeadBytesCodesPublishedAsOneCode) {
  const PairCase& c = GetParam();
  StartAt(c.codePage, c.lead);
  EXPECT_TRUE(window().LeadChartCmd->Enabled());
  Key(Qt::Key_Return);
  ASSERT_TRUE(window().ShowsLeadChart());
  EXPECT_EQ(grid().ColCount(), 17);
  EXPECT_EQ(grid().RowCount(), c.rowCount);
  EXPECT_EQ(grid().Cells(1, 0), "*0");
  EXPECT_EQ(grid().Cells(16, 0), "*F");
  const Cell cell = CellOfTrail(c.trail);
  ASSERT_NE(cell.first, -1) << c.rowHeader;
  EXPECT_EQ(grid().Cells(0, cell.second), c.rowHeader);
  // The cell holds the pair's bytes, drawn through the code page.
  const std::string bytes{static_cast<char>(c.lead), static_cast<char>(c.trail)};
  EXPECT_EQ(grid().Cells(cell.first, cell.second), bytes);

  Select(cell.first, cell.second);
  EXPECT_EQ(Caption(window().HexCmd), "&H) "s + c.hex);
  EXPECT_EQ(Caption(window().DecCmd), "&D) "s + c.dec);
  EXPECT_EQ(Caption(window().OctCmd), "&O) "s + c.oct);
  EXPECT_EQ(Caption(window().BinCmd), "&B) "s + c.bin);
  EXPECT_EQ(Panel(0), " "s + c.hex);
  EXPECT_EQ(Panel(1), c.dec + " "s);
  EXPECT_FALSE(window().JpnCmd->Enabled());
  EXPECT_FALSE(window().ChrCmd->Enabled());
  const std::string name(core::UnicodeName(c.codePoint));
  const std::string note = c.marked ? ", trail byte 5C is ASCII \\" : "";
  if (name.empty()) {
    // The names of this code page's characters are not in the program yet.
    EXPECT_EQ(window().CellName(cell.first, cell.second).Units(),
              c.hex + ", "s + c.character + note);
  } else {
    EXPECT_EQ(name, c.unicodeName);
    EXPECT_EQ(window().CellName(cell.first, cell.second).Units(),
              c.hex + ", "s + c.character + ", " + c.unicodeName + note);
    EXPECT_EQ(Caption(window().ExpCmd), "&E) \""s + c.unicodeName + "\"");
  }
  EXPECT_EQ(widgets::detail::AccessibleCellPlace(grid(), cell.first, cell.second),
            "row " + core::IntToBase(16, c.lead, 2) + " " + c.rowHeader + ", column " +
                core::LowDigitHeader(c.trail & 0x0F));
  EXPECT_EQ(Panel(4).find(" (marked: trail byte 5C is ASCII \\)") != std::string::npos, c.marked)
      << Panel(4);

  Key(Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), c.hex);
  Key(Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(Clipboard().rfind(c.hex + " "s + c.dec + " " + c.oct + " " + c.bin + " ", 0), 0u)
      << Clipboard();

  // Copy as: the code point, and the URL of the code page's two bytes.
  Key(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Clipboard(), "U+" + core::IntToBase(16, static_cast<int>(c.codePoint), 4));
  const std::string hex = c.hex;
  EXPECT_EQ(Caption(window().UrlCmd),
            "U&RL (code page bytes): %" + hex.substr(0, 2) + "%" + hex.substr(2));
  window().UrlCmd->Click();
  EXPECT_EQ(Clipboard(), "%" + hex.substr(0, 2) + "%" + hex.substr(2));
  EXPECT_FALSE(window().CCharacterCmd->Enabled());
  window().RawByteCmd->Click();
  EXPECT_EQ(Clipboard(), c.character);

  Key(Qt::Key_Backspace);
  EXPECT_FALSE(window().ShowsLeadChart());
  EXPECT_EQ(grid().RowCount(), 17);
  EXPECT_EQ(window().CurrentCode(), c.lead);
  EXPECT_EQ(Caption(window().HexCmd), "&H) " + core::IntToBase(16, c.lead, 2));
}

TEST_P(LeadChartPairs, GoToCodeOfThePairFromTheByteChart) {
  const PairCase& c = GetParam();
  StartAt(c.codePage, 0x41);
  GoTo("0x"s + c.hex);
  ASSERT_TRUE(window().ShowsLeadChart());
  EXPECT_EQ(window().CurrentPair().Value(), static_cast<unsigned>(c.lead * 256 + c.trail));
  EXPECT_EQ(Caption(window().HexCmd), "&H) "s + c.hex);
}

INSTANTIATE_TEST_SUITE_P(Pages, LeadChartPairs, testing::ValuesIn(kPairs),
                         [](const testing::TestParamInfo<PairCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(LeadChartTest, EscapeGoesBackAndEnterOnAnotherByteDoesNothing) {
  StartAt(932, 0x41);
  EXPECT_FALSE(window().LeadChartCmd->Enabled());
  Key(Qt::Key_Return);
  EXPECT_FALSE(window().ShowsLeadChart());
  EXPECT_EQ(window().CurrentCode(), 0x41);

  const core::Cell lead = core::CellOfCode(0x88, false);
  Select(lead.col, lead.row);
  Key(Qt::Key_Return);
  ASSERT_TRUE(window().ShowsLeadChart());
  Key(Qt::Key_Escape);
  EXPECT_FALSE(window().ShowsLeadChart());
  EXPECT_EQ(window().CurrentCode(), 0x88);
}

TEST_F(LeadChartTest, ADoubleClickOnALeadByteShowsItsCodes) {
  StartAt(932, 0x83);
  const core::Cell lead = core::CellOfCode(0x83, false);
  QTest::mouseDClick(&GridWidget(), Qt::LeftButton, Qt::NoModifier, CellCenter(lead.col, lead.row));
  ASSERT_TRUE(window().ShowsLeadChart());
  EXPECT_EQ(grid().Cells(0, 0), "83");
}

TEST_F(LeadChartTest, TheMenuItemGoesThereAndBack) {
  StartAt(932, 0x83);
  EXPECT_EQ(Caption(window().LeadChartCmd), "&Lead byte 83's codes");
  window().LeadChartCmd->Click();
  ASSERT_TRUE(window().ShowsLeadChart());
  EXPECT_EQ(Caption(window().LeadChartCmd), "Back to the byte chart (&L)");
  window().LeadChartCmd->Click();
  EXPECT_FALSE(window().ShowsLeadChart());
  EXPECT_EQ(window().CurrentCode(), 0x83);
}

// The arrows wrap around the lead byte's chart as around the byte chart,
// across the gap between the trail bytes 7F and 80.
TEST_F(LeadChartTest, ArrowsAndPageKeysMoveThroughThePairs) {
  StartAt(932, 0x83);
  Key(Qt::Key_Return);
  ASSERT_TRUE(window().ShowsLeadChart());
  EXPECT_EQ(window().CurrentPair().Value(), 0x8340u);  // the first trail byte
  const Cell endOf7 = CellOfTrail(0x7F);
  Select(endOf7.first, endOf7.second);
  Key(Qt::Key_Right);
  EXPECT_EQ(window().CurrentPair().Value(), 0x8380u);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  EXPECT_EQ(window().CurrentPair().Value(), 0x837Eu);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(window().CurrentPair().Value(), 0x83FEu);
  // 7F and FD-FF are no trail bytes: the cell is told so.
  EXPECT_EQ(Panel(4), " FE is no trail byte in code page 932");
  Key(Qt::Key_Right);
  EXPECT_EQ(window().CurrentPair().Value(), 0x83FFu);
  Key(Qt::Key_Right);
  EXPECT_EQ(window().CurrentPair().Value(), 0x8340u);  // wrapped to the first
}

TEST_F(LeadChartTest, GoToCodeOfACharacterFromSevenBitsAndFromAnotherLeadChart) {
  WriteSettings("[MainWindow]\n8bits=0\n");
  Start();
  GoTo("ア");
  ASSERT_TRUE(window().ShowsLeadChart());
  EXPECT_TRUE(window().EightBitsCmd->Checked());
  EXPECT_EQ(window().CurrentPair().Value(), 0x8341u);
  GoTo("\\x95\\x5c");
  ASSERT_TRUE(window().ShowsLeadChart());
  EXPECT_EQ(grid().Cells(0, 0), "95");
  EXPECT_EQ(window().CurrentPair().Value(), 0x955Cu);
  // A byte from a lead chart: back to the byte chart, at the byte.
  GoTo("0x1b");
  EXPECT_FALSE(window().ShowsLeadChart());
  EXPECT_EQ(window().CurrentCode(), 0x1B);
}

TEST_F(LeadChartTest, ThePairIsTheFirstReadingInGoToCode) {
  StartAt(932, 0x41);
  std::vector<std::string> lines;
  WithModal<QDialog>([&] { Key(Qt::Key_T, Qt::ControlModifier); },
                     [&](QDialog& box) {
                       box.findChild<QLineEdit*>("LookupText")->setText("8341h");
                       QListWidget& list = *box.findChild<QListWidget*>("LookupChoices");
                       for (int i = 0; i < list.count(); ++i)
                         lines.push_back(list.item(i)->text().toStdString());
                       box.reject();
                     });
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].rfind("8341 – ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(" – ア"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("(in lead byte 83's chart)"), std::string::npos) << lines[0];
}

// A view option or another code page goes back to the byte chart first.
TEST_F(LeadChartTest, AViewOptionOrCodePageGoesBackToTheByteChart) {
  StartAt(932, 0x83);
  Key(Qt::Key_Return);
  ASSERT_TRUE(window().ShowsLeadChart());
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_FALSE(window().ShowsLeadChart());
  EXPECT_TRUE(window().VerticalCmd->Checked());
  EXPECT_EQ(window().CurrentCode(), 0x83);

  Key(Qt::Key_Return);  // the vertical chart's lead byte
  ASSERT_TRUE(window().ShowsLeadChart());
  window().SetCodePageChoice(936);
  EXPECT_FALSE(window().ShowsLeadChart());
  EXPECT_EQ(window().CurrentCode(), 0x83);
  EXPECT_EQ(grid().Cells(0, 0), "");
}

// The window keeps its rules: as wide as the byte chart, as tall as its lines.
TEST_F(LeadChartTest, TheWindowFitsTheLeadChart) {
  StartAt(950, 0xA4);
  const int width = window().ClientWidth();
  const int height = window().ClientHeight();
  Key(Qt::Key_Return);
  ASSERT_TRUE(window().ShowsLeadChart());
  EXPECT_EQ(window().ClientWidth(), width);
  EXPECT_LT(window().ClientHeight(), height);  // 11 lines for 17
  const widgets::TRect last = grid().CellRect(16, grid().RowCount() - 1);
  EXPECT_LE(last.Bottom, window().ClientHeight() - window().StatusBar1->Height());
  Key(Qt::Key_Backspace);
  EXPECT_EQ(window().ClientHeight(), height);
}

}  // namespace
}  // namespace charthos_test
