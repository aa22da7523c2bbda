// The chart behind a lead byte: in a code page with lead bytes (932, 936,
// 949, 950) Enter, a double-click or the menu item on a lead byte's cell
// shows that lead byte's codes in the same grid, headers "*0"…"*F" across
// and the high digits of the trail bytes down, the lead byte in the corner.
// Each cell is one two-byte code, published as a byte is (numbers of the
// code widened to 16 bits, the character and its name). A trail byte that a
// program reading bytes as ASCII takes for punctuation is marked in its
// cell, told in the status bar and in the cell's name. Backspace, Escape or
// the menu item go back to the byte chart, the lead byte selected.

#include <algorithm>
#include <string>

#include "core/codeforms.h"
#include "core/unicodenames.h"
#include "platform/ansi.h"
#include "platform/codepages.h"
#include "ui/charthosmain.h"
#include "ui/menuitems.h"
#include "widgets/announce.h"

namespace ui {

using widgets::TMenuItem;

namespace {

// Columns of the lead byte's chart: the header column and 16 low digits.
constexpr int kLeadChartColCount = 17;

std::string Hex2(int value) { return core::IntToBase(16, value, 2); }

// A character as captions and panels (ANSI) can hold it: itself where the
// ANSI code page has it, else its code point ("U+AC00").
std::string AnsiCharacter(char32_t character) {
  const core::Utf8Text utf8 = core::AsUtf8Text(character);
  std::string ansi = platform::Utf8ToAnsi(utf8);
  if (platform::AnsiToUtf8(ansi).Units() == utf8.Units()) return ansi;
  return "U+" + core::IntToBase(16, static_cast<int>(character), 4);
}

// What a byte reader that knows only ASCII makes of a trail byte that it
// takes for punctuation: "trail byte 5C is ASCII \".
std::string TrailNote(std::uint8_t trail) {
  return "trail byte " + Hex2(trail) + " is ASCII " + std::string(1, static_cast<char>(trail));
}

bool IsMarkedTrail(const core::DoubleByteRules& rules, std::uint8_t trail) {
  return rules.trail[trail] && core::IsAsciiPunctuationTrail(trail);
}

// The character of a pair; none for a byte that is no trail byte.
char32_t PairCharacterOf(const core::DoubleByteRules& rules, core::DoubleByteCode code) {
  if (!rules.trail[code.trail] || !rules.pairCharacter) return core::kNoCharacter;
  return rules.pairCharacter(code.lead, code.trail);
}

// The forms of a pair as the byte chart's forms of a byte: the numbers, the
// character as `Str`, its Unicode name in quotes as `Exp`; no Japanese name
// and no caret form. `Tail` and `Mix` are assembled by the same rule.
core::CodeInfo PairInfo(core::DoubleByteCode code, char32_t character) {
  const core::DoubleByteNumbers numbers = core::NumbersOf(code);
  core::CodeInfo info;
  info.Hex = numbers.hex;
  info.Dec = numbers.dec;
  info.Oct = numbers.oct;
  info.Bin = numbers.bin;
  if (character != core::kNoCharacter) {
    info.Str = AnsiCharacter(character);
    const std::string name(core::UnicodeName(character));
    if (!name.empty()) {
      info.Exp = '"';
      info.Exp += platform::Utf8ToAnsi(core::Utf8Text(name));
      info.Exp += '"';
    }
  }
  info.Tail = info.Str;
  if (!info.Exp.empty()) {
    info.Tail += ' ';
    info.Tail += info.Exp;
  }
  for (const std::string* part : {&info.Hex, &info.Dec, &info.Oct, &info.Bin}) {
    info.Mix += *part;
    info.Mix += ' ';
  }
  info.Mix += info.Tail;
  return info;
}

}  // namespace

const core::DoubleByteRules& TCharthosMain::ChartRules() const {
  const int codePage = ChartCodePage();
  if (codePage != chartRulesCodePage_) {
    chartRules_ = platform::DoubleByteRulesOf(codePage);
    chartRulesCodePage_ = codePage;
  }
  return chartRules_;
}

void TCharthosMain::CreateLeadChartItem(TMenuItem& top) {
  LeadChartCmd = AddItem(top, "LeadChartCmd", "&Lead byte's codes");
  LeadChartCmd->SetEnabled(false);
}

// In the byte chart the item opens the selected lead byte's codes (disabled
// on any other byte); in a lead byte's chart it goes back.
void TCharthosMain::ShowLeadChartItem(int code) {
  if (ShowsLeadChart()) {
    LeadChartCmd->SetCaption("Back to the byte chart (&L)");
    LeadChartCmd->SetEnabled(true);
    return;
  }
  const bool lead = code >= 0 && code <= 0xFF && ChartRules().lead[static_cast<std::size_t>(code)];
  LeadChartCmd->SetCaption(lead ? "&Lead byte " + Hex2(code) + "'s codes" : "&Lead byte's codes");
  LeadChartCmd->SetEnabled(lead);
}

void TCharthosMain::LeadChartCmdClick(TMenuItem& /*Sender*/) {
  if (ShowsLeadChart()) {
    ShowByteChart();
    return;
  }
  const int code = CurrentCode();
  if (code >= 0 && code <= 0xFF) ShowLeadChart(static_cast<std::uint8_t>(code));
}

void TCharthosMain::ShowLeadChart(std::uint8_t lead, std::optional<std::uint8_t> trail) {
  const core::DoubleByteRules& rules = ChartRules();
  if (!rules.lead[lead]) return;
  std::vector<int> lines;
  for (int high = 0; high < 16; ++high) {
    for (int low = 0; low < 16; ++low) {
      if (rules.trail[static_cast<std::size_t>(high * 16 + low)]) {
        lines.push_back(high);
        break;
      }
    }
  }
  if (lines.empty()) return;
  if (!trail || !rules.trail[*trail]) {
    const auto first = std::find(rules.trail.begin(), rules.trail.end(), true);
    trail = static_cast<std::uint8_t>(first - rules.trail.begin());
  }
  const int col = 1 + (*trail & 0x0F);
  const int row =
      1 + static_cast<int>(std::find(lines.begin(), lines.end(), *trail >> 4) - lines.begin());
  const int rowCount = 1 + static_cast<int>(lines.size());

  const bool entering = leadByte_ != lead;
  leadByte_ = lead;
  leadCodePage_ = ChartCodePage();
  trailLines_ = lines;
  if (entering) {
    const std::string label = platform::CodePageLabel(leadCodePage_);
    widgets::Announce(*this, core::Utf8Text("Codes of lead byte " + Hex2(lead)));
    StringGrid1->SetAccessibleCellOrder(widgets::TStringGrid::TCellOrder::RowByRow);
    // Large enough for both charts until the current cell has moved, so
    // that no clamp moves it through another code on the way.
    StringGrid1->SetColCount(std::max(StringGrid1->ColCount(), kLeadChartColCount));
    StringGrid1->SetRowCount(std::max(StringGrid1->RowCount(), rowCount));
    StringGrid1->SetCells(0, 0, Hex2(lead));
    for (int c = 1; c < kLeadChartColCount; ++c)
      StringGrid1->SetCells(c, 0, core::LowDigitHeader(c - 1));
    for (int r = 1; r < rowCount; ++r) {
      StringGrid1->SetCells(0, r, core::HighDigitHeader(lines[static_cast<std::size_t>(r - 1)]));
      for (int c = 1; c < kLeadChartColCount; ++c) {
        const core::DoubleByteCode code = PairAt(c, r);
        // The pair's own bytes, drawn through the code page as the byte
        // cells are; a byte that is no trail byte or a pair without a
        // character leaves its cell empty.
        const bool drawn = PairCharacterOf(rules, code) != core::kNoCharacter;
        StringGrid1->SetCells(
            c, r,
            drawn ? std::string{static_cast<char>(code.lead), static_cast<char>(code.trail)} : "");
      }
    }
    StringGrid1->SetAccessibleName("Codes of lead byte " + Hex2(lead) + ", code page " + label);
  }
  StringGrid1->MoveTo(col, row);
  if (entering) {
    StringGrid1->SetColCount(kLeadChartColCount);
    StringGrid1->SetRowCount(rowCount);
    StringGrid1->RenewCells();
    AdjustLayout();
  }
  ShowPairInfo(CurrentPair());
}

void TCharthosMain::ShowByteChart() {
  if (!leadByte_) return;
  const int lead = *leadByte_;
  leadByte_.reset();
  trailLines_.clear();
  widgets::Announce(*this, core::Utf8Text("Byte chart"));
  StringGrid1->SetCells(0, 0, "");
  ShowCodePageInEffect();  // the chart's own accessible name
  BuildGrid(false, lead);
  GoToCode(lead);
}

core::DoubleByteCode TCharthosMain::PairAt(int ACol, int ARow) const {
  const std::size_t line = static_cast<std::size_t>(std::max(ARow - 1, 0));
  const int high = line < trailLines_.size() ? trailLines_[line] : 0;
  const int low = std::clamp(ACol - 1, 0, 15);
  return {leadByte_.value_or(0), static_cast<std::uint8_t>(high * 16 + low)};
}

void TCharthosMain::ShowPairInfo(core::DoubleByteCode code) {
  const core::DoubleByteRules& rules = ChartRules();
  const char32_t character = PairCharacterOf(rules, code);
  const core::CodeInfo info = PairInfo(code, character);
  std::string tail = info.Tail;
  const std::string label = platform::CodePageLabel(ChartCodePage());
  if (!rules.trail[code.trail]) {
    tail = Hex2(code.trail) + " is no trail byte in code page " + label;
  } else if (character == core::kNoCharacter) {
    tail = "no character in code page " + label;
  }
  // The legend of the cell's mark.
  if (IsMarkedTrail(rules, code.trail)) tail += " (marked: " + TrailNote(code.trail) + ")";
  PublishCodeInfo(info, tail);
  ShowPairLiterals(code, character);
  ShowLeadChartItem(0);
}

core::Utf8Text TCharthosMain::PairCellName(int ACol, int ARow) const {
  const std::string lead = Hex2(leadByte_.value_or(0));
  if (ACol == 0 && ARow > 0) {
    // Where each cell of the line says it lies: "row 83 4*".
    return platform::AnsiToUtf8(lead + " " + StringGrid1->Cells(0, ARow));
  }
  if (ACol == 0 || ARow == 0) return {};
  const core::DoubleByteRules& rules = ChartRules();
  const core::DoubleByteCode code = PairAt(ACol, ARow);
  const std::string label = platform::CodePageLabel(ChartCodePage());
  std::string name = core::NumbersOf(code).hex;
  if (!rules.trail[code.trail]) {
    name += ", " + Hex2(code.trail) + " is no trail byte in code page " + label;
    return core::Utf8Text(name);
  }
  const char32_t character = PairCharacterOf(rules, code);
  if (character == core::kNoCharacter) {
    name += ", no character in code page " + label;
  } else {
    name += ", ";
    core::AppendUtf8(name, character);
    const std::string unicodeName(core::UnicodeName(character));
    if (!unicodeName.empty()) name += ", " + unicodeName;
  }
  if (IsMarkedTrail(rules, code.trail)) name += ", " + TrailNote(code.trail);
  return core::Utf8Text(name);
}

// A small square in the cell's top right corner, in the text's colour.
void TCharthosMain::DrawTrailMark(int ACol, int ARow, const widgets::TRect& Rect) {
  if (!ShowsLeadChart() || ACol == 0 || ARow == 0) return;
  if (!IsMarkedTrail(ChartRules(), PairAt(ACol, ARow).trail)) return;
  widgets::TCanvas& canvas = StringGrid1->Canvas();
  const int size = std::max(3, (Rect.Bottom - Rect.Top) / 5);
  const platform::TColor brush = canvas.BrushColor();
  canvas.SetBrushColor(canvas.Font().Color());
  canvas.FillRect({Rect.Right - size - 1, Rect.Top + 1, Rect.Right - 1, Rect.Top + 1 + size});
  canvas.SetBrushColor(brush);
}

void TCharthosMain::GoToPair(core::DoubleByteCode code) {
  if (!ChartRules().lead[code.lead] || !ChartRules().trail[code.trail]) return;
  if (!ShowsLeadChart() && !EightBitsCmd->Checked()) EightBitsCmdClick(*EightBitsCmd);
  ShowLeadChart(code.lead, code.trail);
}

std::optional<core::PairReading> TCharthosMain::PairReadingOf(
    const core::Utf8Text& text, const core::ReadingContext& context) const {
  if (!ChartRules().HasLeadBytes()) return std::nullopt;
  return core::ReadPair(text, context, ChartRules());
}

// "8341 – hexadecimal – ア – KATAKANA LETTER A (in lead byte 83's chart)".
core::Utf8Text TCharthosMain::PairChoiceLine(const core::PairReading& reading) const {
  const core::Utf8Text dash(" \xE2\x80\x93 ");
  core::Utf8Text line(core::NumbersOf(reading.code).hex);
  line += dash + core::Utf8Text(core::NotationName(reading.notation));
  const char32_t character = PairCharacterOf(ChartRules(), reading.code);
  if (character != core::kNoCharacter) {
    line += dash + core::AsUtf8Text(character);
    const std::string name(core::UnicodeName(character));
    if (!name.empty()) line += dash + core::Utf8Text(name);
  }
  line += core::Utf8Text(" (in lead byte " + Hex2(reading.code.lead) + "'s chart)");
  return line;
}

}  // namespace ui
