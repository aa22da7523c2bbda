#pragma once
// The one-letter backslash escapes of C (\a \b \t \n \v \f \r, \\ \' \" \?)
// and ESC's \e (gcc, bash's $'…', Perl), which the literal forms write and
// the code and sequence readers read: spelled here once.

#include <cstdint>

namespace core {

struct SimpleEscape {
  char letter;
  std::uint8_t code;
};

// The controls with a letter of their own in C.
inline constexpr SimpleEscape kControlEscapes[] = {
    {'a', 0x07}, {'b', 0x08}, {'t', 0x09}, {'n', 0x0A}, {'v', 0x0B}, {'f', 0x0C}, {'r', 0x0D},
};

// ESC: not in standard C, but in gcc, bash and Perl, and what people type.
inline constexpr SimpleEscape kEscapeEscape = {'e', 0x1B};

// The characters a backslash makes literal inside a C literal.
inline constexpr SimpleEscape kQuotingEscapes[] = {
    {'\\', '\\'}, {'\'', '\''}, {'"', '"'}, {'?', '?'}};

// The letter of the control `code` in C (\a … \r) and, with `withEscape`,
// \e for ESC; 0 when it has none.
constexpr char ControlEscapeLetter(char32_t code, bool withEscape) {
  for (const SimpleEscape& escape : kControlEscapes) {
    if (escape.code == code) return escape.letter;
  }
  return withEscape && code == kEscapeEscape.code ? kEscapeEscape.letter : 0;
}

// The code a letter after a backslash stands for: the controls, \e and \E
// for ESC, and the quoting escapes; -1 for any other letter.
constexpr int CodeOfEscapeLetter(char letter) {
  for (const SimpleEscape& escape : kControlEscapes) {
    if (escape.letter == letter) return escape.code;
  }
  if (letter == 'e' || letter == 'E') return kEscapeEscape.code;
  for (const SimpleEscape& escape : kQuotingEscapes) {
    if (escape.letter == letter) return escape.code;
  }
  return -1;
}

}  // namespace core
