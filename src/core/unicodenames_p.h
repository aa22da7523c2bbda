#pragma once
// The generated part of the Unicode names (unicodenames.cpp, written by
// tools/gen_unicode_names.py). Read through unicodenames.h.

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace core::detail {

struct CodeRange {
  char32_t first;
  char32_t last;
};

// The ranges of the ideographs Unicode names by rule: "CJK UNIFIED
// IDEOGRAPH-" and "CJK COMPATIBILITY IDEOGRAPH-" with the code point in hex.
extern const CodeRange kUnifiedIdeographs[];
extern const std::size_t kUnifiedIdeographsCount;
extern const CodeRange kCompatibilityIdeographs[];
extern const std::size_t kCompatibilityIdeographsCount;

struct NamedCharacter {
  char16_t character;
  std::uint16_t firstWord;  // in NameTable::nameWords; the next one's ends it
};

// The stored names: each character's name is the words nameWords[firstWord]
// up to the next character's first word, joined by blanks; word i is
// wordText from wordEnds[i - 1] (0 for the first) to wordEnds[i].
struct NameTable {
  const char* wordText;
  const std::uint16_t* wordEnds;
  const std::uint16_t* nameWords;
  std::size_t nameWordCount;
  const NamedCharacter* named;  // sorted by character
  std::size_t namedCount;
};

extern const NameTable kNameTable;

}  // namespace core::detail
