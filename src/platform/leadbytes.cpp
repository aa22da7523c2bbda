// The lead bytes of the double-byte code pages, and which bytes a decoder
// replaced were lead bytes.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ansi.h"

namespace platform {

namespace {

// True when `text` is exactly one Unicode character other than U+FFFD.
bool IsOneCharacter(const core::Utf8Text& text) {
  const std::string& units = text.Units();
  if (units.empty() || units == "\xEF\xBF\xBD") return false;
  const auto lead = static_cast<unsigned char>(units[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return units.size() == length;
}

struct CodePageBytes {
  core::ByteCharacters characters;
  std::array<bool, 256> lead;
};

struct ByteRange {
  int first;
  int last;
};

// The lead-byte ranges of the double-byte code pages, as Windows gives them
// (GetCPInfo). Structural: a range's byte is a lead byte even where no
// character of the code page starts with it (0x85 in 932).
std::array<bool, 256> FindLeadBytes(int codePage) {
  static const std::map<int, std::vector<ByteRange>> kRanges = {
      {932, {{0x81, 0x9F}, {0xE0, 0xFC}}},
      {936, {{0x81, 0xFE}}},
      {949, {{0x81, 0xFE}}},
      {950, {{0x81, 0xFE}}},
      {1361, {{0x84, 0xD3}, {0xD8, 0xDE}, {0xE0, 0xF9}}},
  };
  std::array<bool, 256> lead{};
  const auto ranges = kRanges.find(codePage);
  if (ranges == kRanges.end()) return lead;
  for (const ByteRange& range : ranges->second)
    for (int b = range.first; b <= range.last; ++b) lead[static_cast<std::size_t>(b)] = true;
  return lead;
}

// Made once per code page and kept: the characters take 256 conversions.
const CodePageBytes& BytesOf(int codePage) {
  static std::mutex guard;
  static std::map<int, CodePageBytes> found;
  const std::lock_guard<std::mutex> lock(guard);
  auto place = found.find(codePage);
  if (place == found.end()) {
    place =
        found.emplace(codePage, CodePageBytes{ByteCharactersOf(codePage), FindLeadBytes(codePage)})
            .first;
  }
  return place->second;
}

}  // namespace

const std::array<bool, 256>& LeadBytesOf(int codePage) { return BytesOf(codePage).lead; }

std::vector<bool> ReplacedBytesAreLead(std::string_view bytes, int codePage) {
  const std::array<bool, 256>& lead = BytesOf(codePage).lead;
  const core::ByteCharacters& characters = BytesOf(codePage).characters;
  std::vector<bool> replaced;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (lead[b] && i + 1 < bytes.size() &&
        IsOneCharacter(DecodeToUtf8(bytes.substr(i, 2), codePage))) {
      ++i;  // a whole double-byte character
    } else if (!core::IsScalarValue(characters[b])) {
      replaced.push_back(lead[b]);
    }
  }
  return replaced;
}

}  // namespace platform
