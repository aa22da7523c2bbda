// On Windows the terminal front end gets its arguments as UTF-8 (from the
// wide command line) and writes UTF-8 to pipes and files and characters to a
// console (WriteConsoleW), whatever the console's code page: nothing to
// convert at this edge.

#include "cli/terminalcharset.h"

namespace cli {

std::string TerminalCharset() { return {}; }

std::string TerminalToUtf8(std::string_view text, const std::string&) { return std::string(text); }

std::string Utf8ToTerminal(std::string_view utf8, const std::string&) { return std::string(utf8); }

}  // namespace cli
