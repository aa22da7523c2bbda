#include "cli/sequencereport.h"

#include <cstdio>
#include <vector>

#include "cli/lookupreport.h"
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

std::vector<Row> Rows(const core::Bytes& bytes, const core::ByteCharacters& characters) {
  std::vector<Row> rows;
  rows.reserve(bytes.size());
  for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
    const std::uint8_t code = bytes[offset];
    Row row{offset, code, {}, {}};
    if (code <= 0x20 || code == 0x7F) {
      row.shown = Trimmed(core::ControlMnemonic(code));
    } else if (const std::optional<char32_t> c = core::CharacterOfCode(characters, code)) {
      core::AppendUtf8(row.shown, *c);
    }
    if (code < core::ExplainE.size())
      row.name = Trimmed(platform::AnsiToUtf8(core::ExplainE[code]).Units());
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string Hex(std::uint8_t code) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(code));
  return text;
}

struct Form {
  const char* key;
  std::optional<std::string> value;  // nullopt: the form does not exist
};

std::vector<Form> Forms(const SequenceReport& report) {
  const core::SequenceForms forms = core::MakeSequenceForms(report.bytes);
  return {
      {"c string", forms.cString},
      {"python", forms.python},
      {"json", report.utf8 ? std::optional(core::JsonQuoted(*report.utf8)) : std::nullopt},
      {"shell", forms.shell.empty() ? std::nullopt : std::optional(forms.shell)},
      {"url", forms.url},
      {"hex", forms.hex},
  };
}

}  // namespace

std::string SequenceAsText(const SequenceReport& report, const core::ByteCharacters& characters) {
  std::string text = "text: " + Shown(report.text) + "\n";
  for (const Row& row : Rows(report.bytes, characters)) {
    char columns[32];
    std::snprintf(columns, sizeof columns, "%6zu  %s  %3u  ", row.offset, Hex(row.code).c_str(),
                  static_cast<unsigned>(row.code));
    std::string shown = Shown(row.shown);
    // The name column starts at the same place for every row of one-column characters.
    if (shown.size() < 4) shown.append(4 - shown.size(), ' ');
    text += columns + shown + "  " + Shown(row.name);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    text += '\n';
  }
  for (const Form& form : Forms(report)) {
    if (form.value) text += std::string(form.key) + ": " + Shown(*form.value) + '\n';
  }
  return text;
}

std::string SequenceAsJson(const SequenceReport& report, const core::ByteCharacters& characters) {
  std::string json = "  {\n    \"text\": " + core::JsonQuoted(report.text) +
                     ",\n    \"code_page\": " + core::JsonQuoted(report.codePage) +
                     ",\n    \"codes\": [";
  const std::vector<Row> rows = Rows(report.bytes, characters);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    json += i == 0 ? "\n      " : ",\n      ";
    json += "{\"offset\": " + std::to_string(row.offset) + ", \"hex\": \"" + Hex(row.code) +
            "\", \"dec\": " + std::to_string(row.code) + ", \"code\": " +
            (row.shown.empty() ? std::string("null") : core::JsonQuoted(row.shown)) +
            ", \"name\": " + (row.name.empty() ? std::string("null") : core::JsonQuoted(row.name)) +
            "}";
  }
  json += rows.empty() ? "]" : "\n    ]";
  for (const Form& form : Forms(report)) {
    std::string key = form.key;
    for (char& c : key) c = c == ' ' ? '_' : c;
    json += ",\n    \"" + key +
            "\": " + (form.value ? core::JsonQuoted(*form.value) : std::string("null"));
  }
  return json + "\n  }";
}

}  // namespace cli
