#include "cli/sequencereport.h"

#include <cstdio>

#include "cli/shown.h"
#include "core/codeforms.h"
#include "core/explaintables.h"
#include "core/literalforms.h"
#include "core/sequencerows.h"
#include "platform/ansi.h"

namespace cli {

namespace {

// The English names of the active table in UTF-8, as rows show them.
core::ExplainTable EnglishNames() {
  core::ExplainTable names;
  for (std::size_t code = 0; code < names.size(); ++code)
    names[code] = platform::AnsiToUtf8(core::ExplainE[code]).Units();
  return names;
}

std::string Hex(std::uint8_t code) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(code));
  return text;
}

}  // namespace

void WriteSequenceAsText(const SequenceReport& report, const core::ByteCharacters& characters,
                         const Sink& write) {
  write("text: " + Shown(report.text) + "\n");
  const core::SequenceRowMaker rows(characters, EnglishNames());
  for (std::size_t offset = 0; offset < report.bytes.size(); ++offset) {
    const core::SequenceRow row = rows(offset, report.bytes[offset]);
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
  for (const core::LabelledSequenceForm& form : core::kLabelledSequenceForms) {
    if (!core::HasLabelledForm(form, report.bytes, report.utf8)) continue;
    write(std::string(form.label) + ": ");
    core::WriteLabelledForm(form, report.bytes, report.utf8, form.form ? write : shown);
    write("\n");
  }
}

void WriteSequenceAsJson(const SequenceReport& report, const core::ByteCharacters& characters,
                         const Sink& write) {
  write("  {\n    \"text\": " + core::JsonQuoted(report.text) +
        ",\n    \"code_page\": " + core::JsonQuoted(report.codePage) + ",\n    \"codes\": [");
  const core::SequenceRowMaker rows(characters, EnglishNames());
  for (std::size_t offset = 0; offset < report.bytes.size(); ++offset) {
    const core::SequenceRow row = rows(offset, report.bytes[offset]);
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
  for (const core::LabelledSequenceForm& form : core::kLabelledSequenceForms) {
    std::string key = form.label;
    for (char& c : key) c = c == ' ' ? '_' : c;
    write(",\n    \"" + key + "\": ");
    if (!core::HasLabelledForm(form, report.bytes, report.utf8)) {
      write("null");
      continue;
    }
    write("\"");
    core::WriteLabelledForm(form, report.bytes, report.utf8, quoted);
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
