// What a screen reader says for a cell of the chart: the code in hexadecimal,
// what the cell stands for (the control mnemonic or the character) and the
// code's English name, e.g. "1B, ESC, ESCAPE".

#include <string>

#include "core/codeforms.h"
#include "core/explaintables.h"
#include "core/trim.h"
#include "platform/ansi.h"
#include "ui/charthosmain.h"

namespace ui {

namespace {

void AppendPart(std::string& name, const std::string& part) {
  if (part.empty()) return;
  if (!name.empty()) name += ", ";
  name += part;
}

}  // namespace

// 0x00–0x7F: the mnemonic or character, whatever the raw-code option makes
// the cell show. 0x80–0xFF: the character of the chart's code page, when it
// is one of its own there and the ANSI code page has it too (the name is
// ANSI text); a lead byte or unassigned byte says nothing more than its code.
std::string TCharthosMain::CellName(int ACol, int ARow) const {
  const int code = CodeAt(ACol, ARow);
  const core::CodeInfo info = core::MakeCodeInfo(code);
  std::string name = info.Hex;
  if (code < 0x80) {
    AppendPart(name, std::string(core::WithoutTrailingBlanks(info.Str)));
    AppendPart(name, core::ExplainE[code]);
    return name;
  }
  const auto character = core::CharacterOfCode(ChartCharacters(), static_cast<std::uint8_t>(code));
  if (!character) return name;
  const core::Utf8Text utf8 = core::AsUtf8Text(*character);
  const std::string ansi = platform::Utf8ToAnsi(utf8);
  if (platform::AnsiToUtf8(ansi) == utf8) AppendPart(name, ansi);
  return name;
}

}  // namespace ui
