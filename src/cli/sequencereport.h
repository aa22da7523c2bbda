#pragma once
// What --string and --hex print for one sequence: one row per code (offset,
// hex, dec, the mnemonic or character, the English name), a lead byte and
// its trail byte as one code in a code page that has them (95 5C 表, with a
// note where the trail byte is ASCII punctuation), then the whole
// sequence as a C string, a Python bytes literal, a JSON string, a bash word,
// URL encoding and hex bytes; as text, or as one JSON object per sequence.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/doublebyte.h"
#include "core/sequence.h"
#include "core/unicode.h"

namespace cli {

struct SequenceReport {
  std::string text;  // the TEXT as given
  core::Bytes bytes;
  // The sequence decoded through the code page, when it is text there: the
  // JSON form needs characters, not bytes.
  std::optional<std::string> utf8;
  std::string codePage;  // its label ("932", "8859-1"), named in the JSON form
  // The code page's lead and trail bytes; none in a single-byte code page,
  // whose rows are one byte each.
  core::DoubleByteRules rules = {};
};

using Sink = std::function<void(std::string_view)>;

// The report as lines for a terminal, handed to `write` row by row and form
// by form as they are made, so that a long sequence is never held as text;
// everything from the TEXT, the names and the code page is Shown. Ends in a
// line end.
void WriteSequenceAsText(const SequenceReport& report, const core::ByteCharacters& characters,
                         const Sink& write);

// The report as one JSON object, indented for an array, without a line end;
// written as it is made, as above.
void WriteSequenceAsJson(const SequenceReport& report, const core::ByteCharacters& characters,
                         const Sink& write);

// The same, made whole.
std::string SequenceAsText(const SequenceReport& report, const core::ByteCharacters& characters);
std::string SequenceAsJson(const SequenceReport& report, const core::ByteCharacters& characters);

}  // namespace cli
