#pragma once
// Text from one character set to another through the system's converter
// (iconv), for POSIX systems: the terminal's character set
// (cli/terminalcharset.cpp) converts here. The code pages convert through
// the program's own tables (ansi.h), and Windows builds no such converter.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a conversion does at a sequence it cannot convert (not valid in the
// source character set, cut off at the end of the text, or missing in the
// target one) before it goes on with the rest.
struct ConversionFallback {
  enum class Skip {
    kOneByte,           // the byte where the conversion stopped
    kOneUtf8Character,  // that byte and the continuation bytes it announces
  };
  // Written in place of what is skipped; when empty, the skipped bytes
  // themselves are kept.
  std::string_view replacement;
  Skip skip = Skip::kOneByte;
};

// `text` from the character set `from` to `to`, both named as iconv names
// them ("CP932", "UTF-8"). Nothing is lost at the end: a converter that
// holds a letter back in case a combining mark follows (code pages 1255 and
// 1258) gives it up there, and one that keeps a state (ISO-2022-JP) returns
// to its initial state. Nullopt only when the system does not know one of
// the two character sets.
std::optional<std::string> ConvertCharset(std::string_view text, const std::string& from,
                                          const std::string& to,
                                          const ConversionFallback& fallback);

}  // namespace platform
