#include "cli/sequencereport.h"

#include <cstdio>

#include "cli/shown.h"
#include "core/codeforms.h"
#include "core/explaintables.h"
#include "core/literalforms.h"
#include "platform/ansi.h"

namespace cli {

namespace {

struct Row {
  std::size_t offset;
  std::uint8_t code;
  std::string shown;  // the mnemonic, or the character, UTF-8 and exact
  std::string name;   // the English name of the active table, UTF-8
};

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

// What a row shows of each code, made once per code rather than once per
// byte of a long sequence.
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
      if (static_cast<std::size_t>(code) < core::ExplainE.size())
        names_[code] = Trimmed(platform::AnsiToUtf8(core::ExplainE[code]).Units());
    }
  }

  Row operator()(std::size_t offset, std::uint8_t code) const {
    return {offset, code, shown_[code], names_[code]};
  }

 private:
  std::string shown_[256];
  std::string names_[256];
};

std::string Hex(std::uint8_t code) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(code));
  return text;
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
  for (std::size_t offset = 0; offset < report.bytes.size(); ++offset) {
    const Row row = rows(offset, report.bytes[offset]);
    char columns[32];
    std::snprintf(columns, sizeof columns, "%6zu  %s  %3u  ", row.offset, Hex(row.code).c_str(),
                  static_cast<unsigned>(row.code));
    std::string shown = Shown(row.shown);
    // The name column starts at the same place for every row of one-column characters.
    if (shown.size() < 4) shown.append(4 - shown.size(), ' ');
    std::string line = columns + shown + "  " + Shown(row.name);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    write(line + '\n');
  }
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
  for (std::size_t offset = 0; offset < report.bytes.size(); ++offset) {
    const Row row = rows(offset, report.bytes[offset]);
    write((offset == 0 ? "\n      " : ",\n      ") + std::string("{\"offset\": ") +
          std::to_string(row.offset) + ", \"hex\": \"" + Hex(row.code) +
          "\", \"dec\": " + std::to_string(row.code) +
          ", \"code\": " + (row.shown.empty() ? std::string("null") : core::JsonQuoted(row.shown)) +
          ", \"name\": " + (row.name.empty() ? std::string("null") : core::JsonQuoted(row.name)) +
          "}");
  }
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
