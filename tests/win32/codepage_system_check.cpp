// Prints every difference between the program's code page tables and
// Windows' own conversions (MultiByteToWideChar, WideCharToMultiByte without
// best fit), for every code page a font's character set selects and every
// offered one: each byte on its own, which bytes lead, every pair of a
// double-byte code page, and the way back from each character to its bytes.
// One line per difference: "<code page> <code> <what> table=<x> system=<y>";
// codepage_system_compare.py holds them against the known ones.

#include <windows.h>

#include <array>
#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include "platform/ansi.h"
#include "platform/charsets.h"
#include "platform/codepages.h"

namespace {

constexpr char32_t kNone = 0xFFFFFFFF;

// What Windows makes of exactly `bytes`: one UTF-16 character, or kNone.
char32_t SystemCharacter(int codePage, const std::string& bytes) {
  wchar_t wide[4];
  const int length = MultiByteToWideChar(static_cast<UINT>(codePage), MB_ERR_INVALID_CHARS,
                                         bytes.data(), static_cast<int>(bytes.size()), wide, 4);
  if (length != 1 || (wide[0] >= 0xD800 && wide[0] <= 0xDFFF)) return kNone;
  return wide[0];
}

// Windows passes a byte 0x80-0x9F that a single-byte code page leaves
// unassigned through as the C1 control of the same number; the program has
// no character there, and that is no difference.
char32_t SystemByteCharacter(int codePage, unsigned byte, char32_t table) {
  const char32_t system = SystemCharacter(codePage, std::string(1, static_cast<char>(byte)));
  return table == kNone && byte >= 0x80 && byte <= 0x9F && system == byte ? kNone : system;
}

std::string SystemBytes(int codePage, char32_t character) {
  const wchar_t wide = static_cast<wchar_t>(character);
  char bytes[8];
  BOOL usedDefault = FALSE;
  const int length = WideCharToMultiByte(static_cast<UINT>(codePage), WC_NO_BEST_FIT_CHARS, &wide,
                                         1, bytes, sizeof bytes, nullptr, &usedDefault);
  if (length <= 0 || usedDefault) return {};
  return std::string(bytes, static_cast<std::size_t>(length));
}

std::string Character(char32_t c) {
  if (c == kNone) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

std::string Hex(const std::string& bytes) {
  if (bytes.empty()) return "-";
  std::string text;
  char hex[4];
  for (const char b : bytes) {
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(b));
    text += hex;
  }
  return text;
}

void Differs(int codePage, unsigned code, const char* what, const std::string& table,
             const std::string& system) {
  if (table != system) {
    std::printf("%d %0*X %s table=%s system=%s\n", codePage, code > 0xFF ? 4 : 2, code, what,
                table.c_str(), system.c_str());
  }
}

void CheckEncoding(int codePage, char32_t character, std::set<char32_t>& checked) {
  if (character == kNone || character > 0xFFFF || !checked.insert(character).second) return;
  const std::optional<std::string> table = platform::EncodeCharacter(character, codePage);
  Differs(codePage, static_cast<unsigned>(character), "encode", Hex(table.value_or("")),
          Hex(SystemBytes(codePage, character)));
}

}  // namespace

int main() {
  std::set<int> codePages;
  for (int charset = 0; charset < 256; ++charset) {
    codePages.insert(platform::CodePageOfCharset(charset));
  }
  for (const platform::CodePage& page : platform::OfferedCodePages()) codePages.insert(page.number);
  for (const int codePage : codePages) {
    if (!IsValidCodePage(static_cast<UINT>(codePage))) {
      std::printf("%d 00-FF missing table=yes system=no\n", codePage);
      continue;
    }
    const auto characters = platform::ByteCharactersOf(codePage);
    const std::array<bool, 256> lead = platform::LeadBytesOfTable(codePage);
    std::set<char32_t> checked;
    for (unsigned b = 0; b < 256; ++b) {
      const bool systemLead = IsDBCSLeadByteEx(static_cast<UINT>(codePage), static_cast<BYTE>(b));
      Differs(codePage, b, "lead", lead[b] ? "yes" : "no", systemLead ? "yes" : "no");
      if (lead[b]) {
        for (unsigned trail = 0; trail < 256; ++trail) {
          const char32_t character = platform::PairCharacter(codePage, static_cast<std::uint8_t>(b),
                                                             static_cast<std::uint8_t>(trail));
          const std::string pair{static_cast<char>(b), static_cast<char>(trail)};
          Differs(codePage, b << 8 | trail, "pair", Character(character),
                  Character(SystemCharacter(codePage, pair)));
          CheckEncoding(codePage, character, checked);
        }
        continue;
      }
      Differs(codePage, b, "byte", Character(characters[b]),
              Character(SystemByteCharacter(codePage, b, characters[b])));
      CheckEncoding(codePage, characters[b], checked);
    }
  }
  return 0;
}
