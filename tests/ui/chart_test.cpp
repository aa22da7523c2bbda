// The chart's contents in every combination of the view options, the moves
// a rebuild makes when the grid shrinks, and the window fitted to the font.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <string>
#include <vector>

#include "core/codeforms.h"
#include "main_window_fixture.h"
#include "support/pixels.h"
#include "support/resize_recorder.h"
#include "widgets/canvas.h"
#include "widgets/font.h"
#include "widgets/qt/painttarget_p.h"

namespace charthos_test {
namespace {

using namespace std::string_literals;
using testing_support::ResizeRecorder;

struct CellText {
  int col;
  int row;
  std::string text;
};

struct LayoutCase {
  const char* name;
  bool vertical;
  bool eightBits;
  bool rawCode;
  int colCount;
  int rowCount;
  std::vector<CellText> cells;
};

std::string Options(const LayoutCase& c) {
  return "[MainWindow]\nVertical="s + (c.vertical ? "1" : "0") +
         "\n8bits=" + (c.eightBits ? "1" : "0") + "\nRawCode=" + (c.rawCode ? "1" : "0") + "\n";
}

class ChartLayoutTest : public MainWindowTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ChartLayoutTest, ShapeHeadersAndCellsFollowTheOptions) {
  const LayoutCase& c = GetParam();
  WriteSettings(Options(c));
  Start();

  EXPECT_EQ(grid().ColCount(), c.colCount);
  EXPECT_EQ(grid().RowCount(), c.rowCount);
  EXPECT_EQ(grid().Cells(0, 0), "");
  // The low-digit axis runs along the header row horizontally and down the
  // header column vertically; the high-digit axis is the other one.
  const char* digits = "0123456789ABCDEF";
  const int highLines = c.eightBits ? 16 : 8;
  for (int d = 0; d < 16; ++d) {
    const std::string low = "*"s + digits[d];
    EXPECT_EQ(c.vertical ? grid().Cells(0, d + 1) : grid().Cells(d + 1, 0), low) << d;
  }
  for (int d = 0; d < highLines; ++d) {
    const std::string high = digits[d] + "*"s;
    EXPECT_EQ(c.vertical ? grid().Cells(d + 1, 0) : grid().Cells(0, d + 1), high) << d;
  }
  for (const CellText& cell : c.cells) {
    EXPECT_EQ(grid().Cells(cell.col, cell.row), cell.text) << cell.col << "," << cell.row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllOptionCombinations, ChartLayoutTest,
    ::testing::Values(
        LayoutCase{"Horizontal7Bit",
                   false,
                   false,
                   false,
                   17,
                   9,
                   {{1, 1, "NUL"},
                    {16, 2, "US "},
                    {1, 3, "SP "},
                    {2, 3, "!"},
                    {2, 5, "A"},
                    {16, 8, "DEL"},
                    {10, 1, "HT "},
                    {7, 3, "&"}}},
        LayoutCase{"Horizontal7BitRaw",
                   false,
                   false,
                   true,
                   17,
                   9,
                   {{1, 1, " \0 "s}, {11, 1, " \n "}, {1, 3, " "}, {16, 8, "\x7F"}, {2, 5, "A"}}},
        LayoutCase{"Horizontal8Bit",
                   false,
                   true,
                   false,
                   17,
                   17,
                   {{1, 9, " \x80 "}, {16, 16, " \xFF "}, {16, 8, "DEL"}, {1, 1, "NUL"}}},
        LayoutCase{"Horizontal8BitRaw",
                   false,
                   true,
                   true,
                   17,
                   17,
                   {{1, 9, " \x80 "}, {16, 16, " \xFF "}, {16, 8, "\x7F"}, {2, 2, " \x11 "}}},
        LayoutCase{"Vertical7Bit",
                   true,
                   false,
                   false,
                   9,
                   17,
                   {{3, 1, "SP "}, {5, 2, "A"}, {8, 16, "DEL"}, {1, 1, "NUL"}, {2, 16, "US "}}},
        LayoutCase{"Vertical7BitRaw",
                   true,
                   false,
                   true,
                   9,
                   17,
                   {{3, 1, " "}, {8, 16, "\x7F"}, {1, 10, " \t "}, {5, 2, "A"}}},
        LayoutCase{"Vertical8Bit",
                   true,
                   true,
                   false,
                   17,
                   17,
                   {{9, 1, " \x80 "}, {16, 16, " \xFF "}, {5, 2, "A"}, {8, 16, "DEL"}}},
        LayoutCase{"Vertical8BitRaw",
                   true,
                   true,
                   true,
                   17,
                   17,
                   {{9, 1, " \x80 "}, {1, 1, " \0 "s}, {3, 1, " "}, {8, 16, "\x7F"}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

using ChartRebuildTest = MainWindowTest;

// When 8 bits go off, a code of 0x80 and above has no cell: the current cell
// keeps its column and moves onto the last line, and that code is published.
TEST_F(ChartRebuildTest, TurningEightBitsOffMovesACellOffTheChartAndPublishesIt) {
  WriteSettings("[MainWindow]\n8bits=1\n");
  Start();
  Select(5, 12);  // code 0xB4
  RecordSelectCells();

  window().EightBitsCmd->Click();

  EXPECT_EQ(selectCells, (std::vector<Cell>{{5, 8}}));
  EXPECT_EQ(grid().Col(), 5);
  EXPECT_EQ(grid().Row(), 8);
  EXPECT_EQ(window().HexCmd->Caption(), "&H) 74");
  EXPECT_EQ(Panel(0), " 74");
}

// A toggle keeps the selected code selected, highlighted at its place in the
// new layout, in one move (one select-cell event, none when the place stays).
struct KeptCodeCase {
  const char* name;
  const char* settings;
  Cell from;
  widgets::TMenuItem* ui::TCharthosMain::*toggle;
  Cell to;
  std::vector<Cell> selectCells;
  const char* hex;
};

class KeptCodeTest : public ChartRebuildTest, public testing::WithParamInterface<KeptCodeCase> {};

TEST_P(KeptCodeTest, TheSelectedCodeStaysSelectedAtItsNewPlace) {
  const KeptCodeCase& c = GetParam();
  WriteSettings(c.settings);
  Start();
  Select(c.from.first, c.from.second);
  RecordSelectCells();

  (window().*c.toggle)->Click();

  EXPECT_EQ(selectCells, c.selectCells);
  EXPECT_EQ(grid().Col(), c.to.first);
  EXPECT_EQ(grid().Row(), c.to.second);
  EXPECT_EQ(window().HexCmd->Caption(), std::string("&H) ") + c.hex);
  EXPECT_EQ(Panel(0), std::string(" ") + c.hex);
  EXPECT_EQ(window().CurrentCode(), std::stoi(c.hex, nullptr, 16));
}

INSTANTIATE_TEST_SUITE_P(
    Toggles, KeptCodeTest,
    ::testing::Values(
        // 0x2B: column 12 of line 2 across, line 3 of column 3 down; the
        // vertical 7-bit grid has 9 columns only.
        KeptCodeCase{
            "VerticalOn", "", {12, 3}, &ui::TCharthosMain::VerticalCmd, {3, 12}, {{3, 12}}, "2B"},
        KeptCodeCase{"VerticalOff",
                     "[MainWindow]\nVertical=1\n",
                     {3, 12},
                     &ui::TCharthosMain::VerticalCmd,
                     {12, 3},
                     {{12, 3}},
                     "2B"},
        KeptCodeCase{"VerticalOn8Bit",
                     "[MainWindow]\n8bits=1\n",
                     {16, 16},
                     &ui::TCharthosMain::VerticalCmd,
                     {16, 16},
                     {},
                     "FF"},
        KeptCodeCase{"VerticalOff8Bit",
                     "[MainWindow]\n8bits=1\nVertical=1\n",
                     {13, 2},
                     &ui::TCharthosMain::VerticalCmd,
                     {2, 13},
                     {{2, 13}},
                     "C1"},
        KeptCodeCase{"EightBitsOn", "", {5, 3}, &ui::TCharthosMain::EightBitsCmd, {5, 3}, {}, "24"},
        KeptCodeCase{"EightBitsOffBelow80",
                     "[MainWindow]\n8bits=1\n",
                     {5, 3},
                     &ui::TCharthosMain::EightBitsCmd,
                     {5, 3},
                     {},
                     "24"},
        KeptCodeCase{"RawCode", "", {1, 2}, &ui::TCharthosMain::RawCodeCmd, {1, 2}, {}, "10"}),
    [](const testing::TestParamInfo<KeptCodeCase>& info) { return std::string(info.param.name); });

TEST_F(ChartRebuildTest, EightBitsOffAndOnAgainRestoresTheSameTexts) {
  WriteSettings("[MainWindow]\n8bits=1\nRawCode=1\n");
  Start();
  std::vector<std::string> before;
  for (int row = 9; row <= 16; ++row) before.push_back(grid().Cells(3, row));

  window().EightBitsCmd->Click();
  window().EightBitsCmd->Click();

  for (int row = 9; row <= 16; ++row) EXPECT_EQ(grid().Cells(3, row), before[row - 9]);
}

// The window shows every cell exactly: the client area is the cells with
// their grid lines, the grid's frame and the status bar.
TEST_F(ChartRebuildTest, WindowIsFittedToTheFontAndTheCounts) {
  Start();
  const int w = grid().DefaultColWidth();
  const int h = grid().DefaultRowHeight();
  const int frame = 2 * grid().FrameWidth();
  const int bar = window().StatusBar1->Height();

  // The default face resolves to the installed metric-compatible Japanese
  // font: 13-pixel lines and 33 pixels for "WWW" at 12 pixels.
  EXPECT_EQ(h, 13 + 4);
  EXPECT_EQ(w, 33 + 4);
  EXPECT_EQ(bar, 13 + 8);
  EXPECT_EQ(window().ClientWidth(), 17 * (w + 1) + frame);
  EXPECT_EQ(window().ClientHeight(), 9 * (h + 1) + frame + bar);
  EXPECT_EQ(GridWidget().contentsRect().width(), 17 * (w + 1));
  EXPECT_EQ(GridWidget().contentsRect().height(), 9 * (h + 1));

  const int width = window().ClientWidth();
  const int height = window().ClientHeight();
  window().EightBitsCmd->Click();
  EXPECT_EQ(window().ClientWidth(), width);
  EXPECT_EQ(window().ClientHeight(), height + 8 * (h + 1));

  window().RawCodeCmd->Click();
  EXPECT_EQ(window().ClientWidth(), width);
  EXPECT_EQ(window().ClientHeight(), height + 8 * (h + 1));

  window().EightBitsCmd->Click();
  window().VerticalCmd->Click();
  // Nine columns are narrower than the longest description: the window is
  // as wide as that needs.
  EXPECT_GT(window().DescriptionsWidth(), 9 * (w + 1) + frame);
  EXPECT_EQ(window().ClientWidth(), window().DescriptionsWidth());
  EXPECT_EQ(window().ClientHeight(), 17 * (h + 1) + frame + bar);
  window().EightBitsCmd->Click();
  EXPECT_EQ(window().ClientWidth(), 9 * (w + 1) + frame + 8 * (w + 1));
}

// Every code's description shows whole in the status bar's last panel, in
// every layout and with the user's own (longer) names: the window grows
// beside the grid, whose cells keep their size.
TEST_F(ChartRebuildTest, EveryDescriptionFitsItsPanelInEveryLayout) {
  const std::string bell = "BELL, the terminal's audible or visible alert signal";
  std::string lines;
  for (int i = 0; i < 128; ++i) {
    lines += i == 0x07 ? bell : std::string("x");
    lines += "\r\n";
  }
  testing_support::WriteBytes(FilePath("ExplainE.txt"), lines);
  Start();
  const int cellWidth = grid().DefaultColWidth();
  for (const char* keys : {"", "V", "I", "V"}) {
    if (*keys != '\0') Key(*keys == 'V' ? Qt::Key_V : Qt::Key_I, Qt::ControlModifier);
    const widgets::TFont& font = window().StatusBar1->Font();
    const int panel = window().ClientWidth() - window().StatusBar1->PanelRightEdge(3);
    for (int code : {0x07, 0x1B, 0x10}) {
      std::string shown(1, ' ');
      shown += core::MakeCodeInfo(code).Tail;
      EXPECT_GE(panel, widgets::TextWidth(font, shown) + 4) << keys << " code " << code;
    }
    EXPECT_EQ(grid().DefaultColWidth(), cellWidth);
    EXPECT_GE(window().ClientWidth(),
              (cellWidth + grid().GridLineWidth()) * grid().ColCount() + 2 * grid().FrameWidth());
  }
}

TEST_F(ChartRebuildTest, AStoredFontHeightSizesTheCellsAndTheStatusBar) {
  WriteSettings("[Font]\nHeight=-24\n");
  Start();
  const int h = grid().DefaultRowHeight();
  EXPECT_EQ(h, widgets::TextHeight(window().Font(), "gW") + 4);
  EXPECT_GT(h, 13 + 4);
  EXPECT_EQ(window().StatusBar1->Height(), h - 4 + 8);
}

// A chart that would make the window larger than its screen (the offscreen
// screen of this test is 1280 x 1024) is drawn smaller there: the window fits
// the work area, every cell lies whole inside the grid's client area, and the
// chosen font stays the one the settings hold.
struct TooLargeCase {
  const char* name;
  const char* settings;
  int storedHeight;
};

class WindowLargerThanTheScreenTest : public MainWindowTest,
                                      public ::testing::WithParamInterface<TooLargeCase> {};

TEST_P(WindowLargerThanTheScreenTest, FitsTheWorkAreaWithEveryCellVisible) {
  WriteSettings(GetParam().settings);
  Start();
  QCoreApplication::processEvents();
  const QSize area = QGuiApplication::primaryScreen()->availableSize();
  const widgets::ScreenSize room = window().LargestClientSize();
  EXPECT_LE(room.width, area.width());
  EXPECT_LE(room.height, area.height());
  EXPECT_LE(window().ClientWidth(), room.width);
  EXPECT_LE(window().ClientHeight(), room.height);
  EXPECT_EQ(WindowWidget().size(), QSize(window().ClientWidth(), window().ClientHeight()));
  // Drawn as large as fits, not at the smallest size.
  EXPECT_GT(std::max(static_cast<double>(window().ClientWidth()) / room.width,
                     static_cast<double>(window().ClientHeight()) / room.height),
            0.8);

  const QRect client = GridWidget().contentsRect();
  EXPECT_LE(GridWidget().geometry().bottom(),
            window().ClientHeight() - window().StatusBar1->Height());
  for (int row = 0; row < grid().RowCount(); ++row) {
    for (int col = 0; col < grid().ColCount(); ++col) {
      const widgets::TRect rect = grid().CellRect(col, row);
      EXPECT_TRUE(rect.Width() > 0 && rect.Height() > 0 && rect.Left >= 0 && rect.Top >= 0 &&
                  rect.Right <= client.width() && rect.Bottom <= client.height())
          << "cell " << col << "," << row;
    }
  }
  // Drawn smaller than the chosen font, but not below the smallest height.
  EXPECT_LT(grid().DefaultRowHeight(), widgets::TextHeight(window().Font(), "gW") + 4);
  EXPECT_GE(grid().DefaultRowHeight(), 6 + 4);
  EXPECT_EQ(window().Font().Height(), GetParam().storedHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, WindowLargerThanTheScreenTest,
    ::testing::Values(
        TooLargeCase{"LargeFontEightBits", "[MainWindow]\n8bits=1\n[Font]\nHeight=-60\n", -60},
        TooLargeCase{"LargeFontVertical", "[MainWindow]\nVertical=1\n[Font]\nHeight=-72\n", -72},
        TooLargeCase{"LargestHeight", "[MainWindow]\n8bits=1\n[Font]\nHeight=2147483647\n",
                     2147483647}),
    [](const ::testing::TestParamInfo<TooLargeCase>& info) { return info.param.name; });

// `text` drawn in `font` by the component layer, black on white, its line's
// top at the top of a picture of `size`.
QImage DrawnAtTop(const std::string& text, const widgets::TFont& font, const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  widgets::detail::PaintTarget target(painter);
  widgets::TCanvas canvas(target);
  widgets::TFont black = font;
  black.SetColor(platform::clBlack);
  canvas.SetFont(black);
  canvas.DrawTextIn(text, widgets::TRect{0, 0, size.width(), size.height()},
                    widgets::TextAlign::kLeft);
  return image;
}

// What the user sees in a cell: its text alone (the grid's left-aligned
// default text covered), centred across the cell, the top of its line 2
// pixels below the cell's top.
TEST_F(ChartRebuildTest, CellTextIsCentredTwoPixelsBelowTheCellTop) {
  Start();
  const QImage shown = GridWidget().grab().toImage();
  const int frame = grid().FrameWidth();

  for (Cell at : {Cell{2, 1}, Cell{2, 3}, Cell{16, 8}}) {  // "SOH", "!", "DEL"
    const std::string text = grid().Cells(at.first, at.second);
    const widgets::TRect rect = grid().CellRect(at.first, at.second);
    const QImage cell =
        shown.copy(rect.Left + frame, rect.Top + frame, rect.Width(), rect.Height());
    const QRect ink = testing_support::InkBounds(cell, cell.rect(), cell.pixelColor(0, 0));
    ASSERT_FALSE(ink.isEmpty()) << "the cell shows no text";

    const int spaceLeft = ink.left();
    const int spaceRight = cell.width() - 1 - ink.right();
    EXPECT_NEAR(spaceLeft, spaceRight, 2) << text << ": centred";
    const QImage atTop = DrawnAtTop(text, window().Font(), cell.size());
    EXPECT_EQ(ink.top(), testing_support::InkBounds(atTop, atTop.rect(), Qt::white).top() + 2)
        << text << ": the line's top 2 pixels below the cell's";
  }
}

// Each layout change resizes the shown window once, straight to its new
// size: horizontal to vertical changes both width and height, and the window
// never shows the new width with the old height.
TEST_F(ChartRebuildTest, ALayoutChangeResizesTheWindowOnceToItsNewSize) {
  Start();
  ResizeRecorder resizes(WindowWidget());
  const struct {
    const char* what;
    Qt::Key key;
  } changes[] = {{"vertical on", Qt::Key_V},
                 {"8 bits on", Qt::Key_I},
                 {"8 bits off", Qt::Key_I},
                 {"vertical off", Qt::Key_V}};
  for (const auto& change : changes) {
    const std::string before =
        std::to_string(window().ClientWidth()) + "x" + std::to_string(window().ClientHeight());
    resizes.sizes.clear();
    Key(change.key, Qt::ControlModifier);
    QApplication::processEvents();
    const std::string after =
        std::to_string(window().ClientWidth()) + "x" + std::to_string(window().ClientHeight());
    EXPECT_NE(after, before) << change.what;
    EXPECT_EQ(resizes.sizes, std::vector<std::string>{after}) << change.what;
    EXPECT_EQ(WindowWidget().size(), QSize(window().ClientWidth(), window().ClientHeight()))
        << change.what;
  }
}

// Every rebuild reads the name files again, and what the window shows,
// copies and reads of the current code uses the new names at once.
struct RebuildCase {
  const char* name;
  Qt::Key key;
};

class EditedNamesTest : public MainWindowTest, public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(EditedNamesTest, EveryRebuildPublishesTheCurrentCodeWithTheNewNames) {
  Start();
  Select(2, 5);
  ASSERT_EQ(window().ExpCmd->Caption(), "&E) \"LATIN CAPITAL LETTER A\"");
  std::string lines;
  for (int i = 0; i < 128; ++i) lines += (i == 0x41 ? "Letter A" : "x") + "\r\n"s;
  testing_support::WriteBytes(FilePath("ExplainE.txt"), lines);

  Key(GetParam().key, Qt::ControlModifier);
  Key(GetParam().key, Qt::ControlModifier);  // back to the layout it started in

  EXPECT_EQ(window().ExpCmd->Caption(), "&E) \"Letter A\"");
  EXPECT_NE(window().MixCmd->Caption().find("\"Letter A\""), std::string::npos);
  EXPECT_NE(Panel(4).find(" \"Letter A\""), std::string::npos) << Panel(4);
  EXPECT_EQ(window().CellName(grid().Col(), grid().Row()).Units(), "41, A, Letter A");
  Key(Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "\"Letter A\"");
}

INSTANTIATE_TEST_SUITE_P(Toggles, EditedNamesTest,
                         ::testing::Values(RebuildCase{"Vertical", Qt::Key_V},
                                           RebuildCase{"EightBits", Qt::Key_I},
                                           RebuildCase{"RawCode", Qt::Key_A}),
                         [](const ::testing::TestParamInfo<RebuildCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace charthos_test
