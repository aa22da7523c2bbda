#include "platform/codepages.h"

#include <algorithm>

#include "platform/codepagetables_p.h"

namespace platform {

namespace {

// The generated array viewed with its separately defined count, so every lookup below walks the
// same entries in table order.
std::span<const CodePageEntry> Entries() { return {kCodePageEntries, kCodePageEntryCount}; }

// A linear scan of the entries that yields nullptr for a number without a table; each query below
// starts here.
const CodePageEntry* EntryNumbered(int number) { return CodePageEntryNumbered(number); }

CodePage PageOf(const CodePageEntry& entry) {
  return {entry.number, entry.label, entry.title, entry.group};
}

// A name as names are compared: ASCII letters in lower case, without '-',
// '_' and blanks, so that "ISO_8859-1", "iso8859 1" and "iso-8859-1" match.
std::string Loose(std::string_view text) {
  std::string loose;
  for (const char c : text) {
    if (c == '-' || c == '_' || c == ' ') continue;
    // Only ASCII capitals are lowered by adding 32, and bytes above 0x7F pass unchanged;
    // "ISO_8859-1" becomes "iso88591".
    loose += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
  }
  return loose;
}

// The offered code pages are made once, from the generated entries.
struct Offered {
  std::vector<CodePage> pages;
  // Keeps the offered entries in the order they appear in the generated table, so the menu order
  // is the table's order.
  Offered() {
    for (const CodePageEntry& entry : Entries()) {
      if (entry.offered) pages.push_back(PageOf(entry));
    }
  }
};

}  // namespace

const CodePageEntry* CodePageEntryNumbered(int number) {
  for (const CodePageEntry& entry : Entries()) {
    if (entry.number == number) return &entry;
  }
  return nullptr;
}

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
  // A function-local static is built on the first call, with initialisation the language makes
  // thread-safe, and lives for the whole program, so the returned span never dangles.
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
      // Empty strings fill the unused slots of the ten-name array and must never match.
      return !name.empty() && Loose(name) == typed;
    };
    // The number is compared as plain decimal, so "932" matches but "0932" does not; the first
    // matching entry in table order wins.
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
  // Lead ranges are filled from the first slot, so a zero first range means the page has no lead
  // bytes at all.
  return entry != nullptr && entry->lead[0].first != 0;
}

std::array<bool, 256> LeadBytesOfTable(int number) {
  std::array<bool, 256> lead{};
  if (const CodePageEntry* entry = EntryNumbered(number)) {
    for (const ByteRange& range : entry->lead) {
      // {0, 0} marks an unused slot, and ranges are inclusive: {0x81, 0x9F} marks 31 bytes.
      if (range.first == 0) continue;
      for (int b = range.first; b <= range.last; ++b) lead[static_cast<std::size_t>(b)] = true;
    }
  }
  return lead;
}

std::array<bool, 256> TrailBytesOfTable(int number) {
  std::array<bool, 256> trail{};
  if (const CodePageEntry* entry = EntryNumbered(number)) {
    for (const ByteRange& range : entry->trail) {
      if (range.first == 0) continue;
      for (int b = range.first; b <= range.last; ++b) trail[static_cast<std::size_t>(b)] = true;
    }
  }
  return trail;
}

std::vector<SingleByteCode> WhereIsCharacter(char32_t character) {
  std::vector<SingleByteCode> found;
  // A surrogate or a value above U+10FFFF is no character, so it yields an empty list.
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
