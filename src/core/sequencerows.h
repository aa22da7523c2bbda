#pragma once
// A sequence listed code by code and written whole, as both faces show it:
// the terminal's --string and the window's Go to code box make the same
// rows and the same labelled forms from here. Standard library only; text is
// UTF-8.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/doublebyte.h"
#include "core/explaintables.h"
#include "core/sequence.h"
#include "core/unicode.h"

namespace core {

// One code of a sequence: where it starts, the code, the mnemonic or
// character, and the name.
struct SequenceRow {
  std::size_t offset = 0;
  std::uint8_t code = 0;              // the byte, or a pair's lead byte
  std::optional<std::uint8_t> trail;  // a pair's trail byte
  std::string shown;                  // the mnemonic, or the character, exact
  // The English name, a pair's Unicode name, or what is wrong with a lead
  // byte that has no trail byte.
  std::string name;
  std::optional<std::string> character;  // what the code stands for in the code page
  std::string_view kind;  // "byte", "pair", "lead byte at end", "lead byte without trail byte"
  // Why the row matters to a program that reads the bytes as ASCII (a
  // pair's trail byte that is ASCII punctuation), or empty.
  std::string note;
};

// What a row shows of each byte, made once per code rather than once per
// byte of a long sequence.
class SequenceRowMaker {
 public:
  // `englishNames`: the names of codes 0-127 in UTF-8 (blanks around them
  // are dropped), as a ReadingContext has them.
  SequenceRowMaker(const ByteCharacters& characters, const ExplainTable& englishNames);

  // The row of one byte read on its own.
  SequenceRow operator()(std::size_t offset, std::uint8_t code) const;
  // The row of a code SplitIntoCodes found: a pair is one row, its
  // character's Unicode name its name.
  SequenceRow operator()(const SequenceCode& code) const;

 private:
  std::string shown_[256];
  std::string names_[256];
  std::optional<std::string> characters_[256];
};

// The bytes of a text typed where one code is expected, when it stands for
// several: what ReadSpelledSequence reads (escapes, caret pairs, mnemonics:
// "\e[2J", "^[[A", "crlf"), or plain characters of the code page that make
// two codes or more and are not all ASCII ("表示"). Plain ASCII ("foo",
// "zz") is a name or a number mistyped more often than a sequence, and a
// miss as in the terminal; so is a text near a control's name ("tabb").
// Nullopt for those, for a text of fewer than two codes (a pair is one), and
// for one with a character the code page lacks. The caller asks first
// whether the text reads as one code.
std::optional<Bytes> ReadSeveralCodes(std::string_view text, const ByteCharacters& characters,
                                      const MultibyteEncoder& encoder,
                                      const DoubleByteRules& rules);

// The row's code in hex: "1B", or a pair's two bytes "95 5C".
std::string RowCode(const SequenceRow& row);
// The row's code as one number: 0x1B, or a pair's 0x955C.
unsigned RowValue(const SequenceRow& row);

// The forms of a whole sequence in the order they are listed, each with its
// label; the JSON string is made of the sequence's characters, the others
// of its bytes.
struct LabelledSequenceForm {
  const char* label;                 // "c string", "python", "json", "shell", "url", "hex"
  std::optional<SequenceForm> form;  // nullopt: the JSON string
};

inline constexpr LabelledSequenceForm kLabelledSequenceForms[] = {
    {"c string", SequenceForm::CString},
    {"python", SequenceForm::Python},
    {"json", std::nullopt},
    {"shell", SequenceForm::Shell},
    {"url", SequenceForm::Url},
    {"hex", SequenceForm::Hex},
};

// `bytes` is the sequence; `text` the same sequence decoded through the
// code page, when every byte is part of a character there (the JSON string
// exists only then).
bool HasLabelledForm(const LabelledSequenceForm& form, const Bytes& bytes,
                     const std::optional<std::string>& text);
// Writes the form as it is made; nothing where it does not exist.
void WriteLabelledForm(const LabelledSequenceForm& form, const Bytes& bytes,
                       const std::optional<std::string>& text, const TextSink& write);
std::string LabelledFormText(const LabelledSequenceForm& form, const Bytes& bytes,
                             const std::optional<std::string>& text);

}  // namespace core
