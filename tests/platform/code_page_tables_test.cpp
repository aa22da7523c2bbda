// Every byte of every code page the program has a table for, against the
// system's converter as a reference: a byte converted on its own and the
// converter flushed, so that a letter held back for a combining mark that
// might follow still counts. The bytes where the program's tables part from
// that converter on purpose are listed (tools/gen_code_page_tables.py says why).

#include <iconv.h>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "platform/ansi.h"
#include "platform/charsetconverter.h"
#include "platform/charsets.h"
#include "platform/codepages.h"

namespace {

constexpr char32_t kNone = 0xFFFFFFFF;

std::string IconvName(int codePage) {
  if (codePage == 10000) return "MACINTOSH";
  if (codePage == 1361) return "JOHAB";
  if (codePage == 20866) return "KOI8-R";
  if (codePage == 21866) return "KOI8-U";
  if (codePage > 28590 && codePage <= 28606) return "ISO-8859-" + std::to_string(codePage - 28590);
  return "CP" + std::to_string(codePage);
}

// Code pages glibc has no converter for; the Windows build's comparison
// (tests/win32) checks them against the system's tables.
const std::set<int> kNoGlibcConverter = {720};

// What the converter makes of one byte, flushed: one character, or kNone.
char32_t ReferenceCharacter(iconv_t cd, unsigned char byte) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char input = static_cast<char>(byte);
  char* in = &input;
  std::size_t inLeft = 1;
  std::array<unsigned char, 32> output{};
  char* out = reinterpret_cast<char*>(output.data());
  std::size_t outLeft = output.size();
  if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) return kNone;
  if (iconv(cd, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1)) return kNone;
  if (output.size() - outLeft != 4) return kNone;
  return static_cast<char32_t>(output[0] | output[1] << 8 | output[2] << 16 | output[3] << 24);
}

// The code pages of all character sets 0-255.
std::set<int> FontCodePages() {
  std::set<int> codePages;
  for (int charset = 0; charset < 256; ++charset) {
    codePages.insert(platform::CodePageOfCharset(charset));
  }
  return codePages;
}

// The offered code pages and those of the font character sets.
std::set<int> TabledCodePages() {
  std::set<int> codePages = FontCodePages();
  for (const platform::CodePage& page : platform::OfferedCodePages()) {
    codePages.insert(page.number);
  }
  return codePages;
}

bool IsDoubleByte(int codePage) {
  return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 ||
         codePage == 1361;
}

// Where the tables decide against glibc's converter: code page, byte, answer.
const std::map<std::pair<int, int>, char32_t> kDecidedOtherwise = {
    {{950, 0x80}, kNone},     // an unassigned byte, not the C1 control
    {{10000, 0xC6}, 0x2206},  // INCREMENT, not GREEK CAPITAL LETTER DELTA
    {{10000, 0xF0}, 0xF8FF},  // the code page's own private character
    {{1361, 0x5C}, U'\\'},    // ASCII kept, not the won sign
    {{864, 0x25}, U'%'},      // ASCII kept, not the Arabic percent sign
};

TEST(CodePageTables, CoverEveryFontCodePage) {
  for (const int codePage : FontCodePages())
    EXPECT_TRUE(platform::HasByteTable(codePage)) << codePage;
}

// The chart's lower half, its names and mnemonics, hold in every code page
// a user may choose.
TEST(CodePageTables, OfferedCodePagesKeepAscii) {
  for (const platform::CodePage& page : platform::OfferedCodePages()) {
    const std::array<char32_t, 256> table = platform::ByteCharactersOf(page.number);
    for (char32_t b = 0; b < 0x80; ++b) {
      EXPECT_EQ(table[b], b) << page.label;
    }
  }
}

// A lead byte is no character of its own, and a single-byte code page has none.
TEST(CodePageTables, LeadBytesAreNoCharacters) {
  for (const int codePage : TabledCodePages()) {
    const std::array<bool, 256> lead = platform::LeadBytesOfTable(codePage);
    const std::array<char32_t, 256> table = platform::ByteCharactersOf(codePage);
    bool any = false;
    for (std::size_t b = 0; b < 256; ++b) {
      any = any || lead[b];
      if (lead[b]) {
        EXPECT_EQ(table[b], kNone) << codePage << " 0x" << std::hex << b;
      }
    }
    EXPECT_EQ(any, IsDoubleByte(codePage)) << codePage;
  }
}

TEST(CodePageTables, EveryByteIsWhatTheReferenceMakesOfIt) {
  for (const int codePage : TabledCodePages()) {
    if (kNoGlibcConverter.contains(codePage)) continue;
    iconv_t cd = iconv_open("UTF-32LE", IconvName(codePage).c_str());
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << codePage;
    const std::array<char32_t, 256> table = platform::ByteCharactersOf(codePage);
    for (int b = 0; b < 256; ++b) {
      const auto decided = kDecidedOtherwise.find({codePage, b});
      const char32_t expected = decided != kDecidedOtherwise.end()
                                    ? decided->second
                                    : ReferenceCharacter(cd, static_cast<unsigned char>(b));
      EXPECT_EQ(table[static_cast<std::size_t>(b)], expected)
          << "code page " << codePage << " byte 0x" << std::hex << b;
    }
    iconv_close(cd);
  }
}

// Every pair of code page 932 (the code page of the program's texts, whose
// pairs the tables hold) decodes as glibc's converter decodes it: a lead
// byte with its trail byte to one character, else the lead byte to the
// replacement and the next byte on its own.
TEST(CodePageTables, EveryPairOf932IsWhatTheReferenceMakesOfIt) {
  const core::Utf8Text replacement("<none>");
  const std::array<bool, 256> lead = platform::LeadBytesOfTable(932);
  for (int first = 0; first < 256; ++first) {
    if (!lead[static_cast<std::size_t>(first)]) continue;
    for (int second = 0; second < 256; ++second) {
      const std::string pair{static_cast<char>(first), static_cast<char>(second)};
      const std::optional<std::string> reference = platform::ConvertCharset(
          pair, "CP932", "UTF-8",
          {replacement.UnitsView(), platform::ConversionFallback::Skip::kOneByte});
      ASSERT_TRUE(reference);
      EXPECT_EQ(platform::DecodeToUtf8(pair, 932, replacement).Units(), *reference)
          << std::hex << first << " " << second;
    }
  }
}

// A text of a single-byte code page decodes to the characters of its bytes,
// the last one included, and a combining mark stays a character of its own
// as each cell of the chart draws it.
TEST(CodePageTables, TextDecodesByteForByte) {
  for (const int codePage : TabledCodePages()) {
    if (IsDoubleByte(codePage)) continue;  // bytes pair
    const std::array<char32_t, 256> table = platform::ByteCharactersOf(codePage);
    for (int b = 0; b < 256; ++b) {
      const std::string byte(1, static_cast<char>(b));
      const core::Utf8Text none("<none>");
      const std::string decoded = platform::DecodeToUtf8(byte + "A" + byte, codePage, none).Units();
      const std::string one = platform::DecodeToUtf8(byte, codePage, none).Units();
      EXPECT_EQ(decoded, one + "A" + one)
          << "code page " << codePage << " byte 0x" << std::hex << b;
      EXPECT_EQ(one == "<none>", table[static_cast<std::size_t>(b)] == kNone)
          << "code page " << codePage << " byte 0x" << std::hex << b;
    }
  }
}

struct TextCase {
  const char* name;
  int codePage;
  std::string bytes;
  std::string utf8;
};

class CodePageText : public testing::TestWithParam<TextCase> {};

TEST_P(CodePageText, DecodesToTheCharacters) {
  const TextCase& c = GetParam();
  EXPECT_EQ(platform::DecodeToUtf8(c.bytes, c.codePage).Units(), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CodePageText,
    testing::Values(TextCase{"VietnameseMnemonic", 1258, "NUL", "NUL"},
                    TextCase{"VietnameseMarkStaysApart", 1258, "A\xEC", "A\xCC\x81"},
                    TextCase{"HebrewLetters", 1255, "\xE0\xFA", "\xD7\x90\xD7\xAA"},
                    TextCase{"HebrewUnassigned", 1255, "\xFF", "\xEF\xBF\xBD"},
                    TextCase{"ShiftJisLastKatakana", 932, "A\xB1", "A\xEF\xBD\xB1"},
                    TextCase{"BigFiveDoubleByte", 950, "\xA4\x40", "\xE4\xB8\x80"},
                    TextCase{"DosBoxDrawing", 437, "\xC9\xCD\xBB",
                             "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97"},
                    TextCase{"ArabicDosWithoutGlibc", 720, "\x80\x98", "\xEF\xBF\xBD\xD8\xA1"},
                    TextCase{"KoiRussian", 20866, "\xF0\xD2", "\xD0\x9F\xD1\x80"},
                    TextCase{"LatinTenSCommaBelow", 28606, "\xAA", "\xC8\x98"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
