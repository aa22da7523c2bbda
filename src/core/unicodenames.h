#pragma once
// The Unicode names of the characters the codes of the offered code pages
// stand for: "LATIN CAPITAL LETTER A", "HALFWIDTH KATAKANA LETTER A" (0xB1 in
// code page 932), "HEBREW LETTER ALEF". Generated from the Unicode Character
// Database by tools/gen_unicode_names.py; the controls have no name there.

#include <string_view>

#include "core/unicode.h"

namespace core {

// The name of `character`, or the empty view when the table has none.
std::string_view UnicodeName(char32_t character);

// The character `name` names, compared as NormalizedName compares (any case,
// hyphens and blanks alike), or kNoCharacter.
char32_t CharacterOfUnicodeName(std::string_view name);

}  // namespace core
