// The program splits its command line itself; Windows' own splitter
// (CommandLineToArgvW) is the reference it must agree with on every line.
#include "app/win32/commandline.h"

#include <gtest/gtest.h>

#include "platform/windowsheaders.h"
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>
#include <vector>

namespace {

std::vector<std::wstring> WindowsSplit(const std::wstring& line) {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(line.c_str(), &count);
  std::vector<std::wstring> split(arguments, arguments + count);
  LocalFree(arguments);
  return split;
}

TEST(CommandLineTest, SplitsAsWindowsDoes) {
  const wchar_t* const lines[] = {
      L"charthos.exe",
      L"charthos.exe --lookup A",
      L"\"C:\\Program Files\\Charthos\\charthos.exe\" --lookup \"ESC\"",
      L"\"C:\\a b\\charthos.exe\"x --json",            // the name ends at its closing quote
      L"C:\\a\\\"b\\charthos.exe arg",                 // no escapes in the name
      L"charthos.exe   \t  spaced\t\targuments  ",     // blanks and tabs between
      L"charthos.exe \"a b\" c\" \"d",                 // quotes group inside an argument
      L"charthos.exe \\\\server\\share \\a\\\\b\\",    // backslashes without a quote
      L"charthos.exe a\\\"b a\\\\\"b c\" a\\\\\\\"b",  // 1, 2 and 3 before a quote
      L"charthos.exe \"\" x \"\"\"\" \"\"\"\"\"\"",    // runs of quotes
      L"charthos.exe \"a\"\"b\" \"a\"\"\"b\" a\"\"b",
      L"charthos.exe \"open",  // an unclosed quote
      L"charthos.exe --string \"\\x1b[0m\" ヌル 英大文字Ａ",
  };
  for (const wchar_t* line : lines) {
    SCOPED_TRACE(::testing::Message() << "line " << (&line - lines));
    EXPECT_EQ(app::SplitCommandLine(line), WindowsSplit(line));
  }
}

TEST(CommandLineTest, KnownSplits) {
  using Split = std::vector<std::wstring>;
  EXPECT_EQ(app::SplitCommandLine(L"x.exe a\\\\\\\"b \"c d\"e \"\"\"\""),
            (Split{L"x.exe", L"a\\\"b", L"c de", L"\""}));
  EXPECT_EQ(app::SplitCommandLine(L"\"x y.exe\" "), (Split{L"x y.exe"}));
}

}  // namespace
