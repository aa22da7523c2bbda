// The pairs of the double-byte code pages, both ways, from the generated
// tables: no system converter is asked, so every build answers the same.
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/codepagetables_p.h"

namespace platform {

namespace {

// The row of `lead` in `entry`'s pairs, or -1 for a byte that leads nothing.
int RowOf(const CodePageEntry& entry, unsigned char lead) {
  int row = 0;
  for (const ByteRange& range : entry.lead) {
    if (range.first == 0) break;
    if (lead >= range.first && lead <= range.last) return row + (lead - range.first);
    row += range.last - range.first + 1;
  }
  return -1;
}

char32_t PairOf(const CodePageEntry& entry, unsigned char lead, unsigned char trail) {
  const PairTable& pairs = entry.pairs;
  const int row = RowOf(entry, lead);
  if (pairs.characters == nullptr || row < 0 || trail < pairs.trailFirst) {
    return core::kNoCharacter;
  }
  const std::size_t column = trail - pairs.trailFirst;
  if (column >= pairs.width) return core::kNoCharacter;
  const char16_t character = pairs.characters[static_cast<std::size_t>(row) * pairs.width + column];
  return character != 0 ? character : core::kNoCharacter;
}

// A character and the pair that is the way back to it.
struct WayBack {
  char16_t character;
  std::uint16_t pair;
};

// Every pair of `entry` that is the way back to its character, by character.
std::vector<WayBack> MakeWayBack(const CodePageEntry& entry) {
  std::vector<WayBack> ways;
  for (const ByteRange& range : entry.lead) {
    if (range.first == 0) break;
    for (int lead = range.first; lead <= range.last; ++lead) {
      for (int trail = entry.pairs.trailFirst; trail <= 0xFF; ++trail) {
        const char32_t character =
            PairOf(entry, static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
        const auto pair = static_cast<std::uint16_t>(lead << 8 | trail);
        if (character == core::kNoCharacter ||
            std::binary_search(entry.pairs.notWayBack.begin(), entry.pairs.notWayBack.end(), pair))
          continue;
        ways.push_back({static_cast<char16_t>(character), pair});
      }
    }
  }
  std::sort(ways.begin(), ways.end(),
            [](const WayBack& a, const WayBack& b) { return a.character < b.character; });
  return ways;
}

// Made the first time a code page's way back is asked for, and kept.
const std::vector<WayBack>& WayBackOf(const CodePageEntry& entry) {
  static std::mutex guard;
  static std::map<int, std::unique_ptr<const std::vector<WayBack>>> made;
  const std::lock_guard<std::mutex> lock(guard);
  std::unique_ptr<const std::vector<WayBack>>& ways = made[entry.number];
  if (!ways) ways = std::make_unique<const std::vector<WayBack>>(MakeWayBack(entry));
  return *ways;
}

}  // namespace

char32_t PairCharacter(int number, std::uint8_t lead, std::uint8_t trail) {
  const CodePageEntry* entry = CodePageEntryNumbered(number);
  if (entry == nullptr || !TrailBytesOfTable(number)[trail]) return core::kNoCharacter;
  return PairOf(*entry, lead, trail);
}

std::optional<core::Utf8Text> DecodeThroughTable(std::string_view bytes, int codePage,
                                                 const core::Utf8Text& replacement) {
  const CodePageEntry* entry = CodePageEntryNumbered(codePage);
  if (entry == nullptr) return std::nullopt;
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (RowOf(*entry, b) >= 0) {
      // A lead byte: a character with its trail byte, else no character of
      // its own, and the next byte is read on its own.
      const char32_t character = i + 1 < bytes.size()
                                     ? PairOf(*entry, b, static_cast<unsigned char>(bytes[i + 1]))
                                     : core::kNoCharacter;
      if (character != core::kNoCharacter) {
        core::AppendUtf8(text, character);
        ++i;
      } else {
        text += replacement.UnitsView();
      }
      continue;
    }
    const char32_t character = (*entry->characters)[b];
    if (core::IsScalarValue(character)) {
      core::AppendUtf8(text, character);
    } else {
      text += replacement.UnitsView();
    }
  }
  return core::Utf8Text(std::move(text));
}

std::optional<std::string> EncodeThroughTable(char32_t character, int codePage) {
  const CodePageEntry* entry = CodePageEntryNumbered(codePage);
  if (entry == nullptr || !core::IsScalarValue(character)) return std::nullopt;
  if (const std::optional<std::uint8_t> code = core::CodeOfCharacter(*entry->characters, character))
    return std::string(1, static_cast<char>(*code));
  if (entry->pairs.characters == nullptr || character > 0xFFFF) return std::nullopt;
  const std::vector<WayBack>& ways = WayBackOf(*entry);
  const auto found =
      std::lower_bound(ways.begin(), ways.end(), character,
                       [](const WayBack& way, char32_t wanted) { return way.character < wanted; });
  if (found == ways.end() || found->character != character) return std::nullopt;
  return std::string{static_cast<char>(found->pair >> 8), static_cast<char>(found->pair & 0xFF)};
}

}  // namespace platform
