#include "core/sequencerows.h"

#include <cstdio>
#include <utility>
#include <variant>

#include "core/codeforms.h"
#include "core/commonnames.h"
#include "core/literalforms.h"
#include "core/unicodenames.h"

namespace core {

namespace {

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

std::string Hex(std::uint8_t code) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(code));
  return text;
}

}  // namespace

SequenceRowMaker::SequenceRowMaker(const ByteCharacters& characters,
                                   const ExplainTable& englishNames) {
  for (int code = 0; code <= 0xFF; ++code) {
    std::string& shown = shown_[code];
    if (code <= 0x20 || code == 0x7F) {
      shown = Trimmed(ControlMnemonic(code));
    } else if (const std::optional<char32_t> c =
                   CharacterOfCode(characters, static_cast<std::uint8_t>(code))) {
      AppendUtf8(shown, *c);
    }
    if (static_cast<std::size_t>(code) < englishNames.size())
      names_[code] = Trimmed(englishNames[code]);
  }
}

SequenceRow SequenceRowMaker::operator()(std::size_t offset, std::uint8_t code) const {
  return {offset, code, std::nullopt, shown_[code], names_[code], {}};
}

SequenceRow SequenceRowMaker::operator()(const SequenceCode& code) const {
  SequenceRow row = (*this)(code.offset, code.byte);
  switch (code.kind) {
    case SequenceCode::Kind::kByte: break;
    case SequenceCode::Kind::kPair:
      row.trail = code.trail;
      row.shown.clear();
      row.name.clear();
      if (code.character != kNoCharacter) {
        AppendUtf8(row.shown, code.character);
        row.name = std::string(UnicodeName(code.character));
      }
      break;
    case SequenceCode::Kind::kLeadAtEnd: row.note = "lead byte at the end, no trail byte"; break;
    case SequenceCode::Kind::kLeadWithoutTrail:
      row.note = "lead byte followed by no trail byte";
      break;
  }
  return row;
}

std::optional<Bytes> ReadSeveralCodes(std::string_view text, const ByteCharacters& characters,
                                      const MultibyteEncoder& encoder,
                                      const DoubleByteRules& rules) {
  std::optional<Bytes> bytes;
  if (std::optional<SpelledSequence> spelled = ReadSpelledSequence(text, characters, encoder)) {
    bytes = std::move(spelled->bytes);
  } else if (NearestCommonName(text).empty()) {
    std::variant<Bytes, SequenceError> read = ReadSequence(text, characters, encoder);
    if (Bytes* plain = std::get_if<Bytes>(&read)) bytes = std::move(*plain);
  }
  if (!bytes || SplitIntoCodes(*bytes, characters, rules).size() < 2) return std::nullopt;
  return bytes;
}

std::string RowCode(const SequenceRow& row) {
  return row.trail ? Hex(row.code) + " " + Hex(*row.trail) : Hex(row.code);
}

bool HasLabelledForm(const LabelledSequenceForm& form, const Bytes& bytes,
                     const std::optional<std::string>& text) {
  return form.form ? HasSequenceForm(*form.form, bytes) : text.has_value();
}

void WriteLabelledForm(const LabelledSequenceForm& form, const Bytes& bytes,
                       const std::optional<std::string>& text, const TextSink& write) {
  if (form.form) {
    WriteSequenceForm(*form.form, bytes, write);
  } else if (text) {
    WriteJsonQuoted(*text, write);
  }
}

std::string LabelledFormText(const LabelledSequenceForm& form, const Bytes& bytes,
                             const std::optional<std::string>& text) {
  std::string made;
  WriteLabelledForm(form, bytes, text, [&made](std::string_view piece) { made += piece; });
  return made;
}

}  // namespace core
