#include <string>

#include "platform/ansi.h"

namespace platform {

std::optional<std::string> SequenceText(const std::vector<std::uint8_t>& bytes, int codePage) {
  // A marker no decoded character can make, in place of each byte that is
  // no character of its own.
  const core::Utf8Text marker("\xFF\xFF");
  std::string decoded =
      DecodeToUtf8(std::string(bytes.begin(), bytes.end()), codePage, marker).Units();
  if (decoded.find(marker.UnitsView()) != std::string::npos ||
      decoded.find("\xEF\xBF\xBD") != std::string::npos) {
    return std::nullopt;
  }
  return decoded;
}

}  // namespace platform
