#pragma once
// The command line of a Windows program split into its arguments, by the
// rules Windows programs and their C runtime follow: the program's own name
// first (quoted or up to the first blank, backslashes taken as they are),
// then arguments separated by blanks, with double quotes grouping and the
// backslashes before a quote escaping it. Done here rather than by
// CommandLineToArgvW, whose DLL (shell32, with the shell's helpers behind
// it) would cost every start of the window a few milliseconds for nothing
// else.

#include <string>
#include <string_view>
#include <vector>

namespace app {

std::vector<std::wstring> SplitCommandLine(std::wstring_view commandLine);

}  // namespace app
