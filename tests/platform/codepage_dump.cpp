// Prints what the code page services make of every single byte of every code
// page a font's character set can select and every offered one: the character ByteCharactersOf
// gives (hex, or "-" for none) and the text DecodeToUtf8 gives (hex bytes).
// The Windows build's answers are compared with the Linux build's
// (tests/win32): both must draw the same chart.

#include <cstdio>
#include <set>
#include <string>

#include "platform/ansi.h"
#include "platform/charsets.h"
#include "platform/codepages.h"

int main() {
  std::set<int> codePages;
  for (int charset = 0; charset < 256; ++charset) {
    codePages.insert(platform::CodePageOfCharset(charset));
  }
  for (const platform::CodePage& page : platform::OfferedCodePages()) codePages.insert(page.number);
  for (const int codePage : codePages) {
    const auto characters = platform::ByteCharactersOf(codePage);
    for (int b = 0; b < 256; ++b) {
      std::printf("%d %02X ", codePage, static_cast<unsigned>(b));
      if (characters[static_cast<std::size_t>(b)] == 0xFFFFFFFF) {
        std::printf("-");
      } else {
        std::printf("U+%04X", static_cast<unsigned>(characters[static_cast<std::size_t>(b)]));
      }
      const std::string byte(1, static_cast<char>(b));
      std::printf(" ");
      const core::Utf8Text decoded = platform::DecodeToUtf8(byte, codePage);
      for (const char c : decoded.Units()) {
        std::printf("%02X", static_cast<unsigned char>(c));
      }
      std::printf("\n");
    }
  }
  return 0;
}
