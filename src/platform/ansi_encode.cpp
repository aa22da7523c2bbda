// Characters to the bytes of a code page, from the program's own tables in
// both builds: no system converter, and so no look-alike ("best fit") either.
#include <algorithm>
#include <string>

#include "platform/ansi.h"
#include "platform/codepagetables_p.h"

namespace platform {

namespace {

// Length of the UTF-8 sequence that `lead` opens, 1 for a byte that opens none.
std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

}  // namespace

std::optional<std::string> EncodeCharacter(char32_t character, int codePage) {
  return EncodeThroughTable(character, codePage);
}

std::string Utf8ToAnsi(const core::Utf8Text& text) {
  const std::string_view utf8 = text.UnitsView();
  std::string ansi;
  ansi.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {  // ASCII is itself in the code page: no table is read
      ansi += static_cast<char>(lead);
      ++i;
      continue;
    }
    const std::size_t n = std::min(utf8.size() - i, Utf8SequenceLength(lead));
    const std::optional<std::u32string> characters = core::DecodeUtf8(utf8.substr(i, n));
    i += n;
    std::optional<std::string> bytes;
    if (characters && characters->size() == 1) {
      bytes = EncodeThroughTable(characters->front(), kAnsiCodePage);
    }
    ansi += bytes ? *bytes : "?";
  }
  return ansi;
}

}  // namespace platform
