#pragma once
// Errors are exceptions that carry the program's message as ANSI (code page
// 932) bytes, exactly as the default error box shows them after conversion.

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class Error : public std::runtime_error {
 public:
  explicit Error(std::string ansiMessage) : std::runtime_error(ansiMessage) {}
  // The message bytes (code page 932), without the full stop the error box adds.
  std::string Message() const { return what(); }
};

// `pattern` with its first "%s" replaced by `arg`; bytes, no other directive.
std::string FormatMessage(std::string_view pattern, std::string_view arg);

// The text of the default error box for an error message: the message with a
// "." appended when it is not empty and its last character is above "." in
// code order; for a double-byte last character, its first (lead) byte decides.
std::string ErrorBoxText(const std::string& message);

}  // namespace platform
