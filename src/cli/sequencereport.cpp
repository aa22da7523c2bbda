#include "cli/sequencereport.h"

#include <algorithm>
#include <cstdio>

#include "cli/charttext.h"
#include "cli/shown.h"
#include "core/codeforms.h"
#include "core/explaintables.h"
#include "core/literalforms.h"
#include "core/sequencerows.h"
#include "platform/ansi.h"

namespace cli {

namespace {

using Kind = core::SequenceCode::Kind;

// The English names of the active table in UTF-8, as rows show them.
core::ExplainTable EnglishNames() {
  core::ExplainTable names;
  for (std::size_t code = 0; code < names.size(); ++code)
    names[code] = platform::AnsiToUtf8(core::ExplainE[code]).Units();
  return names;
}

// The row's code as the hex column shows it: "1B", "955C" for a pair.
std::string HexColumn(const core::SequenceRow& row) {
  char text[8];
  std::snprintf(text, sizeof text, row.trail ? "%04X" : "%02X", core::RowValue(row));
  return text;
}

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
std::string TextLine(const core::SequenceRow& row, bool wide) {
  char columns[40];
  std::string shown = Shown(row.shown);
  if (!wide) {
    std::snprintf(columns, sizeof columns, "%6zu  %s  %3u  ", row.offset, HexColumn(row).c_str(),
                  core::RowValue(row));
    // The name column starts at the same place for every row of one-column characters.
    if (shown.size() < 4) shown.append(4 - shown.size(), ' ');
  } else {
    std::snprintf(columns, sizeof columns, "%6zu  %-5s  %5u  ", row.offset,
                  core::RowCode(row).c_str(), core::RowValue(row));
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

std::string JsonRow(const core::SequenceRow& row) {
  std::string json =
      "{\"offset\": " + std::to_string(row.offset) + ", \"hex\": \"" + HexColumn(row) +
      "\", \"dec\": " + std::to_string(core::RowValue(row)) +
      ", \"code\": " + (row.shown.empty() ? std::string("null") : core::JsonQuoted(row.shown)) +
      ", \"name\": " + (row.name.empty() ? std::string("null") : core::JsonQuoted(row.name)) +
      ", \"kind\": \"" + std::string(row.kind) + "\", \"bytes\": \"" + core::RowCode(row) +
      "\", \"character\": " + JsonOrNull(row.character);
  if (!row.note.empty()) json += ", \"note\": " + core::JsonQuoted(row.note);
  return json + "}";
}

}  // namespace

void WriteSequenceAsText(const SequenceReport& report, const core::ByteCharacters& characters,
                         const Sink& write) {
  write("text: " + Shown(report.text) + "\n");
  const core::SequenceRowMaker rows(characters, EnglishNames());
  const bool wide = HasLeadBytes(report);
  ForEachCode(report, characters, [&](const core::SequenceCode& code, std::size_t base) {
    core::SequenceRow row = rows(code);
    row.offset += base;
    write(TextLine(row, wide));
  });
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
  bool first = true;
  ForEachCode(report, characters, [&](const core::SequenceCode& code, std::size_t base) {
    core::SequenceRow row = rows(code);
    row.offset += base;
    write((first ? "\n      " : ",\n      ") + JsonRow(row));
    first = false;
  });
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
