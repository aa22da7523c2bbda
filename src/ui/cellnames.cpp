// What a screen reader says for a cell of the chart: the code in hexadecimal,
// what the cell stands for (the control mnemonic or the character), the
// code's name, and what a sighted user sees beyond that: "1B, ESC, ESCAPE",
// "B1, ｱ, HALFWIDTH KATAKANA LETTER A", "81, lead byte in code page 932",
// "5C, \, REVERSE SOLIDUS, drawn as ¥ in this font".

#include <string>

#include "core/codeforms.h"
#include "core/explaintables.h"
#include "core/trim.h"
#include "core/unicodenames.h"
#include "platform/ansi.h"
#include "platform/codepages.h"
#include "ui/charthosmain.h"
#include "widgets/font.h"

namespace ui {

namespace {

void AppendPart(std::string& name, const std::string& part) {
  if (part.empty()) return;
  if (!name.empty()) name += ", ";
  name += part;
}

// Characters of 0x00-0x7F that some faces draw as another character: the
// byte of the yen sign and of the overline in Japanese encodings.
struct LookAlike {
  char32_t character;
  char32_t drawnAs;
};
constexpr LookAlike kLookAlikes[] = {{U'\\', U'\u00A5'}, {U'~', U'\u203E'}};

}  // namespace

// 0x00–0x7F: the mnemonic or character and the English name, and the
// character the window font draws in its place, if it draws another.
// 0x80–0xFF: the character of the chart's code page with its Unicode name;
// else whether the byte opens a double-byte character or is no character.
core::Utf8Text TCharthosMain::CellName(int ACol, int ARow) const {
  if (ShowsLeadChart()) return PairCellName(ACol, ARow);
  if (ACol == 0 || ARow == 0) return {};  // a header is read by its text
  const int code = CodeAt(ACol, ARow);
  const core::CodeInfo info = core::MakeCodeInfo(code);
  std::string name = info.Hex;
  if (code < 0x80) {
    AppendPart(name, platform::AnsiToUtf8(core::WithoutTrailingBlanks(info.Str)).Units());
    AppendPart(name, platform::AnsiToUtf8(core::ExplainE[code]).Units());
    for (const LookAlike& alike : kLookAlikes) {
      if (static_cast<char32_t>(code) == alike.character &&
          widgets::DrawsAlike(Font(), alike.character, alike.drawnAs)) {
        std::string drawn;
        core::AppendUtf8(drawn, alike.drawnAs);
        AppendPart(name, "drawn as " + drawn + " in this font");
      }
    }
    return core::Utf8Text(name);
  }
  const auto byte = static_cast<std::uint8_t>(code);
  const int codePage = ChartCodePage();
  if (const auto character = core::CharacterOfCode(ChartCharacters(), byte)) {
    std::string shown;
    core::AppendUtf8(shown, *character);
    AppendPart(name, shown);
    AppendPart(name, std::string(core::UnicodeName(*character)));
  } else if (platform::LeadBytesOf(codePage)[byte]) {
    AppendPart(name, "lead byte in code page " + platform::CodePageLabel(codePage));
  } else {
    AppendPart(name, "no character in code page " + platform::CodePageLabel(codePage));
  }
  return core::Utf8Text(name);
}

}  // namespace ui
