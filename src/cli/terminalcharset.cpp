// The locale's character set through nl_langinfo, conversions through iconv.

#include "cli/terminalcharset.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <cstdlib>

namespace cli {

namespace {

// Converts as far as it can; on a sequence that does not convert, appends
// `fallback` (or the byte itself when `fallback` is empty) and goes on.
std::string Convert(std::string_view text, const char* to, const char* from,
                    std::string_view fallback, bool utf8Input) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::string out;
  char buffer[256];
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ or EINVAL: skip one character (a whole UTF-8 one) or one byte.
    std::size_t skip = 1;
    if (utf8Input) {
      while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
    }
    out += fallback.empty() ? std::string_view(in, skip) : fallback;
    in += skip;
    inLeft -= skip;
  }
  iconv_close(cd);
  return out;
}

}  // namespace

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
  return Convert(text, "UTF-8", charset.c_str(), {}, false);
}

std::string Utf8ToTerminal(std::string_view utf8, const std::string& charset) {
  if (charset.empty()) return std::string(utf8);
  return Convert(utf8, charset.c_str(), "UTF-8", "?", true);
}

}  // namespace cli
