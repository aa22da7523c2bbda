#pragma once
// The Windows font character sets a stored font names, and the code page of
// each: a cell's bytes are drawn through the code page of the window font's
// character set, so that 8-bit codes show what that character set puts there.

namespace platform {

constexpr int ANSI_CHARSET = 0;
constexpr int DEFAULT_CHARSET = 1;
constexpr int SYMBOL_CHARSET = 2;
constexpr int MAC_CHARSET = 77;
constexpr int SHIFTJIS_CHARSET = 128;
constexpr int HANGEUL_CHARSET = 129;
constexpr int JOHAB_CHARSET = 130;
constexpr int GB2312_CHARSET = 134;
constexpr int CHINESEBIG5_CHARSET = 136;
constexpr int GREEK_CHARSET = 161;
constexpr int TURKISH_CHARSET = 162;
constexpr int VIETNAMESE_CHARSET = 163;
constexpr int HEBREW_CHARSET = 177;
constexpr int ARABIC_CHARSET = 178;
constexpr int BALTIC_CHARSET = 186;
constexpr int RUSSIAN_CHARSET = 204;
constexpr int THAI_CHARSET = 222;
constexpr int EASTEUROPE_CHARSET = 238;
constexpr int OEM_CHARSET = 255;

// The Windows code page of a font character set: 932 for SHIFTJIS_CHARSET,
// 1252 for ANSI_CHARSET and SYMBOL_CHARSET, 1251 for RUSSIAN_CHARSET, and so
// on; the ANSI code page (932) for DEFAULT_CHARSET, OEM_CHARSET and any
// number that names no character set.
int CodePageOfCharset(int charset);

}  // namespace platform
