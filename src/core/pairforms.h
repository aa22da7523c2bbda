#pragma once
// The literal forms of one double-byte code: what a programmer types to put
// 83 41 (ア in code page 932) into C, Python, JSON, HTML or a URL. Some
// forms write the code page's two bytes ("\x83\x41", b'\x83A', %83%41),
// others the character (JSON, HTML) or its UTF-8 bytes (%E3%82%A2): each
// form carries a label that says which, so that nobody pastes the one where
// the other is meant. The spellings follow the byte forms of
// core/literalforms.h: lower-case digits in the C escapes, upper-case in the
// URL's, the character itself in JSON, a decimal reference in HTML.
// Pure functions, standard library only.

#include <array>
#include <string_view>
#include <vector>

#include "core/doublebyte.h"
#include "core/text.h"

namespace core {

enum class PairForm {
  CString,      // "\x83\x41"   C string literal of the two bytes
  PythonBytes,  // b'\x83A'     repr() of the two-byte bytes object
  Json,         // "ア"         RFC 8259 string of the character
  Html,         // &#12450;     character reference
  UrlBytes,     // %83%41       the code page's bytes percent-encoded
  UrlUtf8,      // %E3%82%A2    the character's UTF-8 bytes percent-encoded
};

// Every form, in the order in which they are listed to the user.
inline constexpr std::array<PairForm, 6> kPairForms = {
    PairForm::CString, PairForm::PythonBytes, PairForm::Json,
    PairForm::Html,    PairForm::UrlBytes,    PairForm::UrlUtf8,
};

// The form's name: "C string", "Python bytes", "JSON", "HTML", "URL", "URL".
std::string_view PairFormName(PairForm form);

// Whose bytes the form writes: "code page bytes" (C string, Python bytes,
// URL of the bytes), "UTF-8" (URL of the character); empty for JSON and
// HTML, which write the character itself.
std::string_view PairFormBytesLabel(PairForm form);

// The name with its label, unique among the forms: "C string (code page
// bytes)", "JSON", "URL (UTF-8)". What a caption or a menu item shows.
std::string PairFormCaption(PairForm form);

struct PairLiteral {
  PairForm form;
  Utf8Text text;  // empty when the form does not exist for the code

  bool operator==(const PairLiteral&) const = default;
};

// `code` written as `form`. `character` is what the code stands for in its
// code page (U'ア' for 83 41 in 932), kNoCharacter for a pair the code page
// leaves unassigned: then only the forms of the bytes exist.
Utf8Text PairLiteralText(PairForm form, DoubleByteCode code, char32_t character);

// Every form of `code`, in the order of kPairForms, empty ones included.
std::vector<PairLiteral> PairLiteralForms(DoubleByteCode code, char32_t character);

}  // namespace core
