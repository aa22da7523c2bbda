/*
 * Parses the integer texts of the settings file. ParseInteger strips leading blanks, then hands
 * the text to ParseHex when it starts with "$" and to ParseDecimal otherwise. ParseIntegerValue
 * first turns a "0x" prefix into "$".
 */
#include "settings/integertext.h"

#include <string>

namespace settings {

namespace {

// "'%s' は整数ではありません" in code page 932.
constexpr char kNotAnInteger[] =
    "'%s' \x82\xCD\x90\xAE\x90\x94\x82\xC5\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // -1 marks a byte that is no hex digit, and ParseHex takes that as failure.
  return -1;
}

std::optional<std::int32_t> ParseHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(digit);
    // The bound is checked after each digit, so the 64-bit value never overflows. Leading zeros
    // are allowed, so "$000000001" is 1.
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  // The value goes through uint32 so the top bit becomes the sign: $FFFFFFFF gives -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // The limit applies to the magnitude before the sign, so "-2147483648" fails even though int32
    // can hold it.
    if (magnitude > 2147483647) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.front() == '$') return ParseHex(text.substr(1));
  return ParseDecimal(text);
}

std::optional<std::int32_t> ParseIntegerValue(std::string_view text) {
  // This check runs before blanks are stripped, so " 0x20" fails. A bare "0x" is passed to
  // ParseInteger and fails on the 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    return ParseInteger(std::string("$").append(text.substr(2)));
  }
  return ParseInteger(text);
}

platform::Error NotAnIntegerError(std::string_view text) {
  return platform::Error(platform::FillPlaceholder(kNotAnInteger, text));
}

}  // namespace settings
