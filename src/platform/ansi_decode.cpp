// Bytes of a code page to UTF-8, from the program's own tables in both
// builds: no system converter, so every system answers the same. A code page
// without a table is UTF-8 (65001, file names) or one the program does not
// know, of which only ASCII is kept.
#include <string>
#include <utility>

#include "platform/ansi.h"
#include "platform/codepagetables_p.h"

namespace platform {

namespace {

constexpr int kUtf8CodePage = 65001;
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// The length of the well-formed UTF-8 character at the start of `text`, or 0.
std::size_t Utf8CharacterAt(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || length > text.size()) return 0;
  const std::optional<std::u32string> decoded = core::DecodeUtf8(text.substr(0, length));
  return decoded && decoded->size() == 1 ? length : 0;
}

}  // namespace

core::Utf8Text AnsiToUtf8(std::string_view ansi) { return DecodeToUtf8(ansi, kAnsiCodePage); }

core::Utf8Text DecodeToUtf8(std::string_view bytes, int codePage) {
  return DecodeToUtf8(bytes, codePage, core::Utf8Text(kReplacementCharacter));
}

core::Utf8Text DecodeToUtf8(std::string_view bytes, int codePage,
                            const core::Utf8Text& replacement) {
  if (auto text = DecodeThroughTable(bytes, codePage, replacement)) return std::move(*text);
  std::string text;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = codePage == kUtf8CodePage ? Utf8CharacterAt(bytes.substr(i))
                               : static_cast<unsigned char>(bytes[i]) < 0x80 ? 1
                                                                             : 0;
    if (length == 0) {
      text += replacement.UnitsView();
      ++i;
    } else {
      text += bytes.substr(i, length);
      i += length;
    }
  }
  return core::Utf8Text(std::move(text));
}

core::ByteCharacters ByteCharactersOf(int codePage) {
  if (const core::ByteCharacters* table = GeneratedByteCharacters(codePage)) return *table;
  return core::AsciiOnlyCharacters();
}

}  // namespace platform
