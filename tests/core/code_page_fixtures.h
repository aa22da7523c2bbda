#pragma once
// Code pages for core's tests, written out by hand because core cannot ask
// the system (platform::ByteCharactersOf, tested against these in the
// platform tests, builds them with iconv).

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "core/doublebyte.h"
#include "core/unicode.h"

namespace core::testing {

// The bytes of code page 932 that are characters on their own: ASCII and the
// half-width katakana 0xA1–0xDF (U+FF61–U+FF9F). Lead bytes and 0x80, 0xA0,
// 0xFD–0xFF are none.
inline ByteCharacters CodePage932() {
  ByteCharacters characters = AsciiOnlyCharacters();
  for (char32_t b = 0xA1; b <= 0xDF; ++b) characters[b] = 0xFF61 + (b - 0xA1);
  return characters;
}

// A few bytes of code page 1252 whose characters test the rules of the
// literal forms: the euro sign, the no-break space, the soft hyphen, é; and
// 0x81, which is unassigned there.
inline ByteCharacters SomeOfCodePage1252() {
  ByteCharacters characters = AsciiOnlyCharacters();
  characters[0x80] = 0x20AC;
  characters[0xA0] = 0x00A0;
  characters[0xAD] = 0x00AD;
  characters[0xE9] = 0x00E9;
  return characters;
}

// 932's rules in small: two lead bytes, its trail bytes, four pairs
// (ア 83 41, 表 95 5C, 評 95 40, 示 8E A6).
inline DoubleByteRules SmallShiftJis() {
  DoubleByteRules rules;
  rules.lead[0x83] = rules.lead[0x8E] = rules.lead[0x95] = true;
  for (int b = 0x40; b <= 0xFC; ++b) rules.trail[static_cast<std::size_t>(b)] = b != 0x7F;
  rules.pairCharacter = [](std::uint8_t lead, std::uint8_t trail) -> char32_t {
    static const std::map<std::pair<int, int>, char32_t> pairs = {
        {{0x83, 0x41}, U'ア'}, {{0x95, 0x5C}, U'表'}, {{0x95, 0x40}, U'評'}, {{0x8E, 0xA6}, U'示'}};
    const auto found = pairs.find({lead, trail});
    return found == pairs.end() ? kNoCharacter : found->second;
  };
  return rules;
}

}  // namespace core::testing
