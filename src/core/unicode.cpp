/*
 * Converts between bytes and the characters of a 256-entry code-page table, and between characters
 * and UTF-8. Any value that is no Unicode scalar value counts as "no character", both in the table
 * lookups and in the encoder, which writes nothing for one. DecodeUtf8 accepts exactly what
 * AppendUtf8 can produce, and AsUtf8Text wraps AppendUtf8 into a Utf8Text.
 */
#include "core/unicode.h"

#include <utility>

namespace core {

std::optional<char32_t> CharacterOfCode(const ByteCharacters& characters, std::uint8_t code) {
  const char32_t c = characters[code];
  if (!IsScalarValue(c)) return std::nullopt;
  return c;
}

std::optional<std::uint8_t> CodeOfCharacter(const ByteCharacters& characters, char32_t character) {
  // Without this check, kNoCharacter would match the bytes the table marks as no character and
  // return, say, a lead byte.
  if (!IsScalarValue(character)) return std::nullopt;
  // A linear scan from code 0, so when two bytes share a character the lowest one is returned.
  for (std::size_t code = 0; code < characters.size(); ++code) {
    if (characters[code] == character) return static_cast<std::uint8_t>(code);
  }
  return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (!IsScalarValue(c)) return;
  const auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
  // For example, U+00E9 gives 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | (c >> 6));
    byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  } else {
    byte(0xF0 | (c >> 18));
    byte(0x80 | ((c >> 12) & 0x3F));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
}

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string characters;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;  // below it the form is overlong
    if (lead < 0x80) {
      length = 1;
      c = lead;
    } else if (lead >= 0xC0 && lead < 0xE0) {
      length = 2;
      c = lead & 0x1F;
      smallest = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3;
      c = lead & 0x0F;
      smallest = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF8) {
      length = 4;
      c = lead & 0x07;
      smallest = 0x10000;
    } else {
      return std::nullopt;
    }
    // A sequence cut short at the end makes the whole text fail, not just its last character.
    if (text.size() - i < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto trail = static_cast<unsigned char>(text[i + k]);
      if ((trail & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (trail & 0x3F);
    }
    // C0 80 decodes to 0, below 0x80, so it is rejected as overlong; surrogates are rejected by
    // IsScalarValue.
    if (c < smallest || !IsScalarValue(c)) return std::nullopt;
    characters += c;
    i += length;
  }
  return characters;
}

Utf8Text AsUtf8Text(char32_t c) {
  std::string bytes;
  AppendUtf8(bytes, c);
  return Utf8Text(std::move(bytes));
}

}  // namespace core
