#include "platform/charsetconverter.h"

#include <iconv.h>

#include <cerrno>

namespace platform {

namespace {

// The bytes of the UTF-8 character that `rest` starts with, as far as they
// are there: its lead byte and the continuation bytes that follow, at most as
// many as the lead byte announces. A byte that opens no character is one.
std::size_t Utf8CharacterLength(std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest.front());
  std::size_t announced = 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    announced = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    announced = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    announced = 4;
  }
  std::size_t length = 1;
  while (length < announced && length < rest.size() &&
         (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80) {
    ++length;
  }
  return length;
}

// Appends what the converter still holds (a letter kept back for a combining
// mark) and the sequence that returns a stateful target to its initial state.
void AppendHeldBack(iconv_t cd, std::string& output) {
  char buffer[64];
  char* out = buffer;
  std::size_t outLeft = sizeof buffer;
  iconv(cd, nullptr, nullptr, &out, &outLeft);
  output.append(buffer, static_cast<std::size_t>(out - buffer));
}

}  // namespace

std::optional<std::string> ConvertCharset(std::string_view text, const std::string& from,
                                          const std::string& to,
                                          const ConversionFallback& fallback) {
  iconv_t cd = iconv_open(to.c_str(), from.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string output;
  output.reserve(text.size());
  char buffer[1024];
  char* in = const_cast<char*>(text.data());  // iconv's signature lacks const
  std::size_t inLeft = text.size();
  while (inLeft > 0) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
    output.append(buffer, static_cast<std::size_t>(out - buffer));
    if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ, or EINVAL for a sequence cut off at the end. The text before it
    // goes out whole first, and the fallback is written in the target's
    // initial state.
    AppendHeldBack(cd, output);
    const std::string_view rest(in, inLeft);
    const std::size_t skip = fallback.skip == ConversionFallback::Skip::kOneUtf8Character
                                 ? Utf8CharacterLength(rest)
                                 : 1;
    output.append(fallback.replacement.empty() ? rest.substr(0, skip) : fallback.replacement);
    in += skip;
    inLeft -= skip;
  }
  AppendHeldBack(cd, output);
  iconv_close(cd);
  return output;
}

}  // namespace platform
