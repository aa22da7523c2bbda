#include "app/win32/commandline.h"

namespace app {

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

}  // namespace

std::vector<std::wstring> SplitCommandLine(std::wstring_view line) {
  std::vector<std::wstring> arguments;
  std::size_t at = 0;
  // The program's name ends at the closing quote when it starts with one,
  // else at the first blank; no escapes.
  std::wstring program;
  if (!line.empty() && line[0] == L'"') {
    const std::size_t close = line.find(L'"', 1);
    program =
        line.substr(1, close == std::wstring_view::npos ? std::wstring_view::npos : close - 1);
    at = close == std::wstring_view::npos ? line.size() : close + 1;
  } else {
    while (at < line.size() && !IsBlank(line[at])) program += line[at++];
  }
  arguments.push_back(std::move(program));

  while (true) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at >= line.size()) break;
    std::wstring argument;
    // Quotes seen in this argument so far: odd while inside a quoted run.
    int quotes = 0;
    std::size_t backslashes = 0;
    for (; at < line.size(); ++at) {
      const wchar_t c = line[at];
      if (c == L'\\') {
        ++backslashes;
        argument += c;
        continue;
      }
      if (c == L'"') {
        // 2n backslashes and a quote: n backslashes, and the quote groups;
        // 2n + 1: n backslashes and a literal quote.
        argument.resize(argument.size() - backslashes / 2);
        if (backslashes % 2 == 1) {
          argument.back() = L'"';
        } else {
          ++quotes;
        }
        backslashes = 0;
        // Quotes that follow: every third of a run is a literal one, and a
        // run that ends a quoted part with "" closes it.
        while (at + 1 < line.size() && line[at + 1] == L'"') {
          ++at;
          if (++quotes == 3) {
            argument += L'"';
            quotes = 0;
          }
        }
        if (quotes == 2) quotes = 0;
        continue;
      }
      backslashes = 0;
      if (quotes == 0 && IsBlank(c)) break;
      argument += c;
    }
    arguments.push_back(std::move(argument));
  }
  return arguments;
}

}  // namespace app
