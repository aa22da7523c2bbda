#pragma once
// Where a character is, across the offered code pages: the ones that have it
// as one byte, at which byte, and its two bytes in the double-byte ones. The
// terminal's lookup and the window's Go to code both answer with it when the
// code page in effect lacks a character.

#include <string>
#include <vector>

#include "platform/codepages.h"

namespace platform {

struct DoubleByteCode {
  CodePage codePage;
  std::string bytes;  // two bytes
};

struct Whereabouts {
  char32_t character;
  std::vector<SingleByteCode> singleByte;  // in the order of OfferedCodePages
  std::vector<DoubleByteCode> doubleByte;  // the offered double-byte code pages
};

Whereabouts FindCharacter(char32_t character);

// What is said of a character that `codePage` has as no single byte, in
// UTF-8: "U+00E9 LATIN SMALL LETTER E WITH ACUTE; code page 932 has no single
// byte for it; 0xE9 in 1250, 1252, …; 0x82 in 437, 850, …" — the bytes with
// the most code pages first, then "83 41 in 932" for the double-byte ones,
// or "no offered code page has it" when none does.
std::string WhereaboutsText(const Whereabouts& whereabouts, int codePage);

}  // namespace platform
