#include "platform/codepages.h"

#include <algorithm>

#include "platform/codepagetables_p.h"

namespace platform {

namespace {

std::span<const CodePageEntry> Entries() { return {kCodePageEntries, kCodePageEntryCount}; }

const CodePageEntry* EntryNumbered(int number) {
  for (const CodePageEntry& entry : Entries()) {
    if (entry.number == number) return &entry;
  }
  return nullptr;
}

CodePage PageOf(const CodePageEntry& entry) {
  return {entry.number, entry.label, entry.title, entry.group};
}

// A name as names are compared: ASCII letters in lower case, without '-',
// '_' and blanks, so that "ISO_8859-1", "iso8859 1" and "iso-8859-1" match.
std::string Loose(std::string_view text) {
  std::string loose;
  for (const char c : text) {
    if (c == '-' || c == '_' || c == ' ') continue;
    loose += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
  }
  return loose;
}

// The offered code pages are made once, from the generated entries.
struct Offered {
  std::vector<CodePage> pages;
  Offered() {
    for (const CodePageEntry& entry : Entries()) {
      if (entry.offered) pages.push_back(PageOf(entry));
    }
  }
};

}  // namespace

std::string_view GroupName(CodePageGroup group) {
  switch (group) {
    case CodePageGroup::kWindows: return "Windows";
    case CodePageGroup::kDos: return "DOS";
    case CodePageGroup::kIso8859: return "ISO 8859";
    case CodePageGroup::kOther: return "KOI8 and Mac";
    case CodePageGroup::kDoubleByte: return "Double-byte";
  }
  return {};
}

std::span<const CodePage> OfferedCodePages() {
  static const Offered offered;
  return offered.pages;
}

std::optional<CodePage> CodePageNumbered(int number) {
  if (const CodePageEntry* entry = EntryNumbered(number)) return PageOf(*entry);
  return std::nullopt;
}

std::optional<CodePage> FindCodePage(std::string_view word) {
  const std::string typed = Loose(word);
  if (typed.empty()) return std::nullopt;
  for (const CodePageEntry& entry : Entries()) {
    if (!entry.offered) continue;
    const auto named = [&typed](std::string_view name) {
      return !name.empty() && Loose(name) == typed;
    };
    if (typed == std::to_string(entry.number) || named(entry.label) ||
        std::any_of(entry.names.begin(), entry.names.end(), named)) {
      return PageOf(entry);
    }
  }
  return std::nullopt;
}

std::vector<std::string_view> CodePageNames(int number) {
  std::vector<std::string_view> names;
  if (const CodePageEntry* entry = EntryNumbered(number)) {
    for (const std::string_view name : entry->names) {
      if (!name.empty()) names.push_back(name);
    }
  }
  return names;
}

std::string CodePageLabel(int number) {
  if (const CodePageEntry* entry = EntryNumbered(number)) return std::string(entry->label);
  return std::to_string(number);
}

bool HasByteTable(int number) { return EntryNumbered(number) != nullptr; }

const std::array<char32_t, 256>* GeneratedByteCharacters(int codePage) {
  const CodePageEntry* entry = EntryNumbered(codePage);
  return entry != nullptr ? entry->characters : nullptr;
}

bool IsDoubleByteCodePage(int number) {
  const CodePageEntry* entry = EntryNumbered(number);
  return entry != nullptr && entry->lead[0].first != 0;
}

std::optional<core::Utf8Text> DecodeThroughTable(std::string_view bytes, int codePage,
                                                 const core::Utf8Text& replacement) {
  const CodePageEntry* entry = EntryNumbered(codePage);
  if (entry == nullptr) return std::nullopt;
  const bool doubleByte = IsDoubleByteCodePage(codePage);
  if (doubleByte && entry->pairs == nullptr) return std::nullopt;
  // Each lead byte's row of pairs, -1 for a byte that opens none.
  std::array<int, 256> rowOf;
  rowOf.fill(-1);
  int rows = 0;
  for (const ByteRange& range : entry->lead) {
    if (range.first == 0) continue;
    for (int b = range.first; b <= range.last; ++b) rowOf[static_cast<std::size_t>(b)] = rows++;
  }
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    const int row = rowOf[b];
    if (row >= 0) {
      // A lead byte: a character with its trail byte, else no character of
      // its own, and the next byte is read on its own.
      const auto trail = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
      const std::size_t column = trail - kTrailFirst;
      if (trail >= kTrailFirst && column < kTrailCount && entry->pairs[row][column] != 0) {
        core::AppendUtf8(text, entry->pairs[row][column]);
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

std::array<bool, 256> LeadBytesOfTable(int number) {
  std::array<bool, 256> lead{};
  if (const CodePageEntry* entry = EntryNumbered(number)) {
    for (const ByteRange& range : entry->lead) {
      if (range.first == 0) continue;
      for (int b = range.first; b <= range.last; ++b) lead[static_cast<std::size_t>(b)] = true;
    }
  }
  return lead;
}

std::array<bool, 256> TrailBytesOfTable(int number) {
  // Each double-byte code page's trail bytes, as Windows defines it.
  struct TrailRanges {
    int number;
    std::array<ByteRange, 3> ranges;
  };
  static constexpr TrailRanges kTrailRanges[] = {
      {932, {{{0x40, 0x7E}, {0x80, 0xFC}, {0, 0}}}},
      {936, {{{0x40, 0x7E}, {0x80, 0xFE}, {0, 0}}}},
      {949, {{{0x41, 0x5A}, {0x61, 0x7A}, {0x81, 0xFE}}}},
      {950, {{{0x40, 0x7E}, {0xA1, 0xFE}, {0, 0}}}},
      {1361, {{{0x31, 0x7E}, {0x81, 0xFE}, {0, 0}}}},
  };
  std::array<bool, 256> trail{};
  for (const TrailRanges& page : kTrailRanges) {
    if (page.number != number) continue;
    for (const ByteRange& range : page.ranges) {
      if (range.first == 0) continue;
      for (int b = range.first; b <= range.last; ++b) trail[static_cast<std::size_t>(b)] = true;
    }
  }
  return trail;
}

std::vector<SingleByteCode> WhereIsCharacter(char32_t character) {
  std::vector<SingleByteCode> found;
  if (!core::IsScalarValue(character)) return found;
  for (const CodePageEntry& entry : Entries()) {
    if (!entry.offered) continue;
    if (const std::optional<std::uint8_t> code =
            core::CodeOfCharacter(*entry.characters, character))
      found.push_back({PageOf(entry), *code});
  }
  return found;
}

}  // namespace platform
