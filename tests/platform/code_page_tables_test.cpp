// Every byte of every code page the program has a table for, against the
// system's converter as a reference: a byte converted on its own and the
// converter flushed, so that a letter held back for a combining mark that
// might follow still counts. The bytes where the program's tables part from
// that converter on purpose are listed (tools/gen_code_page_tables.py says why).

#include <iconv.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "core/unicodenames.h"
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

// Where the pairs' tables decide against glibc's converter: code page, first
// and last pair.
struct DecidedPairs {
  int codePage;
  int first;
  int last;
};
const DecidedPairs kPairsDecidedOtherwise[] = {
    // The compatibility jamo written with fill codes, which glibc lacks.
    {1361, 0x8441, 0x845D},
    // A circled letter added to the Korean standard after the code page.
    {1361, 0xD9E8, 0xD9E8},
};

bool DecidedOtherwise(int codePage, int pair) {
  return std::any_of(std::begin(kPairsDecidedOtherwise), std::end(kPairsDecidedOtherwise),
                     [&](const DecidedPairs& d) {
                       return d.codePage == codePage && pair >= d.first && pair <= d.last;
                     });
}

// What the converter makes of a lead byte and the byte after it, flushed:
// exactly one character, or kNone. (glibc's CP949 converter reads out of
// bounds when a failed pair is retried byte by byte, so every pair gets a
// fresh conversion of its two bytes alone.)
char32_t ReferencePair(iconv_t cd, unsigned char lead, unsigned char trail) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char input[] = {static_cast<char>(lead), static_cast<char>(trail)};
  char* in = input;
  std::size_t inLeft = 2;
  std::array<unsigned char, 32> output{};
  char* out = reinterpret_cast<char*>(output.data());
  std::size_t outLeft = output.size();
  if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) return kNone;
  if (iconv(cd, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1)) return kNone;
  if (inLeft != 0 || output.size() - outLeft != 4) return kNone;
  return static_cast<char32_t>(output[0] | output[1] << 8 | output[2] << 16 | output[3] << 24);
}

// Every pair of every double-byte code page is the character glibc's
// converter makes of it; a text of it decodes to that character, else to the
// replacement for the lead byte and the next byte on its own; and the
// character reads back to a pair that decodes to it.
TEST(CodePageTables, EveryPairIsWhatTheReferenceMakesOfIt) {
  const core::Utf8Text replacement("<none>");
  for (const int codePage : {932, 936, 949, 950, 1361}) {
    iconv_t cd = iconv_open("UTF-32LE", IconvName(codePage).c_str());
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << codePage;
    const std::array<bool, 256> lead = platform::LeadBytesOfTable(codePage);
    const std::array<bool, 256> trail = platform::TrailBytesOfTable(codePage);
    bool anyPair = false;
    for (int first = 0; first < 256; ++first) {
      if (!lead[static_cast<std::size_t>(first)]) continue;
      for (int second = 0; second < 256; ++second) {
        const auto l = static_cast<std::uint8_t>(first);
        const auto t = static_cast<std::uint8_t>(second);
        const char32_t character = platform::PairCharacter(codePage, l, t);
        const bool decided = DecidedOtherwise(codePage, first << 8 | second);
        if (!decided) {
          EXPECT_EQ(character, ReferencePair(cd, l, t))
              << codePage << " " << std::hex << first << " " << second;
        }
        const std::string pair{static_cast<char>(first), static_cast<char>(second)};
        const std::string decoded = platform::DecodeToUtf8(pair, codePage, replacement).Units();
        if (character == core::kNoCharacter) {
          EXPECT_EQ(
              decoded,
              "<none>" + platform::DecodeToUtf8(pair.substr(1), codePage, replacement).Units())
              << codePage << " " << std::hex << first << " " << second;
          continue;
        }
        anyPair = true;
        EXPECT_EQ(decoded, core::AsUtf8Text(character).Units());
        EXPECT_TRUE(trail[t]) << codePage << " " << std::hex << first << " " << second;
        const std::optional<std::string> back = platform::EncodeCharacter(character, codePage);
        ASSERT_TRUE(back) << codePage << " U+" << std::hex << static_cast<unsigned>(character);
        EXPECT_EQ(platform::DecodeToUtf8(*back, codePage).Units(),
                  core::AsUtf8Text(character).Units())
            << codePage << " U+" << std::hex << static_cast<unsigned>(character);
      }
    }
    iconv_close(cd);
    EXPECT_TRUE(anyPair) << codePage;
  }
}

// Where a code page has a character twice, the way back is the pair its
// own encoder (Windows', glibc's) chooses.
TEST(CodePageTables, EncodingChoosesTheCodePagesPair) {
  struct Case {
    int codePage;
    char32_t character;
    std::string bytes;
  };
  const Case cases[] = {
      {932, U'\u2252', "\x81\xE0"},                             // also NEC row 0x8790
      {932, U'\u2170', "\xFA\x40"},                             // also NEC-selected IBM 0xEEEF
      {932, U'\u2160', "\x87\x54"},                             // also IBM 0xFA4A
      {932, U'\uFFE2', "\x81\xCA"},                             // also 0xEEF9 and 0xFA54
      {932, U'\u30A2', "\x83\x41"},  {936, U'\u20AC', "\x80"},  // the euro sign is a single byte
      {936, U'\u4E02', "\x81\x40"},  {949, U'\uAC00', "\xB0\xA1"},
      {949, U'\uAC02', "\x81\x41"},  {950, U'\u2550', "\xA2\xA4"},  // also 0xF9F9
      {950, U'\u4E00', "\xA4\x40"},  {950, U'\uF6B1', "\xC6\xA1"},  // the user-defined area
      {1361, U'\u3000', "\xD9\x31"},                                // also with fill codes, 0x8441
  };
  for (const Case& c : cases) {
    std::string reference;
    if (c.codePage != 950 || c.character != U'\uF6B1') {
      const std::optional<std::string> converted = platform::ConvertCharset(
          core::AsUtf8Text(c.character).Units(), "UTF-8", IconvName(c.codePage),
          {"<miss>", platform::ConversionFallback::Skip::kOneUtf8Character});
      ASSERT_TRUE(converted);
      reference = *converted;
    } else {
      reference = c.bytes;
    }
    EXPECT_EQ(platform::EncodeCharacter(c.character, c.codePage), c.bytes)
        << c.codePage << " U+" << std::hex << static_cast<unsigned>(c.character);
    EXPECT_EQ(reference, c.bytes) << "glibc " << c.codePage;
  }
  EXPECT_EQ(platform::EncodeCharacter(U'\u00E9', 932), std::nullopt);
  EXPECT_EQ(platform::EncodeCharacter(U'\U0001F600', 950), std::nullopt);
  EXPECT_EQ(platform::Utf8ToAnsi(core::Utf8Text("A\xE3\x82\xA2\xC3\xA9\xFF")), "A\x83\x41??");
}

// Every character of every pair has its Unicode name, which reads back to
// it; only the private-use characters of the user-defined areas have none.
TEST(CodePageTables, EveryPairsCharacterIsNamed) {
  std::set<char32_t> characters;
  for (const int codePage : {932, 936, 949, 950, 1361}) {
    const std::array<bool, 256> lead = platform::LeadBytesOfTable(codePage);
    for (int first = 0; first < 256; ++first) {
      if (!lead[static_cast<std::size_t>(first)]) continue;
      for (int second = 0; second < 256; ++second) {
        const char32_t c = platform::PairCharacter(codePage, static_cast<std::uint8_t>(first),
                                                   static_cast<std::uint8_t>(second));
        if (c != core::kNoCharacter) characters.insert(c);
      }
    }
  }
  for (const char32_t c : characters) {
    const std::string name = core::UnicodeName(c);
    if (c >= 0xE000 && c <= 0xF8FF) {
      EXPECT_EQ(name, "") << std::hex << static_cast<unsigned>(c);
      continue;
    }
    ASSERT_NE(name, "") << std::hex << static_cast<unsigned>(c);
    EXPECT_EQ(core::CharacterOfUnicodeName(name), c) << name;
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
                    TextCase{"BigFiveLeadWithoutTrail", 950, "\xA4\x30",
                             "\xEF\xBF\xBD"
                             "0"},
                    TextCase{"GbkLeadAtEnd", 936, "a\xB1", "a\xEF\xBF\xBD"},
                    TextCase{"UnifiedHangulLowTrail", 949, "\x81\x41", "\xEA\xB0\x82"},
                    TextCase{"JohabLowTrail", 1361, "\x88\x61", "\xEA\xB0\x80"},
                    TextCase{"Utf8KeptWhereWellFormed", 65001, "a\xC3\xA9\xC3\xFF",
                             "a\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD"},
                    TextCase{"UnknownCodePageKeepsAscii", 12345, "a\x80", "a\xEF\xBF\xBD"},
                    TextCase{"DosBoxDrawing", 437, "\xC9\xCD\xBB",
                             "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97"},
                    TextCase{"ArabicDosWithoutGlibc", 720, "\x80\x98", "\xEF\xBF\xBD\xD8\xA1"},
                    TextCase{"KoiRussian", 20866, "\xF0\xD2", "\xD0\x9F\xD1\x80"},
                    TextCase{"LatinTenSCommaBelow", 28606, "\xAA", "\xC8\x98"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
