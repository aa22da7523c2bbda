/*
 * Turns readings of a code into lookup blocks, which are ordered lists of keyed fields, and writes
 * them as text, brief lines or JSON. MakeLookupBlock and MakePairBlock gather the forms of a
 * single-byte or double-byte code; the brief variants keep only the code, the notation, the
 * numbers, the character and a name. LookupWriter streams blocks to its sink as they come, and
 * first_ decides between the opening bracket and a comma in JSON, or a blank line between text
 * blocks. Add and AddMore therefore come before one final Finish. FormatAsText and FormatAsJson
 * collect a whole vector through the same writer.
 */
#include "cli/lookupreport.h"

#include <cstdio>

#include "cli/charttext.h"
#include "cli/shown.h"
#include "core/codeforms.h"
#include "core/commonnames.h"
#include "core/explaintables.h"
#include "core/literalforms.h"
#include "core/pairforms.h"
#include "core/unicodenames.h"
#include "platform/ansi.h"

namespace cli {

namespace {

// An empty ANSI form becomes nullopt, which TextBlock skips and JsonBlock writes as null.
std::optional<std::string> Form(const std::string& ansi) {
  if (ansi.empty()) return std::nullopt;
  return platform::AnsiToUtf8(ansi).Units();
}

// Only A–Z change; every other byte, UTF-8 included, passes unchanged.
std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return lower;
}

// "read as" becomes "read_as" and "unicode name" becomes "unicode_name".
std::string JsonKey(std::string key) {
  for (char& c : key) {
    if (c == ' ') c = '_';
  }
  return key;
}

}  // namespace

std::optional<std::string> UnicodeNameOf(std::uint8_t code,
                                         const core::ByteCharacters& characters) {
  const std::optional<char32_t> c = core::CharacterOfCode(characters, code);
  if (!c) return std::nullopt;
  // A Unicode name wins when it is non-empty; otherwise the first CommonNames entry for the
  // character is taken, so that list's order decides.
  if (std::string name = core::UnicodeName(*c); !name.empty()) return name;
  // A control has no Unicode name, only its formal aliases; the first is its name here.
  for (const core::CommonName& name : core::CommonNames()) {
    if (name.character == *c) return std::string(name.name);
  }
  return std::nullopt;
}

LookupBlock MakeLookupBlock(const core::Reading& reading, const core::ByteCharacters& characters) {
  const core::CodeInfo info = core::MakeCodeInfo(reading.code);
  // This order is the output order in both text and JSON; "str" is marked padded so JSON drops its
  // trailing blanks, and {} means no bytes label.
  LookupBlock block = {
      {"code", "0x" + info.Hex},
      {"read as", std::string(core::NotationName(reading.notation))},
      {"hex", Form(info.Hex)},
      {"dec", Form(info.Dec)},
      {"oct", Form(info.Oct)},
      {"bin", Form(info.Bin)},
      {"str", Form(info.Str), {}, true},
      {"exp", Form(info.Exp)},
      {"jpn", Form(info.Jpn)},
      {"chr", Form(info.Chr)},
      {"mix", Form(info.Mix)},
  };
  for (const core::Literal& literal : core::MakeLiterals(reading.code, characters)) {
    std::optional<std::string> text;
    if (!literal.text.empty()) text = literal.text.Units();
    // Each literal form becomes a field keyed by its lower-cased name, with a bytes label that
    // text shows in parentheses and JSON as a separate key.
    block.push_back({LowerCase(core::LiteralFormName(literal.form)), std::move(text),
                     std::string(core::LiteralBytesLabel(literal.form, reading.code, characters))});
  }
  block.push_back({"unicode name", UnicodeNameOf(reading.code, characters)});
  return block;
}

namespace {

std::optional<std::string> CharacterText(char32_t character) {
  if (character == core::kNoCharacter) return std::nullopt;
  std::string text;
  core::AppendUtf8(text, character);
  return text;
}

std::optional<std::string> PairName(char32_t character) {
  if (character == core::kNoCharacter) return std::nullopt;
  std::string name(core::UnicodeName(character));
  if (name.empty()) return std::nullopt;
  return name;
}

// The key of a pair's form in a block: its name in lower case, but the URL
// of the code page's bytes, which would be a second "url".
std::string PairFormKey(core::PairForm form) {
  if (form == core::PairForm::UrlBytes) return "url code page";
  return LowerCase(core::PairFormName(form));
}

// "U+30A2" and "E3 82 A2", as the forms of a byte write them.
std::optional<std::string> CodePointOf(char32_t character) {
  if (character == core::kNoCharacter) return std::nullopt;
  char text[16];
  // %04X pads to at least four digits: 0x30A2 gives "U+30A2", 0x1F600 gives "U+1F600".
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
  return text;
}

std::optional<std::string> Utf8BytesOf(char32_t character) {
  if (character == core::kNoCharacter) return std::nullopt;
  std::string bytes;
  core::AppendUtf8(bytes, character);
  std::string text;
  for (const char byte : bytes) {
    char hex[4];
    // Casting through unsigned char keeps a byte above 0x7F at two digits; U+30A2 gives "E3 82
    // A2".
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
    text += text.empty() ? "" : " ";
    text += hex;
  }
  return text;
}

}  // namespace

LookupBlock MakePairBlock(const core::PairReading& reading, char32_t character) {
  const core::DoubleByteNumbers digits = core::NumbersOf(reading.code);
  LookupBlock block = {
      {"code", "0x" + digits.hex},
      {"read as", std::string(core::NotationName(reading.notation))},
  };
  // For an unassigned pair the note comes right after "read as", and the character, unicode, utf-8
  // and name fields all come out null.
  if (character == core::kNoCharacter) {
    block.push_back({"note", "the code page leaves this pair unassigned: it has only its bytes"});
  }
  const LookupBlock numbers = {
      {"hex", digits.hex},
      {"dec", digits.dec},
      {"oct", digits.oct},
      {"bin", digits.bin},
      {"character", CharacterText(character)},
  };
  block.insert(block.end(), numbers.begin(), numbers.end());
  for (const core::PairLiteral& literal : core::PairLiteralForms(reading.code, character)) {
    std::optional<std::string> text;
    if (!literal.text.empty()) text = literal.text.Units();
    block.push_back({PairFormKey(literal.form), std::move(text),
                     std::string(core::PairFormBytesLabel(literal.form))});
  }
  block.push_back({"unicode", CodePointOf(character)});
  block.push_back({"utf-8", Utf8BytesOf(character)});
  block.push_back({"unicode name", PairName(character)});
  return block;
}

LookupBlock MakeBriefPairBlock(const core::PairReading& reading, char32_t character) {
  const core::DoubleByteNumbers numbers = core::NumbersOf(reading.code);
  return {
      {"code", "0x" + numbers.hex},
      {"read as", std::string(core::NotationName(reading.notation))},
      {"dec", numbers.dec},
      {"oct", numbers.oct},
      {"str", CharacterText(character), {}, true},
      {"name", PairName(character)},
  };
}

LookupBlock MakeBriefBlock(const core::Reading& reading, const core::ByteCharacters& characters) {
  const core::CodeInfo info = core::MakeCodeInfo(reading.code);
  std::optional<std::string> shown = Form(info.Str);
  // When the ANSI str form is empty, the code page's own character is shown; when there is
  // neither, str stays null.
  if (!shown) {
    if (const std::optional<char32_t> c = core::CharacterOfCode(characters, reading.code)) {
      shown.emplace();
      core::AppendUtf8(*shown, *c);
    }
  }
  std::optional<std::string> name;
  // The ExplainE entry is preferred; a code past that table or with an empty entry falls back to
  // its Unicode name.
  if (reading.code < core::ExplainE.size() && !core::ExplainE[reading.code].empty()) {
    name = platform::AnsiToUtf8(core::ExplainE[reading.code]).Units();
  } else {
    name = UnicodeNameOf(reading.code, characters);
  }
  return {
      {"code", "0x" + info.Hex},
      {"read as", std::string(core::NotationName(reading.notation))},
      {"dec", info.Dec},
      {"oct", info.Oct},
      {"str", std::move(shown), {}, true},
      {"name", std::move(name)},
  };
}

std::string_view TextLabel(std::string_view key) {
  struct Label {
    std::string_view key, label;
  };
  static constexpr Label kLabels[] = {
      {"str", "character or mnemonic"}, {"exp", "English name"},  {"jpn", "Japanese name"},
      {"chr", "caret or character"},    {"mix", "combined line"}, {"url code page", "url"},
  };
  for (const Label& label : kLabels) {
    if (label.key == key) return label.label;
  }
  // Keys without a label print as themselves, such as "hex" or "unicode name".
  return key;
}

namespace {

const std::string& ValueOf(const LookupBlock& block, std::string_view key) {
  static const std::string kNone;
  for (const Field& field : block) {
    // A field with a null value counts as absent, and a missing key yields the shared empty
    // string, so BriefLine prints an empty column.
    if (field.key == key && field.value) return *field.value;
  }
  return kNone;
}

// "0x1B   27  033  ESC   ESCAPE": the columns line up for one-column characters.
std::string BriefLine(const LookupBlock& block) {
  std::string shown = Shown(ValueOf(block, "str"));
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  int width = 0;
  for (const char32_t c : core::DecodeUtf8(shown).value_or(std::u32string())) {
    width += DisplayWidth(c);
  }
  // The padding counts display columns, not bytes: "ESC" gets one blank and a wide character
  // counts 2. Text that does not decode counts 0 and gets four blanks.
  if (width < 4) shown.append(static_cast<std::size_t>(4 - width), ' ');
  char numbers[32];
  // %3s right-aligns the decimal in three columns, as in "0x1B   27  033  "; a longer value pushes
  // the later columns right.
  std::snprintf(numbers, sizeof numbers, "%s  %3s  %s  ", ValueOf(block, "code").c_str(),
                ValueOf(block, "dec").c_str(), ValueOf(block, "oct").c_str());
  std::string line = numbers + shown + "  " + Shown(ValueOf(block, "name"));
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line + '\n';
}

std::string TextBlock(const LookupBlock& block) {
  std::string text;
  for (const Field& field : block) {
    if (!field.value) continue;
    text += TextLabel(field.key);
    if (!field.bytes.empty()) text += " (" + field.bytes + ")";
    text += ": " + Shown(*field.value) + '\n';
  }
  return text;
}

std::string JsonBlock(const LookupBlock& block) {
  std::string json = "  {";
  for (std::size_t f = 0; f < block.size(); ++f) {
    const Field& field = block[f];
    json += f == 0 ? "\n    " : ",\n    ";
    json += core::JsonQuoted(JsonKey(field.key)) + ": ";
    if (!field.value) {
      json += "null";
    } else if (field.padded) {
      // When the value is all blanks, find_last_not_of returns npos, npos + 1 wraps to 0 and the
      // string written is empty.
      const std::size_t end = field.value->find_last_not_of(' ');
      json += core::JsonQuoted(std::string_view(*field.value).substr(0, end + 1));
    } else {
      json += core::JsonQuoted(*field.value);
    }
    if (!field.bytes.empty()) {
      // The label becomes a sibling key such as "url_code_page_bytes".
      json += ",\n    " + core::JsonQuoted(JsonKey(field.key + " bytes")) + ": ";
      json += core::JsonQuoted(field.bytes);
    }
  }
  return json + "\n  }";
}

}  // namespace

LookupWriter::LookupWriter(bool json, Sink write, bool brief)
    : json_(json), write_(std::move(write)), brief_(brief) {}

void LookupWriter::Add(const LookupBlock& block) {
  if (json_) {
    // The first block opens the array, and each later one is preceded by a comma.
    write_(first_ ? "[\n" : ",\n");
    write_(JsonBlock(block));
  } else if (brief_) {
    write_(BriefLine(block));
  } else {
    if (!first_) write_("\n");
    write_(TextBlock(block));
  }
  first_ = false;
}

void LookupWriter::AddMore(std::size_t count) {
  // A count of 0 writes nothing, and JSON never gets this note; in text mode a blank line
  // separates it from an earlier block.
  if (json_ || count == 0) return;
  if (!brief_ && !first_) write_("\n");
  write_("… and " + std::to_string(count) + " more (use --max 0)\n");
  first_ = false;
}

void LookupWriter::Finish() {
  // JSON with no blocks writes "[]"; text and brief output write nothing here.
  if (json_) write_(first_ ? "[]\n" : "\n]\n");
}

std::string FormatAsText(const std::vector<LookupBlock>& blocks) {
  std::string text;
  LookupWriter writer(false, [&text](std::string_view part) { text += part; });
  for (const LookupBlock& block : blocks) writer.Add(block);
  writer.Finish();
  return text;
}

std::string FormatAsJson(const std::vector<LookupBlock>& blocks) {
  std::string json;
  LookupWriter writer(true, [&json](std::string_view part) { json += part; });
  for (const LookupBlock& block : blocks) writer.Add(block);
  writer.Finish();
  return json;
}

}  // namespace cli
