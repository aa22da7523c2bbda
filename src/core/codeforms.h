#pragma once
// The text forms of one character code 0–255: hexadecimal, decimal, octal and
// binary numbers, the control mnemonic or the character itself, the quoted
// English and Japanese names from the active explanation tables, the caret
// notation, and the combined line. Every text is a byte string in the ANSI
// code page; an empty text means that the form does not exist for the code.

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Three characters per code: codes 0x00–0x0F in the first string, 0x10–0x1F in
// the second. A two-letter mnemonic keeps its trailing blank ("HT ", "US ").
inline constexpr std::string_view ControlMnemonics[2] = {
    "NULSOHSTXETXEOTENQACKBELBS HT LF VT FF CR SO SI ",
    "DLEDC1DC2DC3DC4NAKSYNETBCANEM SUBESCFS GS RS US ",
};

// `value` written in `base` (2–36) with the digits 0–9, A–Z, left-padded with
// "0" to at least `minWidth` characters (the width pads, never cuts). Value 0
// yields `minWidth` zeros, so the empty text when `minWidth` is 0 or less.
// A base above 36, a base below 2 or a negative value yields the empty text
// without padding: none of them has a meaningful digit string here.
std::string IntToBase(int base, int value, int minWidth);

// IntToBase(8, value, minWidth).
std::string IntToOct(int value, int minWidth);

// IntToBase(2, value, minWidth).
std::string IntToBin(int value, int minWidth);

// Reverses the order of the bytes of `text` in place.
void ReverseString(std::string& text);

// The `Str` form: the three-character control mnemonic for 0–31 (trailing
// blank kept), "SP " for 32, the character itself for 33–126, "DEL" for 127,
// and the empty text for every other code (128–255 included).
std::string ControlMnemonic(int code);

// The `Exp` form: entry `code` of the active table ExplainE in double quotes,
// byte for byte; empty for an empty entry and for codes above 127.
std::string ExplainEText(std::uint8_t code);

// The `Jpn` form: as ExplainEText, against the active table ExplainJ.
std::string ExplainJText(std::uint8_t code);

// The `Chr` form: "^" and the character of code + 64 for 0–31, the character
// itself for 32–126 (a single blank for 32), empty for 127 and above.
std::string CaretNotation(std::uint8_t code);

// All forms of one code. `Tail` is `Str` followed by " " + form for each of
// `Exp`, `Jpn`, `Chr` that is not empty; `Mix` is `Hex`, `Dec`, `Oct`, `Bin`
// and `Tail` joined by single blanks (the fourth blank also when `Tail` is
// empty).
struct CodeInfo {
  std::string Hex;
  std::string Dec;
  std::string Oct;
  std::string Bin;
  std::string Str;
  std::string Exp;
  std::string Jpn;
  std::string Chr;
  std::string Mix;
  std::string Tail;

  bool operator==(const CodeInfo&) const = default;
};

// The forms of `code` (0–255), read against the active explanation tables at
// the moment of the call. Outside 0–255 the character forms are empty and the
// numbers follow IntToBase (empty for a negative code).
CodeInfo MakeCodeInfo(int code);

}  // namespace core
