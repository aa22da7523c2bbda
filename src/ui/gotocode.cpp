// "Go to code": a small box where the user types a code in any notation
// (^[, \e, %1B, &#27;, 0x1B, ESC, escape, ｱ …) and sees, live, every code the
// text reads as; the chosen one is selected in the chart. The box keeps its
// last text for the next opening in the same run; the settings file never
// hears of it.

#include <string>
#include <vector>

#include "core/chart.h"
#include "core/codeforms.h"
#include "core/explaintables.h"
#include "core/trim.h"
#include "platform/ansi.h"
#include "ui/charthosmain.h"
#include "ui/menuitems.h"

namespace ui {

using widgets::TMenuItem;

namespace {

// "…" in code page 932.
const std::string kGoToCaption = "&Go to code\x81\x63";
// The separator of a reading's parts: " – " in UTF-8.
const std::string kDash = " \xE2\x80\x93 ";

// What the chart shows for `code`: the mnemonic or character up to 0x7F,
// else the character of the chart's code page, if the code is one there.
std::string ShownAs(std::uint8_t code, const core::ByteCharacters& characters) {
  if (code < 0x80) return std::string(core::WithoutTrailingBlanks(core::ControlMnemonic(code)));
  std::string shown;
  if (const auto character = core::CharacterOfCode(characters, code)) {
    core::AppendUtf8(shown, *character);
  }
  return shown;
}

}  // namespace

void TCharthosMain::CreateGoToItem(TMenuItem& top) {
  N6 = AddItem(top, "N6", "-");
  GoToCmd = AddItem(top, "GoToCmd", kGoToCaption,
                    static_cast<widgets::TShortCut>(widgets::scCtrl | 'T'));
  LookupDialog1.Caption = "Go to code";
  LookupDialog1.TextLabel = "&Code or notation:";
  LookupDialog1.ChoicesLabel = "&Readings:";
}

// One line per reading: "1B – escape sequence – ESC – ESCAPE". A code
// beyond the 7-bit chart says what choosing it will do.
widgets::TLookupChoices TCharthosMain::LookupChoices(const std::string& text,
                                                     const core::ReadingContext& context) {
  widgets::TLookupChoices choices;
  for (const core::Reading& reading : core::ReadCode(text, context)) {
    std::string line = core::IntToBase(16, reading.code, 2);
    line += kDash + std::string(core::NotationName(reading.notation));
    const std::string shown = ShownAs(reading.code, context.characters);
    if (!shown.empty()) line += kDash + shown;
    if (reading.code < 0x80 && !context.englishNames[reading.code].empty())
      line += kDash + context.englishNames[reading.code];
    if (reading.code >= 0x80 && !EightBitsCmd->Checked())
      line += " (8 bits are off: choosing it turns them on)";
    choices.Items.push_back(line);
  }
  if (choices.Items.empty() && !text.empty()) choices.Message = "no code reads as " + text;
  return choices;
}

void TCharthosMain::GoToCmdClick(TMenuItem& /*Sender*/) {
  const core::ReadingContext context = core::MakeReadingContext(
      ChartCharacters(), [](std::string_view ansi) { return platform::AnsiToUtf8(ansi); });
  LookupDialog1.OnLookup = [this, context](const std::string& text) {
    return LookupChoices(text, context);
  };
  if (!LookupDialog1.Execute(this)) return;
  const std::vector<core::Reading> readings = core::ReadCode(LookupDialog1.Text(), context);
  const int chosen = LookupDialog1.ItemIndex();
  if (chosen < 0 || chosen >= static_cast<int>(readings.size())) return;
  GoToCode(readings[chosen].code);
}

// Two moves, as the wrap-around keys make them: across lines, then along.
void TCharthosMain::GoToCode(int Code) {
  if (Code >= 0x80 && !EightBitsCmd->Checked()) EightBitsCmdClick(*EightBitsCmd);
  const core::Cell cell = core::CellOfCode(Code, VerticalCmd->Checked());
  StringGrid1->SetCol(cell.col);
  StringGrid1->SetRow(cell.row);
}

}  // namespace ui
