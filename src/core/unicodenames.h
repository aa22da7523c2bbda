#pragma once
// The Unicode names of the characters the codes of the code pages stand for,
// a byte or a pair: "LATIN CAPITAL LETTER A", "HALFWIDTH KATAKANA LETTER A"
// (0xB1 in code page 932), "KATAKANA LETTER A" (83 41), "HEBREW LETTER ALEF";
// the ideographs and Hangul syllables by Unicode's rules ("CJK UNIFIED
// IDEOGRAPH-8868", "HANGUL SYLLABLE GA"), the others generated from the
// Unicode Character Database by tools/gen_unicode_names.py. The controls and
// the private-use characters have no name there.

#include <string>
#include <string_view>

#include "core/unicode.h"

namespace core {

// The name of `character`, or an empty text for a character of no code page
// or one without a name.
std::string UnicodeName(char32_t character);

// The character `name` names, compared as NormalizedName compares (any case,
// hyphens and blanks alike: "cjk unified ideograph-8868", "hangul syllable
// ga"), or kNoCharacter.
char32_t CharacterOfUnicodeName(std::string_view name);

}  // namespace core
