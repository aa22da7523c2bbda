// Feeds arbitrary bytes to the sequence reader: the first byte picks a code
// page and the reader (string or hex), the rest is the text. Whatever comes
// in, reading must not fail in any other way than with an error, and the
// bytes it gives, written whole, read back as the same bytes: the hex form by
// ReadHexBytes, and the inside of the C string, the Python bytes literal and
// the bash word by ReadSequence itself. A text read as several spelled codes
// ("crlf") gives a text that ReadSequence reads as the same codes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/sequence.h"
#include "platform/ansi.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

const std::vector<core::ByteCharacters>& CodePages() {
  static const std::vector<core::ByteCharacters> pages = [] {
    std::vector<core::ByteCharacters> built;
    for (const int codePage : {932, 1252, 1255})
      built.push_back(platform::ByteCharactersOf(codePage));
    return built;
  }();
  return pages;
}

// The text between a literal's quotes: "…", b'…', $'…'.
std::string_view Inside(std::string_view literal, std::size_t prefix) {
  return literal.substr(prefix + 1, literal.size() - prefix - 2);
}

// A caret is plain in C, Python and bash, but opens a caret pair for the
// reader, which takes \^ for a caret.
void ReadsBack(std::string_view inside, const core::Bytes& bytes,
               const core::ByteCharacters& characters) {
  std::string text;
  for (const char c : inside) {
    if (c == '^') text += '\\';
    text += c;
  }
  const auto read = core::ReadSequence(text, characters);
  Check(std::holds_alternative<core::Bytes>(read) && std::get<core::Bytes>(read) == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const core::ByteCharacters& characters = CodePages()[(data[0] & 0x7F) % CodePages().size()];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  // A text of several codes ("crlf", "ESC["): what --string is told to read
  // gives the same codes.
  if (const auto spelled = core::ReadSpelledSequence(text, characters)) {
    Check(spelled->bytes.size() >= 2);
    const auto again = core::ReadSequence(spelled->asSequence, characters);
    Check(std::holds_alternative<core::Bytes>(again) &&
          std::get<core::Bytes>(again) == spelled->bytes);
  }
  const auto read =
      (data[0] & 0x80) != 0 ? core::ReadHexBytes(text) : core::ReadSequence(text, characters);
  if (const auto* error = std::get_if<core::SequenceError>(&read)) {
    Check(!error->message.empty() && error->offset <= text.size());
    return 0;
  }
  const core::Bytes& bytes = std::get<core::Bytes>(read);
  const core::SequenceForms forms = core::MakeSequenceForms(bytes);
  const auto hex = core::ReadHexBytes(forms.hex);
  Check(std::holds_alternative<core::Bytes>(hex) && std::get<core::Bytes>(hex) == bytes);
  // Bytes above 0x7F are escapes in these forms, never characters, so any
  // ASCII-compatible code page reads them back.
  ReadsBack(Inside(forms.cString, 0), bytes, characters);
  ReadsBack(Inside(forms.python, 1), bytes, characters);
  if (!forms.shell.empty()) ReadsBack(Inside(forms.shell, 1), bytes, characters);
  return 0;
}
