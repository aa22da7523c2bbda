// The locale's character set through nl_langinfo, conversions through the
// platform's converter (iconv).

#include "cli/terminalcharset.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

#include "platform/charsetconverter.h"

namespace cli {

std::string TerminalCharset() {
  // Most locales say UTF-8 in their name; those need no locale loaded.
  const char* name = nullptr;
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    name = std::getenv(variable);
    if (name != nullptr && *name != '\0') break;
  }
  const std::string_view locale = name != nullptr ? name : "";
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  for (const std::string_view utf8 : {".UTF-8", ".utf8", ".utf-8", ".UTF8"}) {
    if (locale.size() >= utf8.size() && locale.substr(locale.size() - utf8.size()) == utf8) {
      return {};
    }
  }
  // The program runs in the C locale; the user's is asked for and put back.
  const char* current = setlocale(LC_CTYPE, nullptr);
  const std::string previous = current != nullptr ? current : "C";
  std::string charset;
  if (setlocale(LC_CTYPE, "") != nullptr) charset = nl_langinfo(CODESET);
  setlocale(LC_CTYPE, previous.c_str());
  if (charset.empty() || charset == "UTF-8" || charset == "ANSI_X3.4-1968") return {};
  // Shift-JIS as terminals use it: 0x5C is the backslash people type (CP932),
  // not the yen sign of the standard's own table.
  if (charset == "SHIFT_JIS" || charset == "SJIS") return "CP932";
  return charset;
}

std::string TerminalToUtf8(std::string_view text, const std::string& charset) {
  if (charset.empty()) return std::string(text);
  return platform::ConvertCharset(text, charset, "UTF-8",
                                  {{}, platform::ConversionFallback::Skip::kOneByte})
      .value_or(std::string(text));
}

std::string Utf8ToTerminal(std::string_view utf8, const std::string& charset) {
  if (charset.empty()) return std::string(utf8);
  return platform::ConvertCharset(utf8, "UTF-8", charset,
                                  {"?", platform::ConversionFallback::Skip::kOneUtf8Character})
      .value_or(std::string(utf8));
}

}  // namespace cli
