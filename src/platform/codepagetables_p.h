#pragma once
// The generated tables of the code pages (codepagetables.cpp, written by
// tools/gen_code_page_tables.py), so that every build and every system answers
// the same. Read through codepages.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/text.h"
#include "platform/codepages.h"

namespace platform {

struct ByteRange {
  unsigned char first;
  unsigned char last;
};

// The characters of a double-byte code page's pairs: a row per lead byte (in
// order), a column per byte from `trailFirst` to 0xFE; 0 for none.
struct PairTable {
  const char16_t* characters;  // nullptr: a single-byte code page
  unsigned char trailFirst;
  std::size_t width;
  // The pairs that are not the way back to their character (a character the
  // code page has twice, or as a single byte too), sorted.
  std::span<const std::uint16_t> notWayBack;
};

struct CodePageEntry {
  int number;
  std::string_view label;
  std::string_view title;
  CodePageGroup group;
  bool offered;
  const std::array<char32_t, 256>* characters;  // 0xFFFFFFFF: a lead or unassigned byte
  std::array<ByteRange, 3> lead;                // {0, 0}: no range
  std::array<ByteRange, 3> trail;               // as Windows defines the code page
  PairTable pairs;
  std::array<std::string_view, 10> names;  // empty: no name
};

extern const CodePageEntry kCodePageEntries[];
extern const std::size_t kCodePageEntryCount;

// The table of `number`, or nullptr.
const CodePageEntry* CodePageEntryNumbered(int number);

// What each byte 0x00-0xFF stands for on its own in `codePage`, or nullptr
// for a code page without a table.
const std::array<char32_t, 256>* GeneratedByteCharacters(int codePage);

// `bytes` of a code page with a table, each byte (or pair, in a double-byte
// code page) to its character and `replacement` for a byte that is none;
// nullopt for a code page without a table. No converter can then hold a
// letter back for a combining mark, and every system answers the same.
std::optional<core::Utf8Text> DecodeThroughTable(std::string_view bytes, int codePage,
                                                 const core::Utf8Text& replacement);

// The bytes of `character` in a code page with a table: one byte, or a pair
// (the one the code page's own encoder chooses where it has the character
// twice); nullopt when it has none. The way back from characters to pairs is
// made the first time a code page's is asked for, and kept.
std::optional<std::string> EncodeThroughTable(char32_t character, int codePage);

}  // namespace platform
