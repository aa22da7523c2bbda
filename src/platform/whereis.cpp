/*
 * Describes where a character lies across the offered code pages. FindCharacter collects its
 * single-byte places from WhereIsCharacter and its two-byte encodings in the double-byte pages,
 * and WhereaboutsText turns that into one UTF-8 line. The single-byte places are grouped by byte
 * only when the text is made.
 */
#include "platform/whereis.h"

#include <algorithm>
#include <cstdio>

#include "core/unicodenames.h"
#include "platform/ansi.h"

namespace platform {

namespace {

// The buffer holds "U+" plus up to eight hex digits, enough for any 32-bit value.
std::string Hex(unsigned value, const char* format) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

struct ByteGroup {
  std::uint8_t code;
  std::vector<std::string_view> labels;
};

// The code pages that have the character at the same byte, together; the
// byte most of them share first, then in the order the bytes were met.
std::vector<ByteGroup> GroupedByByte(const std::vector<SingleByteCode>& found) {
  std::vector<ByteGroup> groups;
  for (const SingleByteCode& entry : found) {
    // A linear search, so the groups stay in the order their bytes were first met.
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&entry](const ByteGroup& g) { return g.code == entry.code; });
    if (group == groups.end()) group = groups.insert(groups.end(), {entry.code, {}});
    group->labels.push_back(entry.codePage.label);
  }
  // Being stable, it keeps groups of equal size in the order met. For example, E9/1250, 82/437 and
  // E9/1252 give E9 {1250, 1252} first, then 82 {437}.
  std::stable_sort(groups.begin(), groups.end(), [](const ByteGroup& a, const ByteGroup& b) {
    return a.labels.size() > b.labels.size();
  });
  return groups;
}

}  // namespace

Whereabouts FindCharacter(char32_t character) {
  Whereabouts whereabouts{character, WhereIsCharacter(character), {}};
  for (const CodePage& page : OfferedCodePages()) {
    if (page.group != CodePageGroup::kDoubleByte) continue;
    const std::optional<std::string> bytes = EncodeCharacter(character, page.number);
    // Only an encoding of exactly two bytes is listed; a failure or a one-byte answer is left out.
    if (bytes && bytes->size() == 2) whereabouts.doubleByte.push_back({page, *bytes});
  }
  return whereabouts;
}

std::string WhereaboutsText(const Whereabouts& whereabouts, int codePage) {
  std::string text = Hex(static_cast<unsigned>(whereabouts.character), "U+%04X");
  if (const std::string name = core::UnicodeName(whereabouts.character); !name.empty()) {
    text += ' ';
    text += name;
  }
  text += "; code page " + CodePageLabel(codePage) + " has no single byte for it";
  if (whereabouts.singleByte.empty() && whereabouts.doubleByte.empty()) {
    return text + "; no offered code page has it";
  }
  for (const ByteGroup& group : GroupedByByte(whereabouts.singleByte)) {
    text += "; " + Hex(group.code, "0x%02X") + " in ";
    for (std::size_t i = 0; i < group.labels.size(); ++i) {
      if (i > 0) text += ", ";
      text += group.labels[i];
    }
  }
  for (const DoubleByteCode& code : whereabouts.doubleByte) {
    // Each byte is cast to unsigned char so that a byte above 0x7F prints as two hex digits, not
    // sign-extended.
    text += "; " + Hex(static_cast<unsigned char>(code.bytes[0]), "%02X") + ' ' +
            Hex(static_cast<unsigned char>(code.bytes[1]), "%02X") + " in " +
            std::string(code.codePage.label);
  }
  return text;
}

}  // namespace platform
