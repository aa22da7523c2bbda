#include "platform/ansi.h"

#include <iconv.h>

#include "platform/charsetconverter.h"
#include "platform/codepagetables_p.h"

#include <string>
#include <utility>

namespace platform {

namespace {

// glibc's name for a Windows code page. "CP932" and not "SHIFT_JIS": the
// latter maps 0x5C to the yen sign and 0x7E to the overline, where Windows
// (and every file of this program) has the backslash and the tilde.
std::string IconvName(int codePage) {
  switch (codePage) {
    case 65001: return "UTF-8";
    case 10000: return "MACINTOSH";
    default: return "CP" + std::to_string(codePage);
  }
}

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

}  // namespace

core::Utf8Text AnsiToUtf8(std::string_view ansi) { return DecodeToUtf8(ansi, kAnsiCodePage); }

core::Utf8Text DecodeToUtf8(std::string_view bytes, int codePage) {
  return DecodeToUtf8(bytes, codePage, core::Utf8Text(kReplacementCharacter));
}

core::Utf8Text DecodeToUtf8(std::string_view bytes, int codePage,
                            const core::Utf8Text& replacement) {
  if (auto text = DecodeThroughTable(bytes, codePage, replacement)) return std::move(*text);
  if (auto text = ConvertCharset(bytes, IconvName(codePage), "UTF-8",
                                 {replacement.UnitsView(), ConversionFallback::Skip::kOneByte})) {
    return core::Utf8Text(std::move(*text));
  }
  // A code page this system cannot convert: keep what is ASCII in every one.
  std::string text;
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) < 0x80) {
      text += c;
    } else {
      text += replacement.Units();
    }
  }
  return core::Utf8Text(std::move(text));
}

core::ByteCharacters ByteCharactersOf(int codePage) {
  if (const core::ByteCharacters* table = GeneratedByteCharacters(codePage)) return *table;
  core::ByteCharacters characters = core::AsciiOnlyCharacters();
  iconv_t cd = iconv_open("UTF-32LE", IconvName(codePage).c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return characters;
  for (std::size_t b = 0; b < characters.size(); ++b) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char byte = static_cast<char>(b);
    char* in = &byte;
    std::size_t inLeft = 1;
    unsigned char output[16];
    char* out = reinterpret_cast<char*>(output);
    std::size_t outLeft = sizeof output;
    std::size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
    if (result != static_cast<std::size_t>(-1)) {
      result = iconv(cd, nullptr, nullptr, &out, &outLeft);  // a character held back
    }
    // One byte in, exactly one character out: anything else (an incomplete
    // double-byte character, an invalid byte, a byte that becomes two
    // characters) is no character of its own.
    if (result == static_cast<std::size_t>(-1) || inLeft != 0 || sizeof output - outLeft != 4) {
      characters[b] = core::kNoCharacter;
      continue;
    }
    characters[b] = static_cast<char32_t>(output[0]) | static_cast<char32_t>(output[1]) << 8 |
                    static_cast<char32_t>(output[2]) << 16 | static_cast<char32_t>(output[3]) << 24;
  }
  iconv_close(cd);
  return characters;
}

}  // namespace platform
