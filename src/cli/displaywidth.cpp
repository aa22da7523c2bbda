// The terminal's column count of a character, from the C library's wcwidth
// in a UTF-8 locale. The one place of the terminal front end that asks the
// system about characters: a system without wcwidth gives its own answer here.

#include <locale.h>
#include <wchar.h>

#include "cli/charttext.h"

namespace cli {

int DisplayWidth(char32_t c) {
  // wcwidth needs a UTF-8 character type; the program's own locale is left as it is.
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (utf8 == static_cast<locale_t>(nullptr)) return 1;
  const locale_t previous = uselocale(utf8);
  const int width = wcwidth(static_cast<wchar_t>(c));
  uselocale(previous);
  return width < 0 ? 1 : width;
}

}  // namespace cli
