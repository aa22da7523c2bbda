// Go to code given several codes ("\e[2J", "Hello\r\n", "表示"): the box
// lists them one a line, as --string does, and after them offers the whole
// sequence in each of its forms to copy. Picking a code goes to it (a pair
// to its cell in its lead byte's chart); picking a form copies it and leaves
// the box open.

#include <optional>
#include <string>
#include <vector>

#include "core/doublebyte.h"
#include "core/sequencerows.h"
#include "core/shown.h"
#include "platform/ansi.h"
#include "platform/codepages.h"
#include "ui/charthosmain.h"
#include "widgets/clipboard.h"

namespace ui {

namespace {

const core::Utf8Text kDash(" – ");

struct FormChoice {
  const char* label;
  std::string text;
};

// A text of several codes as the box lists it: its codes, then its forms
// (those the sequence has: no shell word holds a NUL).
struct Strip {
  std::vector<core::SequenceCode> codes;
  std::vector<FormChoice> forms;
};

std::optional<Strip> StripOf(const core::Utf8Text& text, const core::ReadingContext& context,
                             int codePage) {
  const core::MultibyteEncoder encoder = [codePage](char32_t c) -> std::optional<std::string> {
    if (!platform::IsDoubleByteCodePage(codePage)) return std::nullopt;
    return platform::EncodeCharacter(c, codePage);
  };
  const core::DoubleByteRules rules = platform::DoubleByteRulesOf(codePage);
  const std::optional<core::Bytes> bytes =
      core::ReadSeveralCodes(text.UnitsView(), context.characters, encoder, rules);
  if (!bytes) return std::nullopt;
  Strip strip;
  strip.codes = core::SplitIntoCodes(*bytes, context.characters, rules);
  const std::optional<std::string> decoded = platform::SequenceText(*bytes, codePage);
  for (const core::LabelledSequenceForm& form : core::kLabelledSequenceForms) {
    if (!core::HasLabelledForm(form, *bytes, decoded)) continue;
    strip.forms.push_back({form.label, core::LabelledFormText(form, *bytes, decoded)});
  }
  return strip;
}

// "0 – 1B – ESC – ESCAPE", "3 – 95 5C – 表 – CJK UNIFIED IDEOGRAPH-8868": what
// the terminal's row says, escaped as the terminal escapes it.
core::Utf8Text CodeLine(const core::SequenceRow& row) {
  core::Utf8Text line(std::to_string(row.offset));
  line += kDash + core::Utf8Text(core::RowCode(row));
  if (!row.shown.empty()) line += kDash + core::Utf8Text(core::Shown(row.shown));
  if (!row.name.empty()) line += kDash + core::Utf8Text(core::Shown(row.name));
  if (!row.note.empty()) line += core::Utf8Text(" (" + row.note + ")");
  return line;
}

// "Copy as c string: "\033[2J"".
core::Utf8Text FormLine(const FormChoice& form) {
  return core::Utf8Text("Copy as " + std::string(form.label) + ": " + core::Shown(form.text));
}

}  // namespace

bool TCharthosMain::SequenceChoices(const core::Utf8Text& text, const core::ReadingContext& context,
                                    widgets::TLookupChoices& choices) const {
  const std::optional<Strip> strip = StripOf(text, context, ChartCodePage());
  if (!strip) return false;
  const core::SequenceRowMaker rows(context.characters, context.englishNames);
  for (const core::SequenceCode& code : strip->codes) {
    core::Utf8Text line = CodeLine(rows(code));
    if (code.byte >= 0x80 && !EightBitsCmd->Checked())
      line += core::Utf8Text(" (8 bits are off: choosing it turns them on)");
    choices.Items.push_back(line);
  }
  // A copy leaves the box open for the next.
  choices.FirstAction = choices.Items.size();
  for (const FormChoice& form : strip->forms) choices.Items.push_back(FormLine(form));
  choices.Summary = core::Utf8Text(std::to_string(strip->codes.size()) + " codes, first: ") +
                    choices.Items.front() +
                    core::Utf8Text("; then the sequence in " + std::to_string(strip->forms.size()) +
                                   " forms to copy");
  return true;
}

void TCharthosMain::TakeSequenceChoice(const core::Utf8Text& text,
                                       const core::ReadingContext& context, std::size_t index) {
  const std::optional<Strip> strip = StripOf(text, context, ChartCodePage());
  if (!strip) return;
  if (index < strip->codes.size()) {
    const core::SequenceCode& code = strip->codes[index];
    if (code.kind == core::SequenceCode::Kind::kPair) {
      GoToPair({code.byte, code.trail});
    } else {
      GoToCode(code.byte);
    }
    return;
  }
  index -= strip->codes.size();
  if (index >= strip->forms.size()) return;
  const core::Utf8Text copied(strip->forms[index].text);
  widgets::SetClipboardUtf8Text(copied);
  AnnounceCopy(copied);
}

}  // namespace ui
