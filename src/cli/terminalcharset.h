#pragma once
// The character set the terminal reads and writes, from the locale: a
// Shift-JIS terminal types TEXTs in Shift-JIS and shows Shift-JIS, a UTF-8
// terminal (and the C locale) UTF-8. The terminal front end works in UTF-8
// and converts at this edge only. The one place of the front end that asks
// the system about its locale: another system answers here in its own way.

#include <string>
#include <string_view>

namespace cli {

// The name the system's converter knows the locale's character set by, or
// the empty text when it is UTF-8 or plain ASCII (nothing to convert).
std::string TerminalCharset();

// Text from the terminal's character set to UTF-8. A byte that does not
// convert is kept as it is (and shown escaped later).
std::string TerminalToUtf8(std::string_view text, const std::string& charset);

// UTF-8 text for the terminal. A character the character set lacks becomes
// "?".
std::string Utf8ToTerminal(std::string_view utf8, const std::string& charset);

}  // namespace cli
