#include "platform/charsets.h"

#include "platform/ansi.h"

namespace platform {

namespace {

struct CharsetCodePage {
  int charset;
  int codePage;
};

constexpr CharsetCodePage kCodePages[] = {
    {ANSI_CHARSET, 1252},    {SYMBOL_CHARSET, 1252},     {MAC_CHARSET, 10000},
    {SHIFTJIS_CHARSET, 932}, {HANGEUL_CHARSET, 949},     {JOHAB_CHARSET, 1361},
    {GB2312_CHARSET, 936},   {CHINESEBIG5_CHARSET, 950}, {GREEK_CHARSET, 1253},
    {TURKISH_CHARSET, 1254}, {VIETNAMESE_CHARSET, 1258}, {HEBREW_CHARSET, 1255},
    {ARABIC_CHARSET, 1256},  {BALTIC_CHARSET, 1257},     {RUSSIAN_CHARSET, 1251},
    {THAI_CHARSET, 874},     {EASTEUROPE_CHARSET, 1250},
};

}  // namespace

int CodePageOfCharset(int charset) {
  for (const CharsetCodePage& entry : kCodePages) {
    if (entry.charset == charset) return entry.codePage;
  }
  return kAnsiCodePage;  // DEFAULT_CHARSET, OEM_CHARSET and unknown sets: the system's
}

}  // namespace platform
