#pragma once
// What --lookup prints for one reading of a text: the code, how it was read,
// the nine forms the window's menu copies and the literal forms, as `key:
// value` lines or as JSON. Every text is UTF-8, the names converted from the
// ANSI code page.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codereader.h"
#include "core/doublebyte.h"
#include "core/unicode.h"

namespace cli {

struct Field {
  std::string key;                   // "code", "read as", "hex", …, "c string", "utf-8"
  std::optional<std::string> value;  // nullopt when the form does not exist for the code
  // Whose bytes the value is, where lines of one code differ in that: "code
  // page byte", "UTF-8" (core::LiteralBytesLabel); empty otherwise. The text
  // shows it after the key, the JSON as a member of its own, "<key>_bytes".
  std::string bytes = {};
  // The value has the window's padding ("HT "), which the JSON leaves out.
  bool padded = false;

  bool operator==(const Field&) const = default;
};

using LookupBlock = std::vector<Field>;

// The block of one reading: "code" (0x1B), "read as" (the notation's name),
// "hex", "dec", "oct", "bin", "str", "exp", "jpn", "chr", "mix" exactly as the
// window's menu copies them (from the active tables), then one field per
// literal form, its key the form's name in lower case ("c character") and
// its bytes labelled where they differ, and last "unicode name".
LookupBlock MakeLookupBlock(const core::Reading& reading, const core::ByteCharacters& characters);

// The Unicode name of the character `code` stands for in `characters`
// ("HALFWIDTH KATAKANA LETTER A" for 0xB1 in code page 932), a control's formal
// alias ("ESCAPE"), or nullopt for a byte that is no character of its own.
std::optional<std::string> UnicodeNameOf(std::uint8_t code, const core::ByteCharacters& characters);

// The block of a double-byte code (83 41 in code page 932) read as
// `reading`, standing for `character` (kNoCharacter for a pair the code
// page leaves unassigned, which a "note" then says): "code" (0x8341), "read
// as", the 16-bit "hex", "dec", "oct", "bin", the "character", its literal
// forms (core::PairLiteralForms,
// each labelled with whose bytes it writes: "url code page" and "url" are
// the code page's bytes and the UTF-8 ones), "unicode", "utf-8" and
// "unicode name".
LookupBlock MakePairBlock(const core::PairReading& reading, char32_t character);

// Its brief block, with the fields of MakeBriefBlock.
LookupBlock MakeBriefPairBlock(const core::PairReading& reading, char32_t character);

// The brief block of one reading: "code", "read as", "dec", "oct", "str" (the
// mnemonic or character) and "name" (the English name of the active table,
// else the Unicode name).
LookupBlock MakeBriefBlock(const core::Reading& reading, const core::ByteCharacters& characters);

// What a text line calls a field: words for the window's internal names
// ("str" is "character or mnemonic", "exp" "English name", "jpn" "Japanese
// name", "chr" "caret or character", "mix" "combined line"), which the JSON
// keeps for scripts; other keys as they are.
std::string_view TextLabel(std::string_view key);

// One `label: value` line per field that exists, blocks separated by a blank
// line. The values are Shown: a name or a character that would steer the
// terminal is escaped.
std::string FormatAsText(const std::vector<LookupBlock>& blocks);

// One JSON array of objects, a member per field ("read_as": spaces in keys
// become "_"), null for a form that does not exist. Values stay exact.
std::string FormatAsJson(const std::vector<LookupBlock>& blocks);

// The output of FormatAsText or FormatAsJson made one block at a time and
// handed to `write` as it is made, so that a lookup of many TEXTs never holds
// more than one block.
class LookupWriter {
 public:
  using Sink = std::function<void(std::string_view)>;
  // `brief`: each block (MakeBriefBlock) as one line of columns in the text.
  LookupWriter(bool json, Sink write, bool brief = false);

  void Add(const LookupBlock& block);
  // Says that `count` more readings of the last TEXT were left out, in the
  // text: "… and 48 more (use --max 0)". The JSON holds only what it holds.
  void AddMore(std::size_t count);
  // Ends the output (the JSON array's bracket); call once, after the last Add.
  void Finish();

 private:
  bool json_;
  Sink write_;
  bool brief_;
  bool first_ = true;
};

}  // namespace cli
