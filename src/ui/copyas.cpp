// The "Copy as" submenu: the current code as a literal of a language or an
// encoding (C, Python, JSON, HTML, URL, shell, U+, UTF-8), and the raw byte
// itself. Each caption shows its form for the current code; an item whose
// form the code does not have is disabled, so that neither it nor its
// shortcut touches the clipboard.

#include <optional>
#include <string>
#include <utility>

#include "core/codeforms.h"
#include "core/literalforms.h"
#include "core/pairforms.h"
#include "platform/ansi.h"
#include "platform/charsets.h"
#include "ui/charthosmain.h"
#include "ui/menuitems.h"
#include "widgets/clipboard.h"

namespace ui {

using widgets::TMenuItem;
using widgets::TShortCut;

namespace {

// Ctrl+Shift with letters that no Ctrl shortcut uses: Ctrl+Shift with one of
// those letters goes on to the chart, as it always has.
constexpr TShortCut CtrlShift(char letter) {
  return static_cast<TShortCut>(widgets::scCtrl | widgets::scShift | letter);
}

struct LiteralItem {
  core::LiteralForm form;
  const char* name;
  const char* caption;  // the form's name with its mnemonic
  TShortCut shortCut;
  TMenuItem* TCharthosMain::*item;
};

const LiteralItem kLiteralItems[] = {
    {core::LiteralForm::CCharacter, "CCharacterCmd", "C &character", CtrlShift('Q'),
     &TCharthosMain::CCharacterCmd},
    {core::LiteralForm::CString, "CStringCmd", "C &string", 0, &TCharthosMain::CStringCmd},
    {core::LiteralForm::Python, "PythonCmd", "&Python", 0, &TCharthosMain::PythonCmd},
    {core::LiteralForm::Json, "JsonCmd", "&JSON", 0, &TCharthosMain::JsonCmd},
    {core::LiteralForm::Html, "HtmlCmd", "&HTML", CtrlShift('W'), &TCharthosMain::HtmlCmd},
    {core::LiteralForm::Url, "UrlCmd", "U&RL", 0, &TCharthosMain::UrlCmd},
    {core::LiteralForm::Shell, "ShellCmd", "sh&ell", 0, &TCharthosMain::ShellCmd},
    {core::LiteralForm::Unicode, "UnicodeCmd", "&Unicode", CtrlShift('U'),
     &TCharthosMain::UnicodeCmd},
    {core::LiteralForm::Utf8, "Utf8Cmd", "UTF-&8", 0, &TCharthosMain::Utf8Cmd},
};

// A literal as caption text: its ampersands are text, not mnemonic markers
// ("&#27;", "&amp;"), and a character the ANSI code page lacks shows as "?"
// there (the clipboard gets the literal itself).
std::string CaptionText(const core::Utf8Text& literal) {
  std::string doubled;
  for (char c : literal.Units()) {
    if (c == '&') doubled += '&';
    doubled += c;
  }
  return platform::Utf8ToAnsi(core::Utf8Text(std::move(doubled)));
}

// The character `code` stands for in the chart, as UTF-8; none for NUL,
// which no text clipboard can carry, and for a byte that is no character of
// its own in the chart's code page.
core::Utf8Text RawByteText(int code, const core::ByteCharacters& characters) {
  if (code <= 0 || code > 0xFF) return {};
  const auto character = core::CharacterOfCode(characters, static_cast<std::uint8_t>(code));
  return character ? core::AsUtf8Text(*character) : core::Utf8Text();
}

}  // namespace

void TCharthosMain::CreateCopyAsMenu(TMenuItem& top) {
  CopyAsCmd = AddItem(top, "CopyAsCmd", "Cop&y as");
  for (const LiteralItem& literal : kLiteralItems) {
    this->*literal.item = AddItem(*CopyAsCmd, literal.name, literal.caption, literal.shortCut);
  }
  RawByteCmd = AddItem(*CopyAsCmd, "RawByteCmd", "Ra&w byte");
}

int TCharthosMain::CurrentCode() const { return CodeAt(StringGrid1->Col(), StringGrid1->Row()); }

const core::ByteCharacters& TCharthosMain::ChartCharacters() const {
  const int codePage = ChartCodePage();
  if (codePage != chartCharactersCodePage_) {
    chartCharacters_ = platform::ByteCharactersOf(codePage);
    chartCharactersCodePage_ = codePage;
  }
  return chartCharacters_;
}

void TCharthosMain::ShowLiterals(int Code) {
  const core::ByteCharacters& characters = ChartCharacters();
  const auto code = static_cast<std::uint8_t>(Code);
  for (const LiteralItem& literal : kLiteralItems) {
    const core::Utf8Text text = core::LiteralText(literal.form, code, characters);
    TMenuItem& item = *(this->*literal.item);
    // "C &string (code page byte)", "U&RL (UTF-8)": the terminal's labels.
    std::string caption = literal.caption;
    if (const std::string_view bytes = core::LiteralBytesLabel(literal.form, code, characters);
        !bytes.empty() && !text.empty()) {
      caption += " (" + std::string(bytes) + ")";
    }
    item.SetCaption(text.empty() ? caption : caption + ": " + CaptionText(text));
    item.SetEnabled(!text.empty());
  }
  RawByteCmd->SetEnabled(!RawByteText(Code, characters).empty());
}

// The text is made afresh from the current code rather than taken back out
// of the caption, which holds it only as far as the ANSI code page can.
void TCharthosMain::CopyAsCmdClick(TMenuItem& Sender) {
  if (ShowsLeadChart()) {
    CopyPairAs(Sender);
    return;
  }
  for (const LiteralItem& literal : kLiteralItems) {
    if (this->*literal.item != &Sender) continue;
    const core::Utf8Text text = core::LiteralText(
        literal.form, static_cast<std::uint8_t>(CurrentCode()), ChartCharacters());
    if (text.empty()) continue;
    widgets::SetClipboardUtf8Text(text);
    AnnounceCopy(text);
  }
}

void TCharthosMain::RawByteCmdClick(TMenuItem& /*Sender*/) {
  if (ShowsLeadChart()) {
    CopyPairCharacter();
    return;
  }
  const core::Utf8Text text = RawByteText(CurrentCode(), ChartCharacters());
  if (text.empty()) return;
  widgets::SetClipboardUtf8Text(text);
  AnnounceCopy(text);
}

namespace {

// The pair form each item copies; none for the C character and the shell
// word, which no two-byte code has. Unicode and UTF-8 tell the character.
std::optional<core::PairForm> PairFormOf(core::LiteralForm form) {
  switch (form) {
    case core::LiteralForm::CString: return core::PairForm::CString;
    case core::LiteralForm::Python: return core::PairForm::PythonBytes;
    case core::LiteralForm::Json: return core::PairForm::Json;
    case core::LiteralForm::Html: return core::PairForm::Html;
    case core::LiteralForm::Url: return core::PairForm::UrlBytes;
    default: return std::nullopt;
  }
}

// The literal of a pair for an item's form, empty where it has none.
core::Utf8Text PairLiteral(core::LiteralForm form, core::DoubleByteCode code, char32_t character) {
  if (const auto pairForm = PairFormOf(form))
    return core::PairLiteralText(*pairForm, code, character);
  if (character == core::kNoCharacter) return {};
  if (form == core::LiteralForm::Unicode)
    return core::Utf8Text("U+" + core::IntToBase(16, static_cast<int>(character), 4));
  if (form == core::LiteralForm::Utf8) {
    std::string hex;
    const core::Utf8Text utf8 = core::AsUtf8Text(character);
    for (const char unit : utf8.Units()) {
      if (!hex.empty()) hex += ' ';
      hex += core::IntToBase(16, static_cast<unsigned char>(unit), 2);
    }
    return core::Utf8Text(hex);
  }
  return {};
}

}  // namespace

void TCharthosMain::ShowPairLiterals(core::DoubleByteCode code, char32_t character) {
  const bool pair = ChartRules().trail[code.trail];  // else no code: nothing to copy
  for (const LiteralItem& literal : kLiteralItems) {
    const core::Utf8Text text =
        pair ? PairLiteral(literal.form, code, character) : core::Utf8Text();
    std::string caption = literal.caption;
    // "C &string (code page bytes)": whose bytes the form writes.
    if (const auto pairForm = PairFormOf(literal.form); pairForm && !text.empty()) {
      if (const std::string_view label = core::PairFormBytesLabel(*pairForm); !label.empty())
        caption += " (" + std::string(label) + ")";
    }
    TMenuItem& item = *(this->*literal.item);
    item.SetCaption(text.empty() ? caption : caption + ": " + CaptionText(text));
    item.SetEnabled(!text.empty());
  }
  RawByteCmd->SetEnabled(character != core::kNoCharacter);
}

void TCharthosMain::CopyPairAs(TMenuItem& item) {
  const core::DoubleByteRules& rules = ChartRules();
  const core::DoubleByteCode code = CurrentPair();
  if (!rules.trail[code.trail]) return;
  const char32_t character =
      rules.pairCharacter ? rules.pairCharacter(code.lead, code.trail) : core::kNoCharacter;
  for (const LiteralItem& literal : kLiteralItems) {
    if (this->*literal.item != &item) continue;
    const core::Utf8Text text = PairLiteral(literal.form, code, character);
    if (text.empty()) continue;
    widgets::SetClipboardUtf8Text(text);
    AnnounceCopy(text);
  }
}

// The pair's character itself, as the raw byte item gives a byte's.
void TCharthosMain::CopyPairCharacter() {
  const core::DoubleByteRules& rules = ChartRules();
  const core::DoubleByteCode code = CurrentPair();
  if (!rules.trail[code.trail] || !rules.pairCharacter) return;
  const char32_t character = rules.pairCharacter(code.lead, code.trail);
  if (character == core::kNoCharacter) return;
  const core::Utf8Text text = core::AsUtf8Text(character);
  widgets::SetClipboardUtf8Text(text);
  AnnounceCopy(text);
}

}  // namespace ui
