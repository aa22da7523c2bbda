#pragma once
// Errors are exceptions that carry the program's message as ANSI (code page
// 932) bytes, exactly as the default error box shows them after conversion.
// A message that names a file also carries its Unicode text: Linux names
// files in UTF-8, with characters that code page 932 may lack.

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/text.h"

namespace platform {

class Error : public std::runtime_error {
 public:
  // An error whose message is `ansiMessage`, shown as its code page 932 text.
  explicit Error(std::string ansiMessage);
  // An error whose message is `ansiMessage`, shown as `utf8Message`.
  Error(std::string ansiMessage, core::Utf8Text utf8Message);

  // The message bytes (code page 932), without the full stop the error box adds.
  std::string Message() const { return ansi_; }
  // The message as the characters it shows, without the full stop.
  core::Utf8Text Utf8Message() const;

 private:
  std::string ansi_;
  std::optional<core::Utf8Text> utf8_;
};

// `pattern` with its first "%s" replaced by `arg`; bytes, no other directive.
// `arg` counts up to its first zero byte, which no message can show.
std::string FillPlaceholder(std::string_view pattern, std::string_view arg);

// An error whose message is `ansiPattern` with its first "%s" replaced by the
// file path `path` (UTF-8, as the system names files): Message() holds the
// path in code page 932 ('?' for a character it lacks), Utf8Message() the
// path's characters as they are (U+FFFD for bytes that are no UTF-8).
Error PathError(std::string_view ansiPattern, std::string_view path);

// The text of the default error box for an error message: the message with a
// "." appended when it is not empty and its last character is above "." in
// code order; for a double-byte last character, its first (lead) byte decides.
std::string ErrorBoxText(const std::string& message);

// The default error box's text for `error` in UTF-8: an Error's Utf8Message,
// any other exception's what() read as code page 932, each with the full stop
// that ErrorBoxText gives its ANSI message.
core::Utf8Text ErrorBoxTextUtf8(const std::exception& error);

}  // namespace platform
