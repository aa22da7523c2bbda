#pragma once
// Code pages for core's tests, written out by hand because core cannot ask
// the system (platform::ByteCharactersOf, tested against these in the
// platform tests, builds them with iconv).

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

}  // namespace core::testing
