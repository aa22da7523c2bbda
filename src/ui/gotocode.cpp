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
#include "core/nocode.h"
#include "core/shown.h"
#include "core/trim.h"
#include "platform/ansi.h"
#include "platform/charsets.h"
#include "ui/charthosmain.h"
#include "ui/menuitems.h"

namespace ui {

using widgets::TMenuItem;

namespace {

// "…" in code page 932.
const std::string kGoToCaption = "&Go to code\x81\x63";
// The separator of a reading's parts.
const core::Utf8Text kDash(" – ");

// What the chart shows for `code`: the mnemonic or character up to 0x7F,
// else the character of the chart's code page, if the code is one there.
core::Utf8Text ShownAs(std::uint8_t code, const core::ByteCharacters& characters) {
  // The mnemonics are ASCII, the same in UTF-8.
  if (code < 0x80) return core::Utf8Text(core::WithoutTrailingBlanks(core::ControlMnemonic(code)));
  const auto character = core::CharacterOfCode(characters, code);
  return character ? core::AsUtf8Text(*character) : core::Utf8Text();
}

// What the box shows for the empty text: one code (ESC) in a few notations,
// each with the name of the notation the reader finds in it.
void ExampleNotations(const core::ReadingContext& context, widgets::TLookupChoices& choices) {
  constexpr int kExampleCode = 0x1B;
  const char* const examples[] = {"1B", "0x1b", "^[", "\\e", "ESC", "27"};
  core::Utf8Text lines("Type a code in any notation, for example ESC as:");
  core::Utf8Text spoken("Type a code in any notation, for example ESC as");
  bool first = true;
  for (const char* example : examples) {
    for (const core::Reading& reading : core::ReadCode(core::Utf8Text(example), context)) {
      if (reading.code != kExampleCode) continue;
      lines += core::Utf8Text("\n") + core::Utf8Text(example) + kDash +
               core::Utf8Text(core::NotationName(reading.notation));
      spoken += core::Utf8Text(first ? " " : ", ") + core::Utf8Text(example);
      first = false;
      break;
    }
  }
  choices.Message = lines;
  choices.Summary = spoken;
}

}  // namespace

void TCharthosMain::CreateGoToItem(TMenuItem& top) {
  N6 = AddItem(top, "N6", "-");
  GoToCmd =
      AddItem(top, "GoToCmd", kGoToCaption, static_cast<widgets::TShortCut>(widgets::scCtrl | 'T'));
  LookupDialog1.Caption = core::Utf8Text("Go to code");
  LookupDialog1.TextLabel = core::Utf8Text("&Code or notation:");
  LookupDialog1.ChoicesLabel = core::Utf8Text("&Readings:");
  LookupDialog1.NothingToTake = core::Utf8Text("Nothing to go to");
}

// One line per reading: "1B – escape sequence – ESC – ESCAPE". A code
// beyond the 7-bit chart says what choosing it will do.
widgets::TLookupChoices TCharthosMain::LookupChoices(const core::Utf8Text& text,
                                                     const core::ReadingContext& context) {
  widgets::TLookupChoices choices;
  // A double-byte code first: its cell in its lead byte's chart.
  if (const auto pair = PairReadingOf(text, context))
    choices.Items.push_back(PairChoiceLine(*pair));
  for (const core::Reading& reading : core::ReadCode(text, context)) {
    // The code's digits and the notation's name are ASCII; the names are UTF-8.
    core::Utf8Text line(core::IntToBase(16, reading.code, 2));
    line += kDash + core::Utf8Text(core::NotationName(reading.notation));
    const core::Utf8Text shown = ShownAs(reading.code, context.characters);
    if (!shown.empty()) line += kDash + shown;
    // A name from the user's file is shown, never obeyed (a bidirectional
    // control in it would reorder the line).
    if (reading.code < 0x80 && !context.englishNames[reading.code].empty())
      line += kDash + core::Utf8Text(core::Shown(context.englishNames[reading.code]));
    if (reading.code >= 0x80 && !EightBitsCmd->Checked())
      line += core::Utf8Text(" (8 bits are off: choosing it turns them on)");
    choices.Items.push_back(line);
  }
  // A character the code page in effect lacks: where it is instead.
  if (choices.Items.empty() && CodePageOffers(text, context, choices)) return choices;
  // Several codes: each of them, and the whole sequence's forms.
  if (choices.Items.empty() && SequenceChoices(text, context, choices)) return choices;
  if (!choices.Items.empty()) {
    const std::size_t count = choices.Items.size();
    choices.Summary = core::Utf8Text(std::to_string(count)) +
                      core::Utf8Text(count == 1 ? " reading: " : " readings, first: ") +
                      choices.Items.front();
  } else if (!text.empty()) {
    // What the terminal's lookup says of the same text, escaped as it does.
    choices.Message = core::Utf8Text(NoCodeMessage(text, context));
  } else {
    ExampleNotations(context, choices);
  }
  return choices;
}

void TCharthosMain::GoToCmdClick(TMenuItem& /*Sender*/) {
  const core::ReadingContext context = core::MakeReadingContext(
      ChartCharacters(), [](std::string_view ansi) { return platform::AnsiToUtf8(ansi); });
  LookupDialog1.OnLookup = [this, context](const core::Utf8Text& text) {
    return LookupChoices(text, context);
  };
  // Only a sequence's forms are done in the box.
  LookupDialog1.OnAct = [this, context](const core::Utf8Text& text, int index) {
    TakeSequenceChoice(text, context, static_cast<std::size_t>(index));
  };
  if (!LookupDialog1.Execute(this)) return;
  const std::vector<core::Reading> readings = core::ReadCode(LookupDialog1.Text(), context);
  int chosen = LookupDialog1.ItemIndex();
  if (chosen < 0) return;
  if (const auto pair = PairReadingOf(LookupDialog1.Text(), context)) {
    if (chosen == 0) {
      GoToPair(pair->code);
      return;
    }
    --chosen;  // the byte readings after it
  }
  if (chosen < static_cast<int>(readings.size())) {
    GoToCode(readings[chosen].code);
    return;
  }
  // An offer of another code page that has the character.
  const std::vector<CodePageOffer> offers = CodePageOfferList(LookupDialog1.Text(), context);
  const auto offer = static_cast<std::size_t>(chosen) - readings.size();
  if (offer >= offers.size()) {
    TakeSequenceChoice(LookupDialog1.Text(), context, offer - offers.size());
    return;
  }
  SetCodePageChoice(offers[offer].codePage);
  GoToCode(offers[offer].code);
}

// One move, straight to the code: the chart (and a screen reader) never
// passes through a cell on the way.
void TCharthosMain::GoToCode(int Code) {
  ShowByteChart();
  if (Code >= 0x80 && !EightBitsCmd->Checked()) EightBitsCmdClick(*EightBitsCmd);
  const core::Cell cell = core::CellOfCode(Code, VerticalCmd->Checked());
  StringGrid1->MoveTo(cell.col, cell.row);
}

}  // namespace ui
