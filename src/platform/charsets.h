#pragma once
// The Windows font character sets a stored font names, and the code page of
// each: a cell's bytes are drawn through the code page of the window font's
// character set, so that 8-bit codes show what that character set puts there.

namespace platform {

// The character sets by name. A font stores its character set as a number,
// which may be one of these or any other; CharsetNumber gives the number.
enum class FontCharset : int {
  kAnsi = 0,
  kDefault = 1,
  kSymbol = 2,
  kMac = 77,
  kShiftJis = 128,
  kHangeul = 129,
  kJohab = 130,
  kGb2312 = 134,
  kChineseBig5 = 136,
  kGreek = 161,
  kTurkish = 162,
  kVietnamese = 163,
  kHebrew = 177,
  kArabic = 178,
  kBaltic = 186,
  kRussian = 204,
  kThai = 222,
  kEastEurope = 238,
  kOem = 255,
};
constexpr int CharsetNumber(FontCharset charset) { return static_cast<int>(charset); }

// The Windows code page of a font character set: 932 for kShiftJis, 1252
// for kAnsi and kSymbol, 1251 for kRussian, and so on; the ANSI code page
// (932) for kDefault, kOem and any
// number that names no character set.
int CodePageOfCharset(int charset);

}  // namespace platform
