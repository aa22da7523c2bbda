// The lead bytes of the double-byte code pages, and which bytes a decoder
// replaced were lead bytes.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ansi.h"
#include "platform/codepages.h"

namespace platform {

namespace {

// True when `text` is exactly one Unicode character other than U+FFFD.
bool IsOneCharacter(const core::Utf8Text& text) {
  const std::string& units = text.Units();
  if (units.empty() || units == "\xEF\xBF\xBD") return false;
  const auto lead = static_cast<unsigned char>(units[0]);
  // The expected length comes from the first UTF-8 byte: below 0x80 is one unit, below 0xE0 two,
  // below 0xF0 three, else four. For example, "é" is C3 A9, so lead 0xC3 gives 2 and the size of 2
  // matches.
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return units.size() == length;
}

struct CodePageBytes {
  core::ByteCharacters characters;
  std::array<bool, 256> lead;
};

// Made once per code page and kept: the characters take 256 conversions.
const CodePageBytes& BytesOf(int codePage) {
  // Entries in a std::map never move when others are inserted, so the reference returned for one
  // code page stays valid while later calls add more.
  static std::mutex guard;
  static std::map<int, CodePageBytes> found;
  const std::lock_guard<std::mutex> lock(guard);
  auto place = found.find(codePage);
  if (place == found.end()) {
    place = found
                .emplace(codePage,
                         CodePageBytes{ByteCharactersOf(codePage), LeadBytesOfTable(codePage)})
                .first;
  }
  return place->second;
}

}  // namespace

core::DoubleByteRules DoubleByteRulesOf(int number) {
  core::DoubleByteRules rules;
  rules.lead = LeadBytesOf(number);
  // A code page without lead bytes returns rules with only the lead table set; the trail table and
  // both pair functions stay empty.
  if (!rules.HasLeadBytes()) return rules;
  rules.trail = TrailBytesOfTable(number);
  rules.pairCharacter = [number](std::uint8_t lead, std::uint8_t trail) {
    return PairCharacter(number, lead, trail);
  };
  rules.pairOfCharacter =
      [number](char32_t character) -> std::optional<std::array<std::uint8_t, 2>> {
    const std::optional<std::string> bytes = EncodeCharacter(character, number);
    // A character with no encoding, or with a single-byte one, is not a pair.
    if (!bytes || bytes->size() != 2) return std::nullopt;
    return std::array{static_cast<std::uint8_t>((*bytes)[0]),
                      static_cast<std::uint8_t>((*bytes)[1])};
  };
  return rules;
}

const std::array<bool, 256>& LeadBytesOf(int codePage) { return BytesOf(codePage).lead; }

std::vector<bool> ReplacedBytesAreLead(std::string_view bytes, int codePage) {
  const std::array<bool, 256>& lead = BytesOf(codePage).lead;
  const core::ByteCharacters& characters = BytesOf(codePage).characters;
  std::vector<bool> replaced;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // A lead byte that decodes, with its next byte, to exactly one real character consumes both. A
    // lead byte at the end of the input, or with a bad trail, falls to the single-byte check. If
    // its single-byte character is not a scalar value, it counts as replaced.
    if (lead[b] && i + 1 < bytes.size() &&
        IsOneCharacter(DecodeToUtf8(bytes.substr(i, 2), codePage))) {
      ++i;  // a whole double-byte character
    } else if (!core::IsScalarValue(characters[b])) {
      replaced.push_back(lead[b]);
    }
  }
  // Holds one flag per replaced byte, in input order, true where that byte was a lead byte.
  return replaced;
}

}  // namespace platform
