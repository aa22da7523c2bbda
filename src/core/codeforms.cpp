/*
 * Builds the text forms of a code from small helpers. IntToBase collects digits least significant
 * first, reverses them and left-pads. ControlMnemonic cuts three-character slices out of
 * ControlMnemonics, and QuotedEntry reads the explanation tables. MakeCodeInfo calls each of
 * these, then joins the non-empty name forms into Tail and prefixes the four numbers to give Mix.
 */
#include "core/codeforms.h"

#include <cstddef>
#include <utility>

#include "core/explaintables.h"

namespace core {

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Entry `code` of `table` in double quotes, or empty (no pair of quotes) when
// the code has no entry or the entry is empty.
std::string QuotedEntry(const ExplainTable& table, std::uint8_t code) {
  // The size check keeps a code past the table's end from indexing it; such a code simply has no
  // quoted form.
  if (code >= table.size() || table[code].empty()) return {};
  return '"' + table[code] + '"';
}

void AppendForm(std::string& tail, const std::string& form) {
  if (form.empty()) return;
  tail += ' ';
  tail += form;
}

}  // namespace

std::string IntToBase(int base, int value, int minWidth) {
  // For value 0 the loop below never runs, so the result is padding alone.
  if (base < 2 || base > static_cast<int>(kDigits.size()) || value < 0) return {};
  std::string digits;
  // Example: 27 in base 8 yields the digits "3", "3" (27 % 8 = 3, then 3 % 8 = 3), reversed to
  // "33" and padded to "033" for width 3.
  while (value != 0) {
    digits += kDigits[static_cast<std::size_t>(value % base)];
    value /= base;
  }
  ReverseString(digits);
  if (static_cast<int>(digits.size()) < minWidth) {
    digits.insert(0, static_cast<std::size_t>(minWidth) - digits.size(), '0');
  }
  return digits;
}

std::string IntToOct(int value, int minWidth) { return IntToBase(8, value, minWidth); }

std::string IntToBin(int value, int minWidth) { return IntToBase(2, value, minWidth); }

void ReverseString(std::string& text) {
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n / 2; ++i) std::swap(text[i], text[n - 1 - i]);
}

std::string ControlMnemonic(int code) {
  if (code >= 0 && code < 32) {
    // Example: code 0x1B (27) takes the second string at offset 11 × 3 = 33, giving "ESC".
    const std::string_view table = ControlMnemonics[code / 16];
    return std::string(table.substr(static_cast<std::size_t>(code % 16) * 3, 3));
  }
  if (code == 32) return "SP ";
  if (code == 127) return "DEL";
  if (code > 32 && code < 127) return std::string(1, static_cast<char>(code));
  return {};
}

std::string ExplainEText(std::uint8_t code) { return QuotedEntry(ExplainE, code); }

std::string ExplainJText(std::uint8_t code) { return QuotedEntry(ExplainJ, code); }

std::string CaretNotation(std::uint8_t code) {
  // Example: 0x1B + 64 is '[', giving "^[".
  if (code < 32) return {'^', static_cast<char>(code + 64)};
  if (code < 127) return std::string(1, static_cast<char>(code));
  return {};
}

CodeInfo MakeCodeInfo(int code) {
  CodeInfo info;
  info.Hex = IntToBase(16, code, 2);
  info.Dec = IntToBase(10, code, 1);
  info.Oct = IntToOct(code, 3);
  info.Bin = IntToBin(code, 8);
  info.Str = ControlMnemonic(code);
  // The range check guards the uint8_t cast: without it 256 would wrap to 0 and get NUL's names.
  if (code >= 0 && code <= 255) {
    const auto byte = static_cast<std::uint8_t>(code);
    info.Exp = ExplainEText(byte);
    info.Jpn = ExplainJText(byte);
    info.Chr = CaretNotation(byte);
  }
  info.Tail = info.Str;
  AppendForm(info.Tail, info.Exp);
  AppendForm(info.Tail, info.Jpn);
  AppendForm(info.Tail, info.Chr);
  // Example for 0x1B: "1B 27 033 00011011 ESC", followed by the quoted names and "^[" when the
  // tables have entries.
  info.Mix = info.Hex + ' ' + info.Dec + ' ' + info.Oct + ' ' + info.Bin + ' ' + info.Tail;
  return info;
}

}  // namespace core
