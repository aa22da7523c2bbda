// The columns a character takes in a terminal. Where the C library has a
// wcwidth, it decides (so that the chart lines up with what the terminal
// does); elsewhere, the table generated from glibc's answers.

#include <algorithm>

#include "cli/charttext.h"
#include "cli/displaywidth_table.h"

#ifndef _WIN32
#include <locale.h>
#include <wchar.h>
#endif

namespace cli {

int TableDisplayWidth(char32_t c) {
  const auto run =
      std::upper_bound(kWidthRuns.begin(), kWidthRuns.end(), c,
                       [](char32_t value, const WidthRun& r) { return value < r.first; });
  if (run == kWidthRuns.begin()) return 1;
  const WidthRun& candidate = *(run - 1);
  return c <= candidate.last ? candidate.width : 1;
}

int DisplayWidth(char32_t c) {
#ifdef _WIN32
  return TableDisplayWidth(c);
#else
  // wcwidth needs a UTF-8 character type; the program's own locale is left as it is.
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (utf8 == static_cast<locale_t>(nullptr)) return 1;
  const locale_t previous = uselocale(utf8);
  const int width = wcwidth(static_cast<wchar_t>(c));
  uselocale(previous);
  return width < 0 ? 1 : width;
#endif
}

}  // namespace cli
