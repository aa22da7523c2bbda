// Selection: publishing the selected code, and the keys and mouse presses
// that move the selection.

#include "core/codeforms.h"
#include "ui/charthosmain.h"

namespace ui {

using namespace widgets;

// In the lead chart the cell names a pair, so the pair's info is shown. Otherwise the cell's code
// is split into its low and high hex digits: code 0x4B (75) gives Low 11 and High 4.
void TCharthosMain::StringGrid1SelectCell(int ACol, int ARow, bool& /*CanSelect*/) {
  if (ShowsLeadChart()) {
    ShowPairInfo(PairAt(ACol, ARow));
    return;
  }
  const int code = CodeAt(ACol, ARow);
  ShowCodeInfo(code % 16, code / 16);
}

void TCharthosMain::ShowCodeInfo(int Low, int High) {
  // The two digits are joined back into the code (4 * 16 + 11 = 75), and that one code feeds the
  // captions, the literals and the lead-chart item.
  const core::CodeInfo info = core::MakeCodeInfo(High * 16 + Low);
  PublishCodeInfo(info, info.Tail);
  ShowLiterals(High * 16 + Low);
  ShowLeadChartItem(High * 16 + Low);
}

void TCharthosMain::PublishCodeInfo(const core::CodeInfo& info, const std::string& tail) {
  HexCmd->SetCaption("&H) " + info.Hex);
  DecCmd->SetCaption("&D) " + info.Dec);
  OctCmd->SetCaption("&O) " + info.Oct);
  BinCmd->SetCaption("&B) " + info.Bin);
  StrCmd->SetCaption("&S) " + info.Str);
  // The string, expression, Japanese and character forms can be empty, and their items are
  // disabled when they are. The enabled state of the hex, decimal, octal, binary and mix items is
  // not touched here.
  StrCmd->SetEnabled(!info.Str.empty());
  ExpCmd->SetCaption("&E) " + info.Exp);
  ExpCmd->SetEnabled(!info.Exp.empty());
  JpnCmd->SetCaption("&J) " + info.Jpn);
  JpnCmd->SetEnabled(!info.Jpn.empty());
  ChrCmd->SetCaption("&C) " + info.Chr);
  ChrCmd->SetEnabled(!info.Chr.empty());
  MixCmd->SetCaption("&M) " + info.Mix);
  SetStatusTexts(info.Hex, info.Dec, info.Oct, info.Bin, tail);
}

void TCharthosMain::SetStatusTexts(const std::string& Hex, const std::string& Dec,
                                   const std::string& Oct, const std::string& Bin,
                                   const std::string& Tail) {
  // Panels 0 to 4 take hex, decimal, octal, binary and the tail in that order, each padded with
  // one space on the side shown.
  StatusBar1->SetPanelText(0, " " + Hex);
  StatusBar1->SetPanelText(1, Dec + " ");
  StatusBar1->SetPanelText(2, " " + Oct);
  StatusBar1->SetPanelText(3, " " + Bin);
  StatusBar1->SetPanelText(4, " " + Tail);
}

// The arrow keys along the direction in which the codes run wrap around the
// whole chart, in two moves: across lines, then along the new line.
void TCharthosMain::StringGrid1KeyDown(Word& Key, TShiftState Shift) {
  TStringGrid& grid = *StringGrid1;
  // Only the modifier bits count, so any other flag set in Shift still leaves this true.
  const bool noModifier = (Shift & ssModifiers) == 0;
  const bool vertical = VerticalCmd->Checked();
  // The first movable row and column come after the fixed ones, so the edges are measured from
  // FixedRows() and FixedCols().
  const bool atFirstRow = grid.Row() <= grid.FixedRows();
  const bool atLastRow = grid.Row() >= grid.RowCount() - 1;
  const bool atFirstCol = grid.Col() <= grid.FixedCols();
  const bool atLastCol = grid.Col() >= grid.ColCount() - 1;

  // Example, horizontal layout: at the first column of row 3, Left goes to row 2, last column; at
  // the first row it wraps to the last row. Setting Key to 0 consumes the key, so the grid does
  // not move a second time.
  if (Key == VirtualKey::kLeft && !vertical && noModifier && atFirstCol) {
    Key = 0;
    grid.SetRow(atFirstRow ? grid.RowCount() - 1 : grid.Row() - 1);
    grid.SetCol(grid.ColCount() - 1);
  } else if (Key == VirtualKey::kRight && !vertical && noModifier && atLastCol) {
    Key = 0;
    grid.SetRow(atLastRow ? grid.FixedRows() : grid.Row() + 1);
    grid.SetCol(grid.FixedCols());
  } else if (Key == VirtualKey::kUp && vertical && noModifier && atFirstRow) {
    Key = 0;
    grid.SetCol(atFirstCol ? grid.ColCount() - 1 : grid.Col() - 1);
    grid.SetRow(grid.RowCount() - 1);
  } else if (Key == VirtualKey::kDown && vertical && noModifier && atLastRow) {
    Key = 0;
    grid.SetCol(atLastCol ? grid.FixedCols() : grid.Col() + 1);
    grid.SetRow(grid.FixedRows());
  } else if (Key == VirtualKey::kF10 && (Shift & ssModifiers) == ssShift) {
    Key = 0;
    PopupMenu1.PopupClearOf(grid.CurrentCellOnScreen());
  } else if (Key == VirtualKey::kReturn && noModifier && !ShowsLeadChart() &&
             LeadChartCmd->Enabled()) {
    Key = 0;  // a lead byte: its codes
    ShowLeadChart(static_cast<std::uint8_t>(CurrentCode()));
  } else if ((Key == VirtualKey::kBack || Key == VirtualKey::kEscape) && noModifier &&
             ShowsLeadChart()) {
    Key = 0;
    ShowByteChart();
  }
}

// The right button selects the cell under the mouse, column first, before
// the menu opens on its release.
// A double-click on a lead byte shows its codes.
void TCharthosMain::StringGrid1MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == TMouseButton::mbLeft && (Shift & ssDouble) != 0 && !ShowsLeadChart()) {
    int col = -1;
    int row = -1;
    StringGrid1->MouseToCell(X, Y, col, row);
    // The double-click opens a chart only on a cell that is already current, which the first click
    // made it, and never on row or column 0.
    if (col > 0 && row > 0 && col == StringGrid1->Col() && row == StringGrid1->Row() &&
        LeadChartCmd->Enabled()) {
      ShowLeadChart(static_cast<std::uint8_t>(CurrentCode()));
    }
    return;
  }
  if (Button != TMouseButton::mbRight) return;
  int col = -1;
  int row = -1;
  StringGrid1->MouseToCell(X, Y, col, row);
  // A right press on row or column 0 leaves the selection as it is.
  if (col > 0 && row > 0) {
    StringGrid1->SetCol(col);
    StringGrid1->SetRow(row);
  }
}

}  // namespace ui
