#include "platform/error.h"

#include <utility>

#include "platform/ansi.h"

namespace platform {

Error::Error(std::string ansiMessage)
    : std::runtime_error(ansiMessage), ansi_(std::move(ansiMessage)) {}

Error::Error(std::string ansiMessage, core::Utf8Text utf8Message)
    : std::runtime_error(ansiMessage),
      ansi_(std::move(ansiMessage)),
      utf8_(std::move(utf8Message)) {}

core::Utf8Text Error::Utf8Message() const { return utf8_ ? *utf8_ : AnsiToUtf8(ansi_); }

std::string FillPlaceholder(std::string_view pattern, std::string_view arg) {
  // A value read from a file may hold a zero byte; the box would end the
  // whole message there.
  arg = arg.substr(0, arg.find('\0'));
  std::string text(pattern);
  if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, arg);
  return text;
}

Error PathError(std::string_view ansiPattern, std::string_view path) {
  // The path's bytes are the system's; they are taken as UTF-8 here.
  return Error(FillPlaceholder(ansiPattern, Utf8ToAnsi(core::Utf8Text(path))),
               core::Utf8Text(FillPlaceholder(AnsiToUtf8(ansiPattern).UnitsView(),
                                              DecodeToUtf8(path, 65001).UnitsView())));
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

core::Utf8Text ErrorBoxTextUtf8(const std::exception& error) {
  const auto* own = dynamic_cast<const Error*>(&error);
  const std::string ansi = own ? own->Message() : std::string(error.what());
  core::Utf8Text text = own ? own->Utf8Message() : AnsiToUtf8(ansi);
  if (ErrorBoxText(ansi).size() > ansi.size()) text += core::Utf8Text(".");
  return text;
}

}  // namespace platform
