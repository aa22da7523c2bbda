/*
 * Writes one double-byte code in each PairForm. The byte forms (C string, Python bytes, URL of the
 * bytes) are made from the lead and trail bytes alone, so they exist for every pair. The other
 * forms are made from `character` and are empty when it is kNoCharacter. PairLiteralForms calls
 * PairLiteralText once per form, in the order of kPairForms. PairFormCaption joins each form's
 * name to the label saying whose bytes it writes.
 */
#include "core/pairforms.h"

#include <string>

#include "core/literalforms.h"
#include "core/text_p.h"

namespace core {

namespace {

using detail::Concat;
using detail::Hex;

// Every byte as \x and two digits: "\x83A" would not do, as C reads the A
// as a third digit of the escape.
std::string CString(DoubleByteCode code) {
  return Concat({"\"\\x", Hex(code.lead, 2, false), "\\x", Hex(code.trail, 2, false), "\""});
}

// Exactly what Python's repr() writes for bytes((lead, trail)).
std::string PythonBytes(DoubleByteCode code) {
  // The quote is chosen as repr() chooses it: single quotes unless some byte is ' and none is ".
  // So 83 41 gives b'\x83A', since 0x83 is at or above 0x7F and 0x41 is A.
  const std::array<std::uint8_t, 2> bytes = {code.lead, code.trail};
  bool single = false;
  bool dbl = false;
  for (const std::uint8_t b : bytes) {
    single = single || b == '\'';
    dbl = dbl || b == '"';
  }
  const char quote = single && !dbl ? '"' : '\'';
  std::string text = {'b', quote};
  for (const std::uint8_t b : bytes) {
    if (b == quote || b == '\\') {
      text += {'\\', static_cast<char>(b)};
    } else if (b == '\t') {
      text += "\\t";
    } else if (b == '\n') {
      text += "\\n";
    } else if (b == '\r') {
      text += "\\r";
    } else if (b < 0x20 || b >= 0x7F) {
      text += Concat({"\\x", Hex(b, 2, false)});
    } else {
      text += static_cast<char>(b);
    }
  }
  return text + quote;
}

// Every byte is escaped, letters and digits included, so 83 41 is %83%41 and never %83A.
std::string PercentEncoded(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes)
    text += Concat({"%", Hex(static_cast<unsigned char>(byte), 2, true)});
  return text;
}

std::string Utf8Of(char32_t c) {
  std::string text;
  AppendUtf8(text, c);
  return text;
}

std::string PairLiteralUtf8(PairForm form, DoubleByteCode code, char32_t character) {
  switch (form) {
    case PairForm::CString: return CString(code);
    case PairForm::PythonBytes: return PythonBytes(code);
    case PairForm::UrlBytes:
      return PercentEncoded(
          std::string{static_cast<char>(code.lead), static_cast<char>(code.trail)});
    default: break;
  }
  // The byte forms have already returned above; every form from here on needs the character.
  if (character == kNoCharacter) return {};
  switch (form) {
    case PairForm::Json: return JsonQuoted(Utf8Of(character));
    case PairForm::Html:
      // A decimal code point: ア, U+30A2, is &#12450;.
      return Concat({"&#", std::to_string(static_cast<unsigned long>(character)), ";"});
    case PairForm::UrlUtf8: return PercentEncoded(Utf8Of(character));
    default: return {};
  }
}

}  // namespace

std::string_view PairFormName(PairForm form) {
  switch (form) {
    case PairForm::CString: return "C string";
    case PairForm::PythonBytes: return "Python bytes";
    case PairForm::Json: return "JSON";
    case PairForm::Html: return "HTML";
    case PairForm::UrlBytes:
    case PairForm::UrlUtf8: return "URL";
  }
  // Reached only for a value outside the enumerators; the name is then empty.
  return {};
}

std::string_view PairFormBytesLabel(PairForm form) {
  switch (form) {
    case PairForm::CString:
    case PairForm::PythonBytes:
    case PairForm::UrlBytes: return "code page bytes";
    case PairForm::UrlUtf8: return "UTF-8";
    case PairForm::Json:
    case PairForm::Html: return {};
  }
  return {};
}

std::string PairFormCaption(PairForm form) {
  const std::string_view label = PairFormBytesLabel(form);
  std::string caption(PairFormName(form));
  // Only labelled forms get a suffix, and that keeps the two URL forms apart: "URL (code page
  // bytes)" and "URL (UTF-8)".
  if (!label.empty()) caption += Concat({" (", label, ")"});
  return caption;
}

Utf8Text PairLiteralText(PairForm form, DoubleByteCode code, char32_t character) {
  return Utf8Text(PairLiteralUtf8(form, code, character));
}

std::vector<PairLiteral> PairLiteralForms(DoubleByteCode code, char32_t character) {
  std::vector<PairLiteral> literals;
  literals.reserve(kPairForms.size());
  for (const PairForm form : kPairForms) {
    literals.push_back({form, PairLiteralText(form, code, character)});
  }
  return literals;
}

}  // namespace core
