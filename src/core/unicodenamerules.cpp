// The Unicode names of the characters of the code pages: the ideographs and
// the Hangul syllables by Unicode's rules, the others from the generated word
// lists (unicodenames.cpp).
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "core/commonnames.h"
#include "core/unicodenames.h"
#include "core/unicodenames_p.h"

namespace core {

namespace {

using detail::CodeRange;
using detail::kNameTable;

// Used both to build names and, after NormalizedName, to recognise typed names.
constexpr std::string_view kUnifiedPrefix = "CJK UNIFIED IDEOGRAPH-";
constexpr std::string_view kCompatibilityPrefix = "CJK COMPATIBILITY IDEOGRAPH-";
constexpr std::string_view kHangulPrefix = "HANGUL SYLLABLE ";

// Unicode's Hangul syllables: 19 leading consonants, 21 vowels and 28
// trailing consonants (the first none), each with its short name.
constexpr char32_t kHangulFirst = 0xAC00;
// The empty short name at index 11 lets a syllable name start with its vowel; HangulOfName can
// always match it as a prefix.
constexpr std::array<std::string_view, 19> kLeading = {"G", "GG", "N", "D",  "DD", "R", "M",
                                                       "B", "BB", "S", "SS", "",   "J", "JJ",
                                                       "C", "K",  "T", "P",  "H"};
constexpr std::array<std::string_view, 21> kVowels = {"A",   "AE", "YA", "YAE", "EO", "E",  "YEO",
                                                      "YE",  "O",  "WA", "WAE", "OE", "YO", "U",
                                                      "WEO", "WE", "WI", "YU",  "EU", "YI", "I"};
constexpr std::array<std::string_view, 28> kTrailing = {
    "",   "G",  "GG", "GS", "N",  "NJ", "NH", "D",  "L", "LG", "LM", "LB", "LS", "LT",
    "LP", "LH", "M",  "B",  "BS", "S",  "SS", "NG", "J", "C",  "K",  "T",  "P",  "H"};
// 19 × 21 × 28 = 11172 syllables, so U+AC00 to U+D7A3.
constexpr char32_t kHangulCount = kLeading.size() * kVowels.size() * kTrailing.size();

// Range bounds are inclusive; the search is linear over the ranges.
bool InRanges(std::span<const CodeRange> ranges, char32_t c) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [c](const CodeRange& r) { return c >= r.first && c <= r.last; });
}

std::span<const CodeRange> Unified() {
  return {detail::kUnifiedIdeographs, detail::kUnifiedIdeographsCount};
}

std::span<const CodeRange> Compatibility() {
  return {detail::kCompatibilityIdeographs, detail::kCompatibilityIdeographsCount};
}

// The index splits as lead × 588 + vowel × 28 + trailing. U+AC01 has index 1: lead 0 "G", vowel 0
// "A", trailing 1 "G", giving "HANGUL SYLLABLE GAG".
std::string HangulName(char32_t c) {
  const char32_t index = c - kHangulFirst;
  const std::size_t perLeading = kVowels.size() * kTrailing.size();
  std::string name(kHangulPrefix);
  name += kLeading[index / perLeading];
  name += kVowels[index % perLeading / kTrailing.size()];
  name += kTrailing[index % kTrailing.size()];
  return name;
}

// The syllable whose short names, joined, are `jamo` (in lower case: "gagg"),
// or kNoCharacter. The same letters may split more than one way ("gagg" is
// G-A-GG, never GG-...), so every split is tried.
char32_t HangulOfName(std::string_view jamo) {
  // Compares a lower-case typed piece with an upper-case table entry by shifting each table letter
  // up by 32, so typed upper case never matches.
  const auto same = [](std::string_view lower, std::string_view upper) {
    return std::equal(lower.begin(), lower.end(), upper.begin(), upper.end(),
                      [](char l, char u) { return l == static_cast<char>(u + ('a' - 'A')); });
  };
  // Every leading and vowel prefix is tried, and the trailing part must match whole; the first
  // split in table order wins. "gagg" becomes G, A, GG, which is U+AC02.
  for (std::size_t l = 0; l < kLeading.size(); ++l) {
    if (jamo.size() < kLeading[l].size() || !same(jamo.substr(0, kLeading[l].size()), kLeading[l]))
      continue;
    const std::string_view afterLeading = jamo.substr(kLeading[l].size());
    for (std::size_t v = 0; v < kVowels.size(); ++v) {
      if (afterLeading.size() < kVowels[v].size() ||
          !same(afterLeading.substr(0, kVowels[v].size()), kVowels[v]))
        continue;
      const std::string_view trailing = afterLeading.substr(kVowels[v].size());
      for (std::size_t t = 0; t < kTrailing.size(); ++t) {
        if (same(trailing, kTrailing[t])) {
          // The inverse of HangulName's split: (l × 21 + v) × 28 + t added to U+AC00.
          return kHangulFirst +
                 static_cast<char32_t>((l * kVowels.size() + v) * kTrailing.size() + t);
        }
      }
    }
  }
  return kNoCharacter;
}

std::string_view Word(std::uint16_t word) {
  // wordEnds holds cumulative end offsets into wordText: word w runs from wordEnds[w-1] (0 for the
  // first word) to wordEnds[w].
  const std::size_t begin = word == 0 ? 0 : kNameTable.wordEnds[word - 1];
  return {kNameTable.wordText + begin, kNameTable.wordEnds[word] - begin};
}

std::string StoredName(std::size_t entry) {
  const std::size_t first = kNameTable.named[entry].firstWord;
  // An entry's words run up to the next entry's first word, and for the last entry up to
  // nameWordCount.
  const std::size_t end = entry + 1 < kNameTable.namedCount ? kNameTable.named[entry + 1].firstWord
                                                            : kNameTable.nameWordCount;
  std::string name;
  for (std::size_t i = first; i < end; ++i) {
    if (i > first) name += ' ';
    name += Word(kNameTable.nameWords[i]);
  }
  return name;
}

// True when the stored name `entry`, normalized as NormalizedName normalizes
// a name, is `typed`: compared as it is read from the word lists, without
// making the name, since a lookup compares every stored name once.
bool StoredNameIs(std::size_t entry, std::string_view typed) {
  const std::size_t first = kNameTable.named[entry].firstWord;
  const std::size_t end = entry + 1 < kNameTable.namedCount ? kNameTable.named[entry + 1].firstWord
                                                            : kNameTable.nameWordCount;
  std::size_t at = 0;
  bool blank = false;
  for (std::size_t i = first; i < end; ++i) {
    // Between stored words a blank is pending, and it has to match one space in the typed text.
    blank = blank || i > first;
    for (const char c : Word(kNameTable.nameWords[i])) {
      // A space, hyphen or underscore inside a word only marks a blank pending after some letter
      // has matched. Leading separators are dropped, and a run of them collapses to one space.
      if (c == ' ' || c == '-' || c == '_') {
        blank = at > 0;
        continue;
      }
      if (blank && (at == typed.size() || typed[at++] != ' ')) return false;
      blank = false;
      // Only ASCII upper-case letters are lowered; every other byte must match as it is.
      const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
      if (at == typed.size() || typed[at++] != lower) return false;
    }
  }
  // The typed text must be used up as well, so a stored name that is only a prefix of it does not
  // match.
  return at == typed.size();
}

// The code point written after a normalized prefix ("cjk unified ideograph
// 8868"): four to six hex digits, nothing else.
std::optional<char32_t> HexAfter(std::string_view typed, std::string_view prefix) {
  const std::string normalizedPrefix = NormalizedName(prefix);
  // Accepts the normalized prefix, one space, then only lower-case hex digits. "cjk unified
  // ideograph 8868" gives 0x8868.
  if (!typed.starts_with(normalizedPrefix + ' ')) return std::nullopt;
  const std::string_view digits = typed.substr(normalizedPrefix.size() + 1);
  // At most six digits keeps the value at or below 0xFFFFFF, so the char32_t cannot overflow.
  if (digits.size() < 4 || digits.size() > 6) return std::nullopt;
  char32_t value = 0;
  for (const char d : digits) {
    if (d >= '0' && d <= '9') {
      value = value * 16 + static_cast<char32_t>(d - '0');
    } else if (d >= 'a' && d <= 'f') {
      value = value * 16 + static_cast<char32_t>(d - 'a' + 10);
    } else {
      return std::nullopt;
    }
  }
  return value;
}

}  // namespace

std::string UnicodeName(char32_t character) {
  // Tried in order: Hangul by rule, then the ideograph ranges, then a binary search of the stored
  // names, which relies on the table being sorted by character.
  if (character >= kHangulFirst && character < kHangulFirst + kHangulCount)
    return HangulName(character);
  char hex[8];
  if (InRanges(Unified(), character) || InRanges(Compatibility(), character)) {
    // At least four digits, so 0x8868 gives "CJK UNIFIED IDEOGRAPH-8868".
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(character));
    return std::string(InRanges(Unified(), character) ? kUnifiedPrefix : kCompatibilityPrefix) +
           hex;
  }
  const auto begin = kNameTable.named;
  const auto end = kNameTable.named + kNameTable.namedCount;
  const auto found = std::lower_bound(
      begin, end, character,
      [](const detail::NamedCharacter& entry, char32_t c) { return entry.character < c; });
  // A character with no name gives the empty string.
  if (found == end || found->character != character) return {};
  return StoredName(static_cast<std::size_t>(found - begin));
}

char32_t CharacterOfUnicodeName(std::string_view name) {
  const std::string typed = NormalizedName(name);
  // A hex value outside the ranges falls through to the stored names rather than failing.
  if (const std::optional<char32_t> c = HexAfter(typed, kUnifiedPrefix);
      c && InRanges(Unified(), *c))
    return *c;
  if (const std::optional<char32_t> c = HexAfter(typed, kCompatibilityPrefix);
      c && InRanges(Compatibility(), *c))
    return *c;
  // Once the Hangul prefix matches, the result of HangulOfName is returned as is, kNoCharacter
  // included; the stored names are not searched.
  if (const std::string prefix = NormalizedName(kHangulPrefix) + ' '; typed.starts_with(prefix))
    return HangulOfName(std::string_view(typed).substr(prefix.size()));
  // Every stored entry is compared in table order, and the first match wins.
  for (std::size_t entry = 0; entry < kNameTable.namedCount; ++entry) {
    if (StoredNameIs(entry, typed)) return kNameTable.named[entry].character;
  }
  return kNoCharacter;
}

}  // namespace core
