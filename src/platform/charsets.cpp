/*
 * Maps a font's character-set number to the Windows code page its bytes are drawn in by scanning a
 * fixed table of pairs from start to end. kSymbol shares 1252 with kAnsi, and any number missing
 * from the table falls back to the system's ANSI code page.
 */
#include "platform/charsets.h"

#include "platform/ansi.h"

namespace platform {

namespace {

struct CharsetCodePage {
  FontCharset charset;
  int codePage;
};

constexpr CharsetCodePage kCodePages[] = {
    {FontCharset::kAnsi, 1252},    {FontCharset::kSymbol, 1252},     {FontCharset::kMac, 10000},
    {FontCharset::kShiftJis, 932}, {FontCharset::kHangeul, 949},     {FontCharset::kJohab, 1361},
    {FontCharset::kGb2312, 936},   {FontCharset::kChineseBig5, 950}, {FontCharset::kGreek, 1253},
    {FontCharset::kTurkish, 1254}, {FontCharset::kVietnamese, 1258}, {FontCharset::kHebrew, 1255},
    {FontCharset::kArabic, 1256},  {FontCharset::kBaltic, 1257},     {FontCharset::kRussian, 1251},
    {FontCharset::kThai, 874},     {FontCharset::kEastEurope, 1250},
};

}  // namespace

int CodePageOfCharset(int charset) {
  for (const CharsetCodePage& entry : kCodePages) {
    if (CharsetNumber(entry.charset) == charset) return entry.codePage;
  }
  return kAnsiCodePage;  // kDefault, kOem and unknown sets: the system's
}

}  // namespace platform
