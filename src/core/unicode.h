#pragma once
// The Unicode side of a code: which character a byte stands for in the code
// page of the chart's font, and the UTF-8 form in which the lookup and the
// literal forms take and give text. Core cannot convert between code pages
// itself; the caller hands it the code page as a table of 256 characters
// (platform::ByteCharactersOf builds one with the system's conversions).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text.h"

namespace core {

// The character each byte 0x00–0xFF stands for on its own in one code page,
// as a Unicode scalar value. A value that is no scalar value (above 0x10FFFF,
// or a surrogate; kNoCharacter by convention) marks a byte that is no
// character of its own there: the lead byte of a double-byte character, an
// unassigned byte.
using ByteCharacters = std::array<char32_t, 256>;

inline constexpr char32_t kNoCharacter = 0xFFFFFFFF;

// The characters of a code page known only to be ASCII-compatible: 0x00–0x7F
// as themselves, every other byte no character.
constexpr ByteCharacters AsciiOnlyCharacters() {
  ByteCharacters characters{};
  for (std::size_t b = 0; b < characters.size(); ++b) {
    characters[b] = b < 0x80 ? static_cast<char32_t>(b) : kNoCharacter;
  }
  return characters;
}

// True for a Unicode scalar value: 0–0x10FFFF without the surrogates.
constexpr bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// The character `code` stands for in `characters`, or nullopt when it is no
// character of its own there.
std::optional<char32_t> CharacterOfCode(const ByteCharacters& characters, std::uint8_t code);

// The code that stands for `character` in `characters` (the lowest, should
// two bytes stand for the same one), or nullopt when no byte does.
std::optional<std::uint8_t> CodeOfCharacter(const ByteCharacters& characters, char32_t character);

// Appends the UTF-8 bytes of `c` to `out`; nothing when `c` is no scalar value.
void AppendUtf8(std::string& out, char32_t c);

// `c` as a text of its own; the empty text when `c` is no scalar value.
Utf8Text AsUtf8Text(char32_t c);

// The characters of `text`, or nullopt when it is not well-formed UTF-8
// (overlong forms, surrogates and values above 0x10FFFF are ill-formed).
std::optional<std::u32string> DecodeUtf8(std::string_view text);

}  // namespace core
