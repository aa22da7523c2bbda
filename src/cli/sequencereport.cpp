#include "cli/sequencereport.h"

#include <algorithm>
#include <cstdio>

#include "cli/charttext.h"
#include "cli/shown.h"
#include "core/codeforms.h"
#include "core/explaintables.h"
#include "core/literalforms.h"
#include "core/unicodenames.h"
#include "platform/ansi.h"

namespace cli {

namespace {

using Kind = core::SequenceCode::Kind;

struct Row {
  std::size_t offset;
  std::string hex;    // "1B", "955C" for a pair
  unsigned dec;       // 27, 38236 for a pair
  std::string shown;  // the mnemonic, or the character, UTF-8 and exact
  std::string name;   // the English name of the active table, a pair's Unicode name, UTF-8
  std::string bytes;  // "1B", "95 5C"
  std::optional<std::string> character;  // what the code stands for in the code page
  std::string_view kind;                 // "byte", "pair", "lead byte at end", …
  std::string note;                      // why the row matters to a byte reader, or empty
};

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

std::string Utf8Of(char32_t c) {
  std::string text;
  core::AppendUtf8(text, c);
  return text;
}

// What a row shows of each code, made once per byte value rather than once
// per byte of a long sequence.
class RowMaker {
 public:
  explicit RowMaker(const core::ByteCharacters& characters) {
    for (int code = 0; code <= 0xFF; ++code) {
      std::string& shown = shown_[code];
      if (code <= 0x20 || code == 0x7F) {
        shown = Trimmed(core::ControlMnemonic(code));
      } else if (const std::optional<char32_t> c =
                     core::CharacterOfCode(characters, static_cast<std::uint8_t>(code))) {
        core::AppendUtf8(shown, *c);
      }
      if (const std::optional<char32_t> c =
              core::CharacterOfCode(characters, static_cast<std::uint8_t>(code))) {
        characters_[code] = Utf8Of(*c);
      }
      if (static_cast<std::size_t>(code) < core::ExplainE.size())
        names_[code] = Trimmed(platform::AnsiToUtf8(core::ExplainE[code]).Units());
    }
  }

  Row operator()(const core::SequenceCode& code, std::size_t base) const {
    const std::size_t offset = base + code.offset;
    const std::uint8_t b = code.byte;
    switch (code.kind) {
      case Kind::kByte:
        return {offset, Hex(b), b, shown_[b], names_[b], Hex(b), characters_[b], "byte", {}};
      case Kind::kLeadAtEnd:
        return {offset,
                Hex(b),
                b,
                {},
                "lead byte without its trail byte: nothing follows",
                Hex(b),
                std::nullopt,
                "lead byte at end",
                {}};
      case Kind::kLeadWithoutTrail:
        return {offset,
                Hex(b),
                b,
                {},
                "lead byte without its trail byte: the byte after it is none",
                Hex(b),
                std::nullopt,
                "lead byte without trail byte",
                {}};
      case Kind::kPair: break;
    }
    Row row{offset,
            Hex(b) + Hex(code.trail),
            (unsigned{b} << 8) | code.trail,
            {},
            {},
            Hex(b) + ' ' + Hex(code.trail),
            std::nullopt,
            "pair",
            {}};
    if (code.character != core::kNoCharacter) {
      row.character = row.shown = Utf8Of(code.character);
      row.name = std::string(core::UnicodeName(code.character));
    } else {
      row.name = "pair the code page leaves unassigned";
    }
    if (core::IsAsciiPunctuationTrail(code.trail)) {
      row.note = "the trail byte " + Hex(code.trail) + " is " + Utf8Of(code.trail) + " (" +
                 std::string(core::UnicodeName(code.trail)) +
                 ") in ASCII: a program that reads the bytes as ASCII mis-splits " +
                 (row.shown.empty() ? std::string("the pair") : row.shown) + " there";
    }
    return row;
  }

 private:
  std::string shown_[256];
  std::string names_[256];
  std::optional<std::string> characters_[256];
};

// Every code of `bytes` through the code page, handed to `each` in order.
// The bytes are split a piece at a time, so that a long sequence is never
// held as codes whole; a piece ending in a lead byte hands it to the next.
void ForEachCode(const SequenceReport& report, const core::ByteCharacters& characters,
                 const std::function<void(const core::SequenceCode&, std::size_t base)>& each) {
  constexpr std::size_t kPiece = 4096;
  const core::Bytes& bytes = report.bytes;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = std::min(bytes.size(), start + kPiece);
    const core::Bytes piece(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                            bytes.begin() + static_cast<std::ptrdiff_t>(end));
    std::size_t next = end;
    for (const core::SequenceCode& code : core::SplitIntoCodes(piece, characters, report.rules)) {
      if (code.kind == Kind::kLeadAtEnd && end < bytes.size()) {
        next = start + code.offset;
        break;
      }
      each(code, start);
    }
    start = next;
  }
}

// True when a row of the report is other than one byte of its own: then the
// hex and decimal columns are widened for the two bytes of a pair.
bool HasLeadBytes(const SequenceReport& report) {
  return std::any_of(report.bytes.begin(), report.bytes.end(),
                     [&report](std::uint8_t b) { return report.rules.lead[b]; });
}

// One row for a terminal. A report of single bytes keeps the narrow columns.
std::string TextLine(const Row& row, bool wide) {
  char columns[40];
  std::string shown = Shown(row.shown);
  if (!wide) {
    std::snprintf(columns, sizeof columns, "%6zu  %s  %3u  ", row.offset, row.hex.c_str(), row.dec);
    // The name column starts at the same place for every row of one-column characters.
    if (shown.size() < 4) shown.append(4 - shown.size(), ' ');
  } else {
    std::snprintf(columns, sizeof columns, "%6zu  %-5s  %5u  ", row.offset, row.bytes.c_str(),
                  row.dec);
    int width = 0;
    for (const char32_t c : core::DecodeUtf8(shown).value_or(std::u32string())) {
      width += DisplayWidth(c);
    }
    if (width < 4) shown.append(static_cast<std::size_t>(4 - width), ' ');
  }
  std::string line = columns + shown + "  " + Shown(row.name);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  line += '\n';
  if (!row.note.empty()) line += "        note: " + Shown(row.note) + '\n';
  return line;
}

std::string JsonOrNull(const std::optional<std::string>& text) {
  return text ? core::JsonQuoted(*text) : std::string("null");
}

std::string JsonRow(const Row& row) {
  std::string json =
      "{\"offset\": " + std::to_string(row.offset) + ", \"hex\": \"" + row.hex +
      "\", \"dec\": " + std::to_string(row.dec) +
      ", \"code\": " + (row.shown.empty() ? std::string("null") : core::JsonQuoted(row.shown)) +
      ", \"name\": " + (row.name.empty() ? std::string("null") : core::JsonQuoted(row.name)) +
      ", \"kind\": \"" + std::string(row.kind) + "\", \"bytes\": \"" + row.bytes +
      "\", \"character\": " + JsonOrNull(row.character);
  if (!row.note.empty()) json += ", \"note\": " + core::JsonQuoted(row.note);
  return json + "}";
}

struct Form {
  const char* key;
  std::optional<core::SequenceForm> form;  // nullopt: the JSON string
};

constexpr Form kForms[] = {
    {"c string", core::SequenceForm::CString},
    {"python", core::SequenceForm::Python},
    {"json", std::nullopt},
    {"shell", core::SequenceForm::Shell},
    {"url", core::SequenceForm::Url},
    {"hex", core::SequenceForm::Hex},
};

bool Exists(const Form& form, const SequenceReport& report) {
  return form.form ? core::HasSequenceForm(*form.form, report.bytes) : report.utf8.has_value();
}

// The form's text as it is made; `escape` turns each piece into what the
// output holds (Shown for the terminal, a JSON string's inside for JSON).
void WriteForm(const Form& form, const SequenceReport& report, const Sink& write) {
  if (form.form) {
    core::WriteSequenceForm(*form.form, report.bytes, write);
  } else {
    core::WriteJsonQuoted(*report.utf8, write);
  }
}

}  // namespace

void WriteSequenceAsText(const SequenceReport& report, const core::ByteCharacters& characters,
                         const Sink& write) {
  write("text: " + Shown(report.text) + "\n");
  const RowMaker rows(characters);
  const bool wide = HasLeadBytes(report);
  ForEachCode(report, characters, [&](const core::SequenceCode& code, std::size_t base) {
    write(TextLine(rows(code, base), wide));
  });
  // The forms are printable ASCII but for the JSON string's characters,
  // which are Shown piece by piece (a piece never cuts a character).
  const Sink shown = [&write](std::string_view piece) { write(Shown(piece)); };
  for (const Form& form : kForms) {
    if (!Exists(form, report)) continue;
    write(std::string(form.key) + ": ");
    WriteForm(form, report, form.form ? write : shown);
    write("\n");
  }
}

void WriteSequenceAsJson(const SequenceReport& report, const core::ByteCharacters& characters,
                         const Sink& write) {
  write("  {\n    \"text\": " + core::JsonQuoted(report.text) +
        ",\n    \"code_page\": " + core::JsonQuoted(report.codePage) + ",\n    \"codes\": [");
  const RowMaker rows(characters);
  bool first = true;
  ForEachCode(report, characters, [&](const core::SequenceCode& code, std::size_t base) {
    write((first ? "\n      " : ",\n      ") + JsonRow(rows(code, base)));
    first = false;
  });
  write(report.bytes.empty() ? "]" : "\n    ]");
  // A form's text goes into a JSON string: its pieces escaped as they come.
  const Sink quoted = [&write](std::string_view piece) {
    const std::string escaped = core::JsonQuoted(piece);
    write(std::string_view(escaped).substr(1, escaped.size() - 2));
  };
  for (const Form& form : kForms) {
    std::string key = form.key;
    for (char& c : key) c = c == ' ' ? '_' : c;
    write(",\n    \"" + key + "\": ");
    if (!Exists(form, report)) {
      write("null");
      continue;
    }
    write("\"");
    WriteForm(form, report, quoted);
    write("\"");
  }
  write("\n  }");
}

std::string SequenceAsText(const SequenceReport& report, const core::ByteCharacters& characters) {
  std::string text;
  WriteSequenceAsText(report, characters, [&text](std::string_view piece) { text += piece; });
  return text;
}

std::string SequenceAsJson(const SequenceReport& report, const core::ByteCharacters& characters) {
  std::string json;
  WriteSequenceAsJson(report, characters, [&json](std::string_view piece) { json += piece; });
  return json;
}

}  // namespace cli
