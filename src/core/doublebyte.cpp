/*
 * Breaks byte sequences into single bytes and lead/trail pairs, gives a pair's numbers in four
 * bases, and reads typed text back into a pair. Everything depends on the DoubleByteRules passed
 * in. Its lead and trail tables decide what pairs, and its two optional functions map pairs to
 * characters and back. ReadPair first tries the byte notations (PairValue, built on TwoBytes and
 * HexDigits). Only when none matches does it read the text as characters through ReadCharacters
 * and ask the rules for each character's pair. The unnamed-namespace helpers keep no state.
 */
#include "core/doublebyte.h"

#include <algorithm>

#include "core/codeforms.h"
#include "core/trim.h"

namespace core {

// ReadPair returns nullopt at once when no byte opens a pair.
bool DoubleByteRules::HasLeadBytes() const {
  return std::any_of(lead.begin(), lead.end(), [](bool b) { return b; });
}

// For 0x8341 = 33601 this gives "8341", "33601", "101501", "1000001101000001". The widths 4, 6 and
// 16 are those of a 16-bit value in each base.
DoubleByteNumbers NumbersOf(DoubleByteCode code) {
  const auto value = static_cast<int>(code.Value());
  return {IntToBase(16, value, 4), std::to_string(value), IntToOct(value, 6), IntToBin(value, 16)};
}

// Only 0x21-0x7E can count, so space, controls and high bytes are excluded along with letters and
// digits: 0x5C gives true, 0x41 false.
bool IsAsciiPunctuationTrail(std::uint8_t trail) {
  const bool ascii = trail >= 0x21 && trail <= 0x7E;
  const bool alphanumeric = (trail >= '0' && trail <= '9') || (trail >= 'A' && trail <= 'Z') ||
                            (trail >= 'a' && trail <= 'z');
  return ascii && !alphanumeric;
}

std::vector<SequenceCode> SplitIntoCodes(const std::vector<std::uint8_t>& bytes,
                                         const ByteCharacters& characters,
                                         const DoubleByteRules& rules) {
  using Kind = SequenceCode::Kind;
  std::vector<SequenceCode> codes;
  codes.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::uint8_t b = bytes[i];
    SequenceCode code;
    code.offset = i;
    code.byte = b;
    if (!rules.lead[b]) {
      code.kind = Kind::kByte;
      code.character = characters[b];
    } else if (i + 1 == bytes.size()) {
      code.kind = Kind::kLeadAtEnd;
    } else if (!rules.trail[bytes[i + 1]]) {
      code.kind = Kind::kLeadWithoutTrail;
    } else {
      code.kind = Kind::kPair;
      // The pre-increment skips the trail byte so the loop does not read it again; offset stays at
      // the lead byte.
      code.trail = bytes[++i];
      // Without pairCharacter every pair still takes two bytes but has no character.
      code.character = rules.pairCharacter ? rules.pairCharacter(b, code.trail) : kNoCharacter;
    }
    codes.push_back(code);
  }
  return codes;
}

std::optional<DoubleByteCode> PairOfValue(unsigned value, const DoubleByteRules& rules) {
  // 0x8341 splits into lead 0x83 and trail 0x41, and is accepted only if both tables mark those
  // bytes.
  if (value > 0xFFFF) return std::nullopt;
  const DoubleByteCode code{static_cast<std::uint8_t>(value >> 8),
                            static_cast<std::uint8_t>(value & 0xFF)};
  if (!rules.lead[code.lead] || !rules.trail[code.trail]) return std::nullopt;
  return code;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `text` as exactly `count` hexadecimal digits, or nullopt.
std::optional<unsigned> HexDigits(std::string_view text, std::size_t count) {
  if (text.size() != count) return std::nullopt;
  unsigned value = 0;
  for (const char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    // The count is 2 or 4 at every call, so the value stays below 0x10000.
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return value;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is lowered, so every prefix passed in must be lower case to match.
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
    if (c != prefix[i]) return false;
  }
  return true;
}

// Two bytes each written as `prefix` and two hex digits ("\x83\x41",
// "%83%41"), or two hex bytes with a blank between ("83 41").
std::optional<unsigned> TwoBytes(std::string_view text, std::string_view prefix,
                                 std::string_view between = {}) {
  // half is the prefix plus two digits. For "\\x" it is 4, so "\x83\x41" must be 8 characters; "83
  // 41", with an empty prefix and one blank between, must be 5.
  const std::size_t half = prefix.size() + 2;
  if (text.size() != 2 * half + between.size()) return std::nullopt;
  const std::string_view first = text.substr(0, half);
  const std::string_view second = text.substr(half + between.size());
  if (!StartsWithNoCase(first, prefix) || !StartsWithNoCase(second, prefix) ||
      text.substr(half, between.size()) != between) {
    return std::nullopt;
  }
  const auto high = HexDigits(first.substr(prefix.size()), 2);
  const auto low = HexDigits(second.substr(prefix.size()), 2);
  if (!high || !low) return std::nullopt;
  return *high << 8 | *low;
}

// The 16-bit value a byte notation of `text` writes, with that notation.
std::optional<std::pair<unsigned, Notation>> PairValue(std::string_view text) {
  // "0x8341" and "8341h" need exactly four hex digits, so "0x41" names no pair.
  if (StartsWithNoCase(text, "0x")) {
    if (const auto value = HexDigits(text.substr(2), 4)) {
      return std::pair{*value, Notation::Hexadecimal};
    }
  }
  if (!text.empty() && (text.back() == 'h' || text.back() == 'H')) {
    if (const auto value = HexDigits(text.substr(0, text.size() - 1), 4)) {
      return std::pair{*value, Notation::Hexadecimal};
    }
  }
  if (const auto value = TwoBytes(text, "\\x")) return std::pair{*value, Notation::HexEscape};
  if (const auto value = TwoBytes(text, "%")) return std::pair{*value, Notation::UrlEncoding};
  if (const auto value = TwoBytes(text, "", " ")) {
    return std::pair{*value, Notation::Hexadecimal};
  }
  return std::nullopt;
}

// How a text that names a character names it: typed, as a code point, or
// by another of ReadCharacters' notations (a name, an escape).
Notation CharacterNotation(std::string_view typed) {
  const std::optional<std::u32string> characters = DecodeUtf8(typed);
  // Exactly one decoded character means it was typed as itself; the later tests look only at a
  // prefix, and anything else counts as a name.
  if (characters && characters->size() == 1) return Notation::Character;
  if (StartsWithNoCase(typed, "u+")) return Notation::CodePoint;
  if (StartsWithNoCase(typed, "\\u")) return Notation::UnicodeEscape;
  if (StartsWithNoCase(typed, "&#x")) return Notation::HtmlHexadecimal;
  if (StartsWithNoCase(typed, "&#")) return Notation::HtmlDecimal;
  if (StartsWithNoCase(typed, "%")) return Notation::Utf8Bytes;
  return Notation::CommonName;
}

}  // namespace

std::optional<PairReading> ReadPair(const Utf8Text& text, const ReadingContext& context,
                                    const DoubleByteRules& rules) {
  if (!rules.HasLeadBytes()) return std::nullopt;
  // Blanks, tabs and line breaks at the ends are dropped first, so " 83 41 " reads as "83 41".
  const std::string_view typed = Trimmed(text.UnitsView(), " \t\r\n");
  if (const auto value = PairValue(typed)) {
    if (const auto code = PairOfValue(value->first, rules)) {
      return PairReading{*code, value->second};
    }
    // Text in a byte notation whose value is no pair of the code page ends here, without being
    // read as characters.
    return std::nullopt;
  }
  if (!rules.pairOfCharacter) return std::nullopt;
  // The first character the code page has as a pair wins; the notation comes from the typed text
  // as a whole.
  for (const char32_t character : ReadCharacters(text, context)) {
    if (const auto bytes = rules.pairOfCharacter(character)) {
      return PairReading{{(*bytes)[0], (*bytes)[1]}, CharacterNotation(typed)};
    }
  }
  return std::nullopt;
}

}  // namespace core
