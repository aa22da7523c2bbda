#pragma once
// What --lookup prints for one reading of a text: the code, how it was read,
// the nine forms the window's menu copies and the literal forms, as `key:
// value` lines or as JSON. Every text is UTF-8, the names converted from the
// ANSI code page.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codereader.h"
#include "core/unicode.h"

namespace cli {

struct Field {
  std::string key;                   // "code", "read as", "hex", …, "c string", "utf-8"
  std::optional<std::string> value;  // nullopt when the form does not exist for the code

  bool operator==(const Field&) const = default;
};

using LookupBlock = std::vector<Field>;

// The block of one reading: "code" (0x1B), "read as" (the notation's name),
// "hex", "dec", "oct", "bin", "str", "exp", "jpn", "chr", "mix" exactly as the
// window's menu copies them (from the active tables), then one field per
// literal form, its key the form's name in lower case ("c character").
LookupBlock MakeLookupBlock(const core::Reading& reading, const core::ByteCharacters& characters);

// One `key: value` line per field that exists, blocks separated by a blank line.
std::string FormatAsText(const std::vector<LookupBlock>& blocks);

// One JSON array of objects, a member per field ("read_as": spaces in keys
// become "_"), null for a form that does not exist.
std::string FormatAsJson(const std::vector<LookupBlock>& blocks);

}  // namespace cli
