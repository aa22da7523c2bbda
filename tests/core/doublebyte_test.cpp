/*
 * Tests the double-byte layer: how a two-byte code is spelled in four bases, which trail bytes an
 * ASCII-only reader takes for punctuation, how a byte string is cut into codes under a
 * DoubleByteRules, and how typed text is read back as a pair. Most tests start from the
 * SmallShiftJis rules. The reading tests replace pairOfCharacter with a lambda that knows only a
 * few characters, so the Character, CodePoint and Utf8Bytes readings have fixed answers. ReadPair
 * yields one reading or none, while ReadPairs returns every reading an ambiguous text allows.
 */
#include "core/doublebyte.h"

#include <gtest/gtest.h>

#include "code_page_fixtures.h"

#include <map>
#include <utility>

namespace core {
namespace {

using testing::SmallShiftJis;

// The lead is the high byte: 0x83 0x41 gives 0x8341, which is 33601 in decimal, 101501 in octal
// and its sixteen bits in binary.
TEST(NumbersOf, AreTheFormsOfAByteWidenedToSixteenBits) {
  EXPECT_EQ(NumbersOf({0x83, 0x41}),
            (DoubleByteNumbers{"8341", "33601", "101501", "1000001101000001"}));
  // The trail 0x05 keeps its leading zero in the hex form "8105"; 0x8105 is 33029.
  EXPECT_EQ(NumbersOf({0x81, 0x05}),
            (DoubleByteNumbers{"8105", "33029", "100405", "1000000100000101"}));
}

// Each byte of the first list is ASCII punctuation. The second list shows that letters at the
// edges of both alphabets, 0x7F and bytes from 0x80 up are not marked.
TEST(IsAsciiPunctuationTrail, MarksWhatAnAsciiReaderTakesForItsOwn) {
  for (const std::uint8_t trail : {0x40, 0x5B, 0x5C, 0x5D, 0x5E, 0x60, 0x7B, 0x7C, 0x7E}) {
    EXPECT_TRUE(IsAsciiPunctuationTrail(trail)) << std::hex << int{trail};
  }
  for (const std::uint8_t trail : {0x41, 0x5A, 0x61, 0x7A, 0x7F, 0x80, 0x9F, 0xFC}) {
    EXPECT_FALSE(IsAsciiPunctuationTrail(trail)) << std::hex << int{trail};
  }
}

TEST(SplitIntoCodes, TakesALeadByteAndItsTrailAsOneCode) {
  using Kind = SequenceCode::Kind;
  const DoubleByteRules rules = SmallShiftJis();
  const ByteCharacters ascii = AsciiOnlyCharacters();
  // 表 A, an unassigned pair, a lead before a byte that is no trail, a lone
  // lead at the end.
  const std::vector<std::uint8_t> bytes = {0x95, 0x5C, 0x41, 0x83, 0xFC, 0x83, 0x30, 0x95};
  // Each code holds its kind, the offset of its first byte, the lead or single byte, the trail (0
  // if none) and the character. 83 FC is still a pair though nothing is assigned to it. In 83 30,
  // 0x30 is no trail byte, so the lead stands alone and 0x30 is read next as its own code at
  // offset 6.
  const std::vector<SequenceCode> expected = {
      {Kind::kPair, 0, 0x95, 0x5C, U'表'},
      {Kind::kByte, 2, 0x41, 0, U'A'},
      {Kind::kPair, 3, 0x83, 0xFC, kNoCharacter},
      {Kind::kLeadWithoutTrail, 5, 0x83, 0, kNoCharacter},
      {Kind::kByte, 6, 0x30, 0, U'0'},
      {Kind::kLeadAtEnd, 7, 0x95, 0, kNoCharacter},
  };
  EXPECT_EQ(SplitIntoCodes(bytes, ascii, rules), expected);
}

// The default rules mark no lead byte, so 0x95 is a single byte that AsciiOnlyCharacters gives no
// character, and 0x5C reads as the backslash, not as a trail.
TEST(SplitIntoCodes, ReadsEveryByteOnItsOwnWithoutLeadBytes) {
  const std::vector<std::uint8_t> bytes = {0x95, 0x5C};
  const std::vector<SequenceCode> codes =
      SplitIntoCodes(bytes, AsciiOnlyCharacters(), DoubleByteRules{});
  ASSERT_EQ(codes.size(), 2U);
  EXPECT_EQ(codes[0].kind, SequenceCode::Kind::kByte);
  EXPECT_EQ(codes[0].character, kNoCharacter);
  EXPECT_EQ(codes[1].character, U'\\');
}

// The high byte is taken as the lead and the low byte as the trail; a value above 0xFFFF is
// refused, not truncated.
TEST(PairOfValue, TakesOnlyALeadByteWithATrailByte) {
  const DoubleByteRules rules = SmallShiftJis();
  EXPECT_EQ(PairOfValue(0x8341, rules), (DoubleByteCode{0x83, 0x41}));
  EXPECT_EQ(PairOfValue(0x837F, rules), std::nullopt);   // 0x7F is no trail byte
  EXPECT_EQ(PairOfValue(0x4141, rules), std::nullopt);   // 0x41 leads nothing
  EXPECT_EQ(PairOfValue(0x18341, rules), std::nullopt);  // more than two bytes
}

}  // namespace
}  // namespace core

namespace core {
namespace {

// A nullopt reading means the text must not be read as a pair at all.
struct PairTextCase {
  const char* text;
  std::optional<PairReading> reading;
};

class ReadPairTest : public ::testing::TestWithParam<PairTextCase> {};

TEST_P(ReadPairTest, ReadsTheNotationsOfAPair) {
  DoubleByteRules rules = SmallShiftJis();
  // Α is U+0391, whose UTF-8 is CE 91; mapping it to 83 9F lets "%CE%91" and "ce 91" read as that
  // pair by way of the character.
  rules.pairOfCharacter = [](char32_t c) -> std::optional<std::array<std::uint8_t, 2>> {
    if (c == U'ア') return std::array<std::uint8_t, 2>{0x83, 0x41};
    if (c == U'表') return std::array<std::uint8_t, 2>{0x95, 0x5C};
    if (c == U'Α') return std::array<std::uint8_t, 2>{0x83, 0x9F};
    return std::nullopt;
  };
  const ReadingContext context;
  EXPECT_EQ(ReadPair(Utf8Text(GetParam().text), context, rules), GetParam().reading)
      << GetParam().text;
}

TEST(ReadPairs, ReadsTwoBytesAsThePairAndAsTheUtf8OfOne) {
  DoubleByteRules rules = SmallShiftJis();
  // With 0xCE a lead, CE 91 is both a pair of the code page and the UTF-8 of Α, so both readings
  // come back, the raw bytes first.
  rules.lead[0xCE] = true;  // so that CE 91 is a pair too
  rules.pairOfCharacter = [](char32_t c) -> std::optional<std::array<std::uint8_t, 2>> {
    if (c == U'Α') return std::array<std::uint8_t, 2>{0x83, 0x9F};
    return std::nullopt;
  };
  const ReadingContext context;
  const std::vector<PairReading> both = {{{0xCE, 0x91}, Notation::UrlEncoding},
                                         {{0x83, 0x9F}, Notation::Utf8Bytes}};
  EXPECT_EQ(ReadPairs(Utf8Text("%CE%91"), context, rules), both);
  EXPECT_EQ(ReadPairs(Utf8Text("CE 91"), context, rules).size(), 2U);
  // A word of hex letters is a word; in capitals, as the hex form is
  // printed, a number.
  EXPECT_EQ(ReadPairs(Utf8Text("cefa"), context, rules), std::vector<PairReading>{});
  EXPECT_EQ(ReadPairs(Utf8Text("CEFA"), context, rules),
            (std::vector<PairReading>{{{0xCE, 0xFA}, Notation::Hexadecimal}}));
  // A number names bytes only.
  EXPECT_EQ(ReadPairs(Utf8Text("0xCE91"), context, rules),
            (std::vector<PairReading>{{{0xCE, 0x91}, Notation::Hexadecimal}}));
}

// In these cases bare digits are told apart by their count: four for hexadecimal, five for
// decimal, six for octal and sixteen for binary, the strings NumbersOf prints for 0x8341. In the
// Python bytes forms a printable byte may stand as itself, so b'\x83A' is 83 41, and the escaped
// backslash is 0x5C.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadPairTest,
    ::testing::Values(PairTextCase{"0x8341", PairReading{{0x83, 0x41}, Notation::Hexadecimal}},
                      PairTextCase{" 0X8341 ", PairReading{{0x83, 0x41}, Notation::Hexadecimal}},
                      PairTextCase{"8341h", PairReading{{0x83, 0x41}, Notation::Hexadecimal}},
                      PairTextCase{"\\x83\\x41", PairReading{{0x83, 0x41}, Notation::HexEscape}},
                      PairTextCase{"\\X95\\x5c", PairReading{{0x95, 0x5C}, Notation::HexEscape}},
                      PairTextCase{"%83%41", PairReading{{0x83, 0x41}, Notation::UrlEncoding}},
                      PairTextCase{"83 41", PairReading{{0x83, 0x41}, Notation::Hexadecimal}},
                      PairTextCase{"ア", PairReading{{0x83, 0x41}, Notation::Character}},
                      PairTextCase{"U+8868", PairReading{{0x95, 0x5C}, Notation::CodePoint}},
                      // UTF-8 bytes that are no pair of the code page: the character's.
                      PairTextCase{"%CE%91", PairReading{{0x83, 0x9F}, Notation::Utf8Bytes}},
                      PairTextCase{"ce 91", PairReading{{0x83, 0x9F}, Notation::Utf8Bytes}},
                      // The forms a lookup prints read back: the bare numbers, the C
                      // string and the Python bytes.
                      PairTextCase{"8341", PairReading{{0x83, 0x41}, Notation::Hexadecimal}},
                      PairTextCase{"95FC", PairReading{{0x95, 0xFC}, Notation::Hexadecimal}},
                      PairTextCase{"95fc", PairReading{{0x95, 0xFC}, Notation::Hexadecimal}},
                      PairTextCase{"33601", PairReading{{0x83, 0x41}, Notation::Decimal}},
                      PairTextCase{"101501", PairReading{{0x83, 0x41}, Notation::Octal}},
                      PairTextCase{"1000001101000001", PairReading{{0x83, 0x41}, Notation::Binary}},
                      PairTextCase{"\"\\x95\\x5c\"",
                                   PairReading{{0x95, 0x5C}, Notation::HexEscape}},
                      PairTextCase{"b'\\x83A'", PairReading{{0x83, 0x41}, Notation::HexEscape}},
                      PairTextCase{"b'\\x95\\\\'", PairReading{{0x95, 0x5C}, Notation::HexEscape}},
                      // Not a pair: a digit that is none of the base, three bytes, the
                      // other lengths of bare numbers.
                      PairTextCase{"101581", std::nullopt},
                      PairTextCase{"b'\\x83AB'", std::nullopt},
                      PairTextCase{"b'\\x83\\q'", std::nullopt}, PairTextCase{"834", std::nullopt},
                      // A single byte, no lead byte, no trail byte, too many digits.
                      PairTextCase{"0x41", std::nullopt}, PairTextCase{"A", std::nullopt},
                      PairTextCase{"0x4141", std::nullopt}, PairTextCase{"0x837F", std::nullopt},
                      PairTextCase{"0x83410", std::nullopt}, PairTextCase{"%83%4", std::nullopt},
                      PairTextCase{"あ", std::nullopt}));

}  // namespace
}  // namespace core
