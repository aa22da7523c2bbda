#pragma once
// A code written as a literal of a language or an encoding: what a programmer
// types to put the code into C, Python, JSON, HTML, a URL or a shell command,
// and the code's Unicode code point and UTF-8 bytes.
//
// The C forms are always byte escapes of the code itself. Every other form
// writes the character that the code stands for in the code page of the
// chart's font (`characters`, see unicode.h): code 0xB1 is the half-width
// katakana ｱ in code page 932. A code that is no character of its own there
// (a lead byte, an unassigned byte) has no Python, JSON, HTML, URL, Unicode or
// UTF-8 form; the shell form then falls back to the byte, $'\x81'.
//
// Every text is UTF-8. An empty text means that the form does not exist for
// the code. Pure functions, standard library only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "core/unicode.h"

namespace core {

enum class LiteralForm {
  CCharacter,  // '\x1b'  C character constant
  CString,     // "\x1b"  C string literal
  Python,      // '\x1b'  repr() of the one-character str
  Json,        // "\u001b"  RFC 8259 string
  Html,        // &#27;  character reference
  Url,         // %1B  percent-encoded UTF-8
  Shell,       // $'\e'  one bash word
  Unicode,     // U+001B  code point
  Utf8,        // 1B  UTF-8 bytes in upper-case hexadecimal, blank-separated
};

// Every form, in the order in which they are listed to the user.
inline constexpr std::array<LiteralForm, 9> kLiteralForms = {
    LiteralForm::CCharacter, LiteralForm::CString, LiteralForm::Python,
    LiteralForm::Json,       LiteralForm::Html,    LiteralForm::Url,
    LiteralForm::Shell,      LiteralForm::Unicode, LiteralForm::Utf8,
};

// The form's name as a caption shows it: "C character", "C string",
// "Python", "JSON", "HTML", "URL", "shell", "Unicode", "UTF-8".
std::string_view LiteralFormName(LiteralForm form);

// `code` written as `form`, or the empty text when the form does not exist
// for the code (see above). The rules of each form:
// - C character / C string: the simple escapes \a \b \t \n \v \f \r \0 \\ and
//   \' (character) or \" (string), printable ASCII as itself, every other
//   byte \x and two lower-case hexadecimal digits.
// - Python: exactly what repr() gives for the one-character string.
// - JSON: the short escapes \b \f \n \r \t \" \\, every other control
//   character and DEL as \u and four lower-case hexadecimal digits.
// - HTML: &amp; &lt; &gt; &quot; for & < > ", &#39; for ', every other
//   character as a decimal reference of its code point; none for NUL and the
//   controls but TAB, LF, FF and CR (0x01-0x08, 0x0B, 0x0E-0x1F, 0x7F-0x9F),
//   whose references no HTML or XML parser keeps.
// - URL: every byte of the UTF-8 form as % and two upper-case digits.
// - Shell (bash): a printable character that needs no quoting as itself,
//   else in single quotes, else $'…' with \e for ESC and the C escapes;
//   none for NUL, which no shell word can hold.
// - Unicode: "U+" and at least four upper-case hexadecimal digits.
// - UTF-8: the bytes as two upper-case hexadecimal digits each, "EF BD B1".
Utf8Text LiteralText(LiteralForm form, std::uint8_t code, const ByteCharacters& characters);

// Which bytes `form` writes for `code`, where a user could be misled: for a
// character beyond ASCII the C forms write the code page's byte ("\xb1")
// while the URL and shell forms write its UTF-8 bytes (%EF%BD%B1). "code
// page byte" or "UTF-8" then; empty for ASCII, for a byte that is no
// character, for the forms that write a character (Python, JSON, HTML,
// Unicode) and for the UTF-8 form, whose name says it. The terminal and the
// window label their lines with it.
std::string_view LiteralBytesLabel(LiteralForm form, std::uint8_t code,
                                   const ByteCharacters& characters);

struct Literal {
  LiteralForm form;
  Utf8Text text;  // empty when the form does not exist for the code

  bool operator==(const Literal&) const = default;
};

// Every form of `code`, in the order of kLiteralForms, empty ones included.
std::vector<Literal> MakeLiterals(std::uint8_t code, const ByteCharacters& characters);

// `utf8` as a JSON string in double quotes, each character escaped by the
// rules of the JSON form above.
std::string JsonQuoted(std::string_view utf8);

// The same, handed to `write` in pieces of a few kilobytes, so that a long
// text is never held escaped whole.
void WriteJsonQuoted(std::string_view utf8, const std::function<void(std::string_view)>& write);

}  // namespace core
