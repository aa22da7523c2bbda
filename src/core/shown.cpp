/*
 * Makes text printable without being obeyed by walking it one well-formed UTF-8 sequence at a
 * time. SequenceLength measures the sequence at the front; a length of zero means the single byte
 * there is escaped as \xHH and the walk moves on by one byte. Each decoded character goes to
 * AppendShown, which copies its original bytes unless IsObeyed says a terminal would act on it.
 * Echoed first counts characters and stray bytes up to the limit, then passes only that prefix to
 * Shown.
 */
#include "core/shown.h"

#include <cstdio>
#include <optional>

#include "core/unicode.h"

namespace core {

namespace {

std::string HexEscape(unsigned char byte) {
  char escape[8];
  // "\xHH" is four characters plus the terminator, within the eight-byte buffer.
  std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(byte));
  return escape;
}

std::string UnicodeEscape(char32_t c) {
  char escape[12];
  // Every obeyed character at or above 0x80 (C1, the separators, the bidi controls) is below
  // 0x10000, so the escape always has exactly four digits.
  std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
  return escape;
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  // Bytes 0x80–0xC1 are trail bytes or overlong leads and 0xF5 and above would exceed 0x10FFFF, so
  // both give 0; for example, 0xE2 gives 3.
  const std::size_t length = lead < 0x80   ? 1
                             : lead < 0xC2 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
  // A sequence cut off by the end of the text gives 0, so only its lead byte is escaped and the
  // bytes after it are examined on their own.
  if (length == 0 || length > text.size()) return 0;
  // DecodeUtf8 rejects bad trail bytes, overlong forms and surrogates; ED A0 80 (a surrogate)
  // gives 0.
  return DecodeUtf8(text.substr(0, length)) ? length : 0;
}

// Only called on a sequence SequenceLength accepted, so the optional is engaged and holds exactly
// one character.
char32_t Decode(std::string_view sequence) { return DecodeUtf8(sequence)->front(); }

bool IsObeyed(char32_t c) {
  // Obeyed means C0 controls, DEL with the C1 range 0x7F–0x9F, the line and paragraph separators,
  // and the bidi controls; space is not among them.
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || IsBidiControl(c);
}

void AppendShown(std::string& out, char32_t c, std::string_view sequence) {
  if (!IsObeyed(c)) {
    out += sequence;
  } else if (c == 0x1B) {
    out += "\\e";
  } else if (c == '\n') {
    out += "\\n";
  } else if (c == '\t') {
    out += "\\t";
  } else if (c == '\r') {
    out += "\\r";
  } else if (c < 0x80) {
    out += HexEscape(static_cast<unsigned char>(c));
  } else {
    out += UnicodeEscape(c);
  }
}

}  // namespace

bool IsBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

std::string Shown(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = SequenceLength(text);
    if (length == 0) {
      out += HexEscape(static_cast<unsigned char>(text[0]));
      text.remove_prefix(1);
      continue;
    }
    AppendShown(out, Decode(text.substr(0, length)), text.substr(0, length));
    text.remove_prefix(length);
  }
  return out;
}

std::string Echoed(std::string_view text, std::size_t maxCharacters) {
  // Count characters (and stray bytes) up to the limit; cut only when more follow.
  std::size_t end = 0;
  // A stray byte counts as one character. With a limit of 60, a 61-character text gives its first
  // 60 plus "…", and a 60-character text is shown whole.
  for (std::size_t count = 0; end < text.size() && count < maxCharacters; ++count) {
    const std::size_t length = SequenceLength(text.substr(end));
    end += length == 0 ? 1 : length;
  }
  if (end == text.size()) return Shown(text);
  return Shown(text.substr(0, end)) + "…";
}

}  // namespace core
