#pragma once
// Writing the front end's UTF-8 text to stdout or stderr. A pipe or a file
// gets the bytes as they are on every system; a Windows console gets the
// characters (WriteConsoleW), whatever its code page, so that Japanese names
// show in cmd, PowerShell and Windows Terminal alike.

#include <cstdio>
#include <string_view>

namespace cli {

// Writes `utf8` to `stream` (stdout or stderr). A failure shows in
// std::ferror(stream), or on Windows in ConsoleWriteFailed().
void WriteText(std::FILE* stream, std::string_view utf8);

// True once a write to a console failed (Windows; false elsewhere).
bool ConsoleWriteFailed();

}  // namespace cli
