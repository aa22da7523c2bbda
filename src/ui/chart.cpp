// The chart: its contents for the view options, the cell drawing and the
// fitting of the window to the font.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/chart.h"
#include "core/codeforms.h"
#include "explain/explainfile.h"
#include "ui/charthosmain.h"
#include "widgets/font.h"

namespace ui {

int TCharthosMain::CodeAt(int ACol, int ARow) const {
  return core::CodeAt(ACol, ARow, VerticalCmd->Checked());
}

void TCharthosMain::LoadExplainTables() { explain::LoadExplainTables(); }

void TCharthosMain::GenerateExplainFiles() { explain::GenerateExplainFiles(); }

void TCharthosMain::BuildGrid(bool firstShow, int keptCode) {
  const bool vertical = VerticalCmd->Checked();
  const core::Chart chart(vertical, EightBitsCmd->Checked(), RawCodeCmd->Checked());

  LoadExplainTables();

  StringGrid1->SetAccessibleCellOrder(vertical ? widgets::TStringGrid::TCellOrder::ColumnByColumn
                                               : widgets::TStringGrid::TCellOrder::RowByRow);
  // The kept code keeps its highlight at its place in the new layout, in one
  // move: the grid grows to hold both layouts first, so that no clamp moves
  // the current cell through another code on the way.
  if (keptCode >= 0 && keptCode < 16 * core::LineCount(EightBitsCmd->Checked())) {
    StringGrid1->SetColCount(std::max(StringGrid1->ColCount(), chart.ColCount()));
    StringGrid1->SetRowCount(std::max(StringGrid1->RowCount(), chart.RowCount()));
    const core::Cell cell = core::CellOfCode(keptCode, vertical);
    StringGrid1->MoveTo(cell.col, cell.row);
  }

  // The low-digit axis gets its 17 first, so that a clamp of the current
  // cell happens on the high-digit axis and publishes the right code.
  if (vertical) {
    StringGrid1->SetRowCount(chart.RowCount());
    StringGrid1->SetColCount(chart.ColCount());
  } else {
    StringGrid1->SetColCount(chart.ColCount());
    StringGrid1->SetRowCount(chart.RowCount());
  }
  for (int row = 0; row < chart.RowCount(); ++row) {
    for (int col = 0; col < chart.ColCount(); ++col) {
      StringGrid1->SetCells(col, row, chart.Text(col, row));
    }
  }

  StringGrid1->RenewCells();  // the option changed texts or names without a change of shape

  if (!firstShow) {
    // The names were read afresh: the menu, the panels and the copies tell
    // the current code with the names the grid's cells are now read with.
    const int code = CurrentCode();
    ShowCodeInfo(code % 16, code / 16);
  } else {
    ShowCodeInfo(0, 0);
    try {
      ApplyStoredWindowSettings();
    } catch (...) {
      // A malformed colour stops the settings where it stands; the window is
      // still fitted to the font it has before the error is shown.
      AdjustLayout();
      throw;
    }
    ShowCodePageInEffect();  // the font's code page is known from here
  }
  AdjustLayout();
}

namespace {

// The smallest character height a chart is drawn with to fit a small screen.
constexpr int kSmallestFittedHeight = 6;

// `height` (a font height, its sign kept) at `size` pixels.
int HeightOfSize(int height, int size) { return height < 0 ? -size : size; }

}  // namespace

void TCharthosMain::AdjustLayout() {
  if (!barFontHeight_) barFontHeight_ = StatusBar1->Font().Height();
  const widgets::ScreenSize room = LargestClientSize();
  chartFontHeight_ = Font().Height();
  LayOut(room);
  if (FitsIn(room)) return;
  // Too large for this screen: the chart is drawn smaller here, as large as
  // still fits; the chosen font stays as it is, for the settings and for a
  // larger screen. A first guess in proportion, then a pixel at a time.
  const long long chosen = std::llabs(static_cast<long long>(Font().Height()));
  if (chosen <= kSmallestFittedHeight) return;
  const double scale = std::min(static_cast<double>(room.width) / std::max(ClientWidth(), 1),
                                static_cast<double>(room.height) / std::max(ClientHeight(), 1));
  long long size =
      std::min({chosen - 1, static_cast<long long>(chosen * std::max(scale, 0.0)),
                static_cast<long long>(room.height / std::max(StringGrid1->RowCount(), 1))});
  for (size = std::max<long long>(size, kSmallestFittedHeight);; --size) {
    chartFontHeight_ = HeightOfSize(Font().Height(), static_cast<int>(size));
    LayOut(room);
    if (size <= kSmallestFittedHeight || FitsIn(room)) break;
  }
}

bool TCharthosMain::FitsIn(const widgets::ScreenSize& room) const {
  return ClientWidth() <= room.width && ClientHeight() <= room.height;
}

void TCharthosMain::LayOut(const widgets::ScreenSize& room) {
  // The status bar takes every attribute of the window font but its height,
  // which stays the one it had at the first layout; no taller than the
  // chart's when the chart is drawn smaller to fit the screen.
  widgets::TFont barFont = Font();
  int barHeight = *barFontHeight_;
  if (chartFontHeight_ != Font().Height() &&
      std::llabs(static_cast<long long>(barHeight)) > std::abs(chartFontHeight_)) {
    barHeight = HeightOfSize(barHeight, std::abs(chartFontHeight_));
  }
  barFont.SetHeight(barHeight);
  StatusBar1->SetFont(barFont);
  widgets::TFont chartFont = Font();
  chartFont.SetHeight(chartFontHeight_);

  StatusBar1->SetHeight(widgets::TextHeight(StatusBar1->Font(), "gW") + 8);
  StatusBar1->SetPanelWidth(0, widgets::TextWidth(StatusBar1->Font(), " WWW "));
  StatusBar1->SetPanelWidth(1, widgets::TextWidth(StatusBar1->Font(), " WWWW "));
  StatusBar1->SetPanelWidth(2, widgets::TextWidth(StatusBar1->Font(), " WWWW "));
  StatusBar1->SetPanelWidth(3, widgets::TextWidth(StatusBar1->Font(), " WWWWWWWW "));

  StringGrid1->SetLeftCol(1);
  StringGrid1->SetTopRow(1);
  StringGrid1->SetDefaultRowHeight(widgets::TextHeight(chartFont, "gW") + 4);
  StringGrid1->SetDefaultColWidth(widgets::TextWidth(chartFont, "WWW") + 4);

  const int frame = 2 * StringGrid1->FrameWidth();
  const int line = StringGrid1->GridLineWidth();
  const int gridWidth = (StringGrid1->DefaultColWidth() + line) * StringGrid1->ColCount() + frame;
  // Never narrower than the status bar needs to show every description
  // whole, as far as the screen allows: the grid keeps its size, the window
  // grows beside it.
  SetClientWidth(std::max(gridWidth, std::min(DescriptionsWidth(), room.width)));
  SetClientHeight((StringGrid1->DefaultRowHeight() + line) * StringGrid1->RowCount() + frame +
                  StatusBar1->Height());
}

// The panels' bevels and the text's indent inside the description's panel.
constexpr int kDescriptionPanelMargin = 10;

int TCharthosMain::DescriptionsWidth() const {
  const widgets::TFont& font = StatusBar1->Font();
  int widest = 0;
  for (int code = 0; code < 0x80; ++code) {  // beyond, the panel holds a blank
    std::string shown(1, ' ');               // as ShowCodeInfo puts it in the panel
    shown += core::MakeCodeInfo(code).Tail;
    widest = std::max(widest, widgets::TextWidth(font, shown));
  }
  int panels = 0;
  for (int i = 0; i + 1 < StatusBar1->PanelCount(); ++i) panels = StatusBar1->PanelRightEdge(i);
  return panels + widest + kDescriptionPanelMargin;
}

// Covers the grid's default left-aligned text and draws the cell's text
// centred, its line's top 2 pixels below the cell's top.
void TCharthosMain::StringGrid1DrawCell(int ACol, int ARow, const widgets::TRect& Rect,
                                        widgets::TGridDrawState /*State*/) {
  widgets::TCanvas& canvas = StringGrid1->Canvas();
  canvas.FillRect(Rect);
  DrawTrailMark(ACol, ARow, Rect);
  widgets::TFont font = canvas.Font();  // its colour set for the cell's state
  font.SetHeight(chartFontHeight_);
  canvas.SetFont(font);
  canvas.SetCodePage(ChartCodePage());
  widgets::TRect textRect = Rect;
  textRect.Top += 2;
  canvas.DrawTextIn(StringGrid1->Cells(ACol, ARow), textRect, widgets::TextAlign::kCenter);
}

}  // namespace ui
