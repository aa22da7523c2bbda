#include "core/nocode.h"

#include <cstdio>
#include <optional>

#include "core/commonnames.h"
#include "core/shown.h"
#include "core/unicode.h"
#include "core/unicodenames.h"

namespace core {

std::string NoCodeMessage(std::string_view text, int codePage) {
  const std::string quoted = '"' + Echoed(text) + '"';
  const std::optional<std::u32string> characters = DecodeUtf8(text);
  if (characters && characters->size() == 1) {
    char codePoint[16];
    const char32_t c = characters->front();
    std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(c));
    std::string message = quoted + " is " + codePoint;
    if (const std::string_view name = UnicodeName(c); !name.empty()) {
      message += ' ';
      message += name;
    }
    return message + "; code page " + std::to_string(codePage) + " has no single byte for it";
  }
  std::string message = quoted + " stands for no code from 0x00 to 0xFF";
  const std::string_view nearest = NearestCommonName(text);
  if (!nearest.empty()) message += "; did you mean " + std::string(nearest) + "?";
  return message;
}

}  // namespace core
