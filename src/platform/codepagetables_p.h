#pragma once
// The generated tables of the code pages (codepagetables.cpp, written by
// tools/gen_code_page_tables.py), so that every build and every system answers
// the same. Read through codepages.h.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/text.h"
#include "platform/codepages.h"

namespace platform {

struct ByteRange {
  unsigned char first;
  unsigned char last;
};

inline constexpr unsigned char kTrailFirst = 0x40;
inline constexpr std::size_t kTrailCount = 0xFE - kTrailFirst + 1;

struct CodePageEntry {
  int number;
  std::string_view label;
  std::string_view title;
  CodePageGroup group;
  bool offered;
  const std::array<char32_t, 256>* characters;  // 0xFFFFFFFF: a lead or unassigned byte
  std::array<ByteRange, 3> lead;                // {0, 0}: no range
  // The character of each pair: a row per lead byte (in order), a column per
  // trail byte from kTrailFirst; 0 for none. Nullptr: the pairs are the
  // system converter's.
  const char16_t (*pairs)[kTrailCount];
  std::array<std::string_view, 10> names;  // empty: no name
};

extern const CodePageEntry kCodePageEntries[];
extern const std::size_t kCodePageEntryCount;

// What each byte 0x00-0xFF stands for on its own in `codePage`, or nullptr
// for a code page without a table.
const std::array<char32_t, 256>* GeneratedByteCharacters(int codePage);

// `bytes` of a code page with a table, each byte (or pair, in a double-byte
// code page whose pairs the table holds) to its character and `replacement`
// for a byte that is none; nullopt for a code page without such a table. No
// converter can then hold a letter back for a combining mark, and every
// system answers the same.
std::optional<core::Utf8Text> DecodeThroughTable(std::string_view bytes, int codePage,
                                                 const core::Utf8Text& replacement);

}  // namespace platform
