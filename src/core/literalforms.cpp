#include "core/literalforms.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/cescapes.h"
#include "core/text_p.h"

namespace core {

namespace {

using detail::Concat;
using detail::Hex;

std::string Utf8Of(char32_t c) {
  std::string bytes;
  AppendUtf8(bytes, c);
  return bytes;
}

// The one-letter C escape of a code, 0 when it has none. \' and \" are left
// to the callers, which escape only the quote they are written in.
char SimpleEscape(char32_t c) {
  if (c == 0x00) return '0';
  if (c == '\\') return '\\';
  return ControlEscapeLetter(c, false);
}

bool IsPrintableAscii(char32_t c) { return c >= 0x20 && c < 0x7F; }

// What Python's str.isprintable() says of a character that a code page can
// hold: false for the control, format, separator (but the space), surrogate,
// private-use and non-character code points, true for the rest.
bool IsPythonPrintable(char32_t c) {
  struct Range {
    char32_t first, last;
  };
  static constexpr Range kNotPrintable[] = {
      {0x0000, 0x001F},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},    {0x0600, 0x0605},
      {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},    {0x08E2, 0x08E2},
      {0x1680, 0x1680},   {0x180E, 0x180E},   {0x2000, 0x200F},    {0x2028, 0x202F},
      {0x205F, 0x2064},   {0x2066, 0x206F},   {0x3000, 0x3000},    {0xD800, 0xF8FF},
      {0xFDD0, 0xFDEF},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},    {0xFFFE, 0xFFFF},
      {0xE0001, 0xE0001}, {0xE0020, 0xE007F}, {0xF0000, 0x10FFFF},
  };
  for (const Range& range : kNotPrintable) {
    if (c >= range.first && c <= range.last) return false;
  }
  return (c & 0xFFFE) != 0xFFFE;  // the last two code points of every plane
}

std::string CLiteral(std::uint8_t code, char quote) {
  std::string text(1, quote);
  if (const char escape = SimpleEscape(code); escape != 0) {
    text += {'\\', escape};
  } else if (code == static_cast<unsigned char>(quote)) {
    text += {'\\', quote};
  } else if (IsPrintableAscii(code)) {
    text += static_cast<char>(code);
  } else {
    text += Concat({"\\x", Hex(code, 2, false)});
  }
  return text + quote;
}

std::string PythonRepr(char32_t c) {
  const char quote = c == '\'' ? '"' : '\'';
  std::string text(1, quote);
  if (c == '\\' || c == '\t' || c == '\n' || c == '\r') {
    text += {'\\', SimpleEscape(c)};
  } else if (c == '\'') {
    text += '\'';
  } else if (IsPythonPrintable(c)) {
    AppendUtf8(text, c);
  } else if (c < 0x100) {
    text += Concat({"\\x", Hex(c, 2, false)});
  } else if (c < 0x10000) {
    text += Concat({"\\u", Hex(c, 4, false)});
  } else {
    text += Concat({"\\U", Hex(c, 8, false)});
  }
  return text + quote;
}

void AppendJsonCharacter(std::string& text, char32_t c) {
  switch (c) {
    case '"': text += "\\\""; break;
    case '\\': text += "\\\\"; break;
    case 0x08: text += "\\b"; break;
    case 0x0C: text += "\\f"; break;
    case 0x0A: text += "\\n"; break;
    case 0x0D: text += "\\r"; break;
    case 0x09: text += "\\t"; break;
    default:
      // C1 controls too: legal raw in JSON, but invisible and easily lost.
      if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
        text += Concat({"\\u", Hex(c, 4, false)});
      } else {
        AppendUtf8(text, c);
      }
  }
}

std::string JsonString(char32_t c) {
  std::string text = "\"";
  AppendJsonCharacter(text, c);
  return text + '"';
}

// No HTML or XML parser keeps a reference to NUL or to a control other
// than TAB, LF, FF and CR: &#0; reads as U+FFFD, &#1; is dropped, &#128; is
// read as the euro sign, and XML rejects them all. Such a reference would
// mislead, so the form does not exist for them.
bool HasHtmlReference(char32_t c) {
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0C || c == 0x0D;
  return c < 0x7F || c > 0x9F;
}

std::string HtmlReference(char32_t c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    default: return Concat({"&#", std::to_string(static_cast<unsigned long>(c)), ";"});
  }
}

std::string PercentEncoded(char32_t c) {
  std::string text;
  for (const char byte : Utf8Of(c))
    text += Concat({"%", Hex(static_cast<unsigned char>(byte), 2, true)});
  return text;
}

std::string Utf8Bytes(char32_t c) {
  std::string text;
  for (const char byte : Utf8Of(c)) {
    if (!text.empty()) text += ' ';
    text += Hex(static_cast<unsigned char>(byte), 2, true);
  }
  return text;
}

// Printable ASCII that bash takes literally in any position of a word.
bool NeedsNoShellQuoting(char32_t c) {
  constexpr std::string_view kSafe = "%+,-./:=@_";
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c < 0x80 && kSafe.find(static_cast<char>(c)) != std::string_view::npos);
}

// The inside of bash's $'…' for one ASCII control or a byte.
std::string ShellEscape(std::uint8_t byte) {
  if (const char escape = ControlEscapeLetter(byte, true); escape != 0) return {'\\', escape};
  if (const char escape = SimpleEscape(byte); escape != 0) return {'\\', escape};
  if (byte == '\'') return "\\'";
  return Concat({"\\x", Hex(byte, 2, false)});
}

std::string ShellWord(std::uint8_t code, std::optional<char32_t> character) {
  if (!character) return Concat({"$'", ShellEscape(code), "'"});
  const char32_t c = *character;
  if (NeedsNoShellQuoting(c)) return Utf8Of(c);
  if (c < 0x80) {
    if (IsPrintableAscii(c) && c != '\'') return Concat({"'", Utf8Of(c), "'"});
    return Concat({"$'", ShellEscape(static_cast<std::uint8_t>(c)), "'"});
  }
  if (IsPythonPrintable(c)) return Utf8Of(c);
  return c < 0x10000 ? Concat({"$'\\u", Hex(c, 4, false), "'"})
                     : Concat({"$'\\U", Hex(c, 8, false), "'"});
}

}  // namespace

namespace {

// `utf8` escaped by the rules of the JSON form, without the quotes.
std::string JsonEscaped(std::string_view utf8) {
  std::string text;
  if (const std::optional<std::u32string> characters = DecodeUtf8(utf8)) {
    for (const char32_t c : *characters) AppendJsonCharacter(text, c);
  } else {
    // Not UTF-8 after all: ASCII escaped by the same rules, other bytes as they are.
    for (const char byte : utf8) {
      const auto b = static_cast<unsigned char>(byte);
      if (b < 0x80) {
        AppendJsonCharacter(text, b);
      } else {
        text += byte;
      }
    }
  }
  return text;
}

}  // namespace

std::string JsonQuoted(std::string_view utf8) { return '"' + JsonEscaped(utf8) + '"'; }

void WriteJsonQuoted(std::string_view utf8, const std::function<void(std::string_view)>& write) {
  constexpr std::size_t kPiece = 4096;
  write("\"");
  while (!utf8.empty()) {
    std::size_t cut = std::min(kPiece, utf8.size());
    // Cut before a character's first byte, never inside it.
    while (cut < utf8.size() && cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) {
      --cut;
    }
    if (cut == 0) cut = std::min(kPiece, utf8.size());
    write(JsonEscaped(utf8.substr(0, cut)));
    utf8.remove_prefix(cut);
  }
  write("\"");
}

std::string_view LiteralFormName(LiteralForm form) {
  switch (form) {
    case LiteralForm::CCharacter: return "C character";
    case LiteralForm::CString: return "C string";
    case LiteralForm::Python: return "Python";
    case LiteralForm::Json: return "JSON";
    case LiteralForm::Html: return "HTML";
    case LiteralForm::Url: return "URL";
    case LiteralForm::Shell: return "shell";
    case LiteralForm::Unicode: return "Unicode";
    case LiteralForm::Utf8: return "UTF-8";
  }
  return {};
}

namespace {

std::string LiteralUtf8(LiteralForm form, std::uint8_t code, const ByteCharacters& characters) {
  const std::optional<char32_t> character = CharacterOfCode(characters, code);
  // NUL cannot be part of a shell word (bash reads $'\0' as the empty
  // string): that form does not exist for it.
  const bool nul = character ? *character == U'\0' : code == 0;
  if (nul && form == LiteralForm::Shell) return {};
  switch (form) {
    case LiteralForm::CCharacter: return CLiteral(code, '\'');
    case LiteralForm::CString: return CLiteral(code, '"');
    case LiteralForm::Shell: return ShellWord(code, character);
    default: break;
  }
  if (!character) return {};
  switch (form) {
    case LiteralForm::Python: return PythonRepr(*character);
    case LiteralForm::Json: return JsonString(*character);
    case LiteralForm::Html:
      if (!HasHtmlReference(*character)) return {};
      return HtmlReference(*character);
    case LiteralForm::Url: return PercentEncoded(*character);
    case LiteralForm::Unicode: return Concat({"U+", Hex(*character, 4, true)});
    case LiteralForm::Utf8: return Utf8Bytes(*character);
    default: return {};
  }
}

}  // namespace

std::string_view LiteralBytesLabel(LiteralForm form, std::uint8_t code,
                                   const ByteCharacters& characters) {
  const std::optional<char32_t> character = CharacterOfCode(characters, code);
  if (!character || *character < 0x80) return {};
  switch (form) {
    case LiteralForm::CCharacter:
    case LiteralForm::CString: return "code page byte";
    case LiteralForm::Url:
    case LiteralForm::Shell: return "UTF-8";  // the UTF-8 form says so by its name
    default: return {};
  }
}

Utf8Text LiteralText(LiteralForm form, std::uint8_t code, const ByteCharacters& characters) {
  return Utf8Text(LiteralUtf8(form, code, characters));
}

std::vector<Literal> MakeLiterals(std::uint8_t code, const ByteCharacters& characters) {
  std::vector<Literal> literals;
  literals.reserve(kLiteralForms.size());
  for (const LiteralForm form : kLiteralForms) {
    literals.push_back({form, LiteralText(form, code, characters)});
  }
  return literals;
}

}  // namespace core
