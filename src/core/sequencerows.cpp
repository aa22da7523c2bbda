/*
 * Builds the rows that list a byte sequence code by code, and the labelled whole-sequence forms.
 * SequenceRowMaker works out once, for each of the 256 byte values, the shown text, the trimmed
 * English name and the code-page character, so a row of a long sequence is built by indexing those
 * arrays. The SequenceCode overload starts from that single-byte row and overwrites fields for
 * pairs and dangling lead bytes. ReadSeveralCodes turns a typed text into bytes, and keeps them
 * only when they split into two codes or more. The form helpers send every form but JSON to the
 * byte writer; JSON quotes the decoded text instead.
 */
#include "core/sequencerows.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <variant>

#include "core/codeforms.h"
#include "core/commonnames.h"
#include "core/literalforms.h"
#include "core/unicodenames.h"

namespace core {

namespace {

// Strips spaces only, the end first and then the start; a text of nothing but spaces becomes
// empty.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

// Always two upper-case digits, so 0x1B gives "1B" and 0x05 gives "05"; the four-byte buffer holds
// those two digits and the terminator.
std::string Hex(std::uint8_t code) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(code));
  return text;
}

std::string Utf8Of(char32_t c) {
  std::string text;
  AppendUtf8(text, c);
  return text;
}

}  // namespace

SequenceRowMaker::SequenceRowMaker(const ByteCharacters& characters,
                                   const ExplainTable& englishNames) {
  // The counter is an int so the loop can stop after 0xFF; an 8-bit counter would wrap to 0 and
  // never end.
  for (int code = 0; code <= 0xFF; ++code) {
    std::string& shown = shown_[code];
    // Codes 0x00–0x20 (space included) and DEL show their control mnemonic. Other codes show their
    // code-page character, and a byte with no character of its own, such as a lead byte, keeps an
    // empty shown text.
    if (code <= 0x20 || code == 0x7F) {
      shown = Trimmed(ControlMnemonic(code));
    } else if (const std::optional<char32_t> c =
                   CharacterOfCode(characters, static_cast<std::uint8_t>(code))) {
      AppendUtf8(shown, *c);
    }
    // Codes past the end of the table get no English name; with a 128-entry table, 0x80–0xFF keep
    // empty names.
    if (static_cast<std::size_t>(code) < englishNames.size())
      names_[code] = Trimmed(englishNames[code]);
    // Unlike shown_, this is filled for control codes too, so the row of 0x0A shows its mnemonic
    // but still carries the character U+000A.
    if (const std::optional<char32_t> c =
            CharacterOfCode(characters, static_cast<std::uint8_t>(code))) {
      characters_[code] = Utf8Of(*c);
    }
  }
}

SequenceRow SequenceRowMaker::operator()(std::size_t offset, std::uint8_t code) const {
  // A lone byte has no trail, kind "byte" and an empty note.
  return {offset, code, std::nullopt, shown_[code], names_[code], characters_[code], "byte", {}};
}

SequenceRow SequenceRowMaker::operator()(const SequenceCode& code) const {
  SequenceRow row = (*this)(code.offset, code.byte);
  switch (code.kind) {
    case SequenceCode::Kind::kByte: break;
    // The lead byte's own entries describe the lead alone, so shown and character are cleared and
    // refilled only when the pair stands for a character.
    case SequenceCode::Kind::kPair:
      row.trail = code.trail;
      row.kind = "pair";
      row.shown.clear();
      row.character.reset();
      if (code.character != kNoCharacter) {
        // The chained assignment gives shown and character the same UTF-8 text.
        row.character = row.shown = Utf8Of(code.character);
        row.name = std::string(UnicodeName(code.character));
      } else {
        row.name = "pair the code page leaves unassigned";
      }
      if (IsAsciiPunctuationTrail(code.trail)) {
        row.note = "the trail byte " + Hex(code.trail) + " is " + Utf8Of(code.trail) + " (" +
                   std::string(UnicodeName(code.trail)) +
                   ") in ASCII: a program that reads the bytes as ASCII mis-splits " +
                   (row.shown.empty() ? std::string("the pair") : row.shown) + " there";
      }
      break;
    case SequenceCode::Kind::kLeadAtEnd:
      // The row is rebuilt whole, so the lead byte's mnemonic, English name and character do not
      // appear; the name says what is wrong.
      row = {code.offset,
             code.byte,
             std::nullopt,
             {},
             "lead byte without its trail byte: nothing follows",
             std::nullopt,
             "lead byte at end",
             {}};
      break;
    case SequenceCode::Kind::kLeadWithoutTrail:
      row = {code.offset,
             code.byte,
             std::nullopt,
             {},
             "lead byte without its trail byte: the byte after it is none",
             std::nullopt,
             "lead byte without trail byte",
             {}};
      break;
  }
  return row;
}

std::optional<Bytes> ReadSeveralCodes(std::string_view text, const ByteCharacters& characters,
                                      const MultibyteEncoder& encoder,
                                      const DoubleByteRules& rules) {
  std::optional<Bytes> bytes;
  // A spelled form (escapes, caret pairs, mnemonics) takes precedence over reading the text as
  // plain characters.
  if (std::optional<SpelledSequence> spelled = ReadSpelledSequence(text, characters, encoder)) {
    bytes = std::move(spelled->bytes);
  } else if (std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; }) &&
             NearestCommonName(text).empty()) {
    // Reached only for a text with at least one byte of 0x80 or above that is not near a common
    // name. A SequenceError leaves bytes empty, so the result is nullopt.
    std::variant<Bytes, SequenceError> read = ReadSequence(text, characters, encoder);
    if (Bytes* plain = std::get_if<Bytes>(&read)) bytes = std::move(*plain);
  }
  // Fewer than two codes gives nullopt. A single double-byte character therefore fails here,
  // because SplitIntoCodes counts a pair as one code.
  if (!bytes || SplitIntoCodes(*bytes, characters, rules).size() < 2) return std::nullopt;
  return bytes;
}

std::string RowCode(const SequenceRow& row) {
  return row.trail ? Hex(row.code) + " " + Hex(*row.trail) : Hex(row.code);
}

unsigned RowValue(const SequenceRow& row) {
  // The lead byte goes into the high byte: lead 0x95 with trail 0x5C gives 0x955C.
  return row.trail ? (unsigned{row.code} << 8) | *row.trail : row.code;
}

bool HasLabelledForm(const LabelledSequenceForm& form, const Bytes& bytes,
                     const std::optional<std::string>& text) {
  // The JSON entry has no SequenceForm and exists only when the decoded text does.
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
  // Each piece the writer emits is appended, so the string equals what WriteLabelledForm writes.
  WriteLabelledForm(form, bytes, text, [&made](std::string_view piece) { made += piece; });
  return made;
}

}  // namespace core
