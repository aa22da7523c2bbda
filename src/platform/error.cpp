#include "platform/error.h"

#include "platform/ansi.h"

namespace platform {

std::string FormatMessage(std::string_view pattern, std::string_view arg) {
  std::string text(pattern);
  if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, arg);
  return text;
}

std::string ErrorBoxText(const std::string& message) {
  // The last character is found from the start of the text: a byte in the
  // trail-byte range may be the second half of a double-byte character, so the
  // text cannot be read backwards. A lead byte at the very end stands alone.
  std::size_t lastStart = std::string::npos;
  for (std::size_t i = 0; i < message.size();) {
    lastStart = i;
    const bool doubleByte =
        IsDbcsLeadByte(static_cast<unsigned char>(message[i])) && i + 1 < message.size();
    i += doubleByte ? 2 : 1;
  }
  if (lastStart == std::string::npos) return message;
  return static_cast<unsigned char>(message[lastStart]) > '.' ? message + "." : message;
}

}  // namespace platform
