/*
 * Checks ReadCode, which takes a UTF-8 text and a ReadingContext (the code page's
 * byte-to-character table plus English and Japanese name tables) and lists every way the text
 * reads as a code 0x00–0xFF, each with the notation it was read in. Most cases are rows of the
 * parameterized ReadCodeTest, each compared as a whole vector, so both the order of readings and
 * the absence of extra ones are checked. Context932 supplies the context for nearly all of them.
 * Further tests cover ReadingNote, ReadCodeRange, MakeReadingContext, NotationName and
 * WriteInNotation. The last two tests require that every spelling WriteInNotation gives, and every
 * literal MakeLiterals gives, reads back as its own code.
 */
#include "core/codereader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "code_page_fixtures.h"
#include "core/explaintables.h"
#include "core/literalforms.h"

namespace core {

// std::hex stays set on a stream, so std::dec is restored before anything after the code is
// written.
void PrintTo(const Reading& r, std::ostream* os) {
  *os << "{0x" << std::hex << int{r.code} << std::dec << " " << NotationName(r.notation) << "}";
}

namespace {

using N = Notation;

// Code page 932 with the built-in English names and two Japanese names, in
// UTF-8 as the callers hand them in.
ReadingContext Context932() {
  // Only four codes get Japanese names, so a Japanese-name reading can only ever give 0x09, 0x0A,
  // 0x0B or 0x1B. The two tab names are why "タブ" later reads as part of the names of both 0x09 and
  // 0x0B.
  ReadingContext context;
  context.characters = testing::CodePage932();
  context.englishNames = DefaultExplainE;
  context.japaneseNames[0x1B] = "エスケープ文字";
  context.japaneseNames[0x0A] = "改行";
  context.japaneseNames[0x09] = "水平タブ";
  context.japaneseNames[0x0B] = "垂直タブ";
  return context;
}

struct ReadCase {
  const char* text;
  std::vector<Reading> readings;
};

// Gtest prints this when a parameterized case fails, so the row's text appears as typed.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadCodeTest : public ::testing::TestWithParam<ReadCase> {};

// A test name from the text: letters and digits as they are, any other byte
// as _ and its hexadecimal value ("^[" is _5E_5B).
std::string NameOf(const ::testing::TestParamInfo<ReadCase>& info) {
  // Gtest test names may hold only letters, digits and underscores. Every other byte, including
  // each UTF-8 byte of ｱ (_EF_BD_B1), is spelled as _ and two hex digits. "ESC" and "esc" stay
  // distinct because letters keep their case.
  std::string name;
  for (const unsigned char c : std::string_view(info.param.text)) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      name += static_cast<char>(c);
    } else {
      constexpr char kDigits[] = "0123456789ABCDEF";
      // c >> 4 is the high nibble and c & 15 the low one: '^' (0x5E) gives "5" and "E".
      name += {'_', kDigits[c >> 4], kDigits[c & 15]};
    }
  }
  // An empty text would give an empty test name, which gtest rejects, so the empty case is named
  // "Empty".
  return name.empty() ? "Empty" : name;
}

TEST_P(ReadCodeTest, ListsEveryReading) {
  EXPECT_EQ(ReadCode(Utf8Text(GetParam().text), Context932()), GetParam().readings);
}

// A single character maps back to its byte through the code page. ｱ is U+FF71, and 0xA1 + (0xFF71
// - 0xFF61) = 0xB1. Blanks around a character are trimmed (" ~ "), but a text that is only one
// blank or one tab reads as that character.
INSTANTIATE_TEST_SUITE_P(Characters, ReadCodeTest,
                         ::testing::Values(ReadCase{"ｱ", {{0xB1, N::Character}}},
                                           ReadCase{"'", {{0x27, N::Character}}},
                                           ReadCase{"^", {{0x5E, N::Character}}},
                                           ReadCase{" ", {{0x20, N::Character}}},
                                           ReadCase{"\t", {{0x09, N::Character}}},
                                           ReadCase{"\x1b", {{0x1B, N::Character}}},
                                           ReadCase{" ~ ", {{0x7E, N::Character}}}),
                         NameOf);

INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, ReadCodeTest,
    ::testing::Values(
        ReadCase{"0x1B", {{0x1B, N::Hexadecimal}}}, ReadCase{"0X1b", {{0x1B, N::Hexadecimal}}},
        ReadCase{"1Bh", {{0x1B, N::Hexadecimal}}}, ReadCase{"$1B", {{0x1B, N::Hexadecimal}}},
        ReadCase{"x1B", {{0x1B, N::Hexadecimal}}}, ReadCase{"1B", {{0x1B, N::Hexadecimal}}},
        ReadCase{"0xff", {{0xFF, N::Hexadecimal}}}, ReadCase{"\\x1b", {{0x1B, N::HexEscape}}},
        ReadCase{"\\xB1", {{0xB1, N::HexEscape}}}, ReadCase{"%1B", {{0x1B, N::UrlEncoding}}},
        ReadCase{"%b1", {{0xB1, N::UrlEncoding}}}, ReadCase{"%EF%BD%B1", {{0xB1, N::UrlEncoding}}},
        ReadCase{"U+001B", {{0x1B, N::CodePoint}}}, ReadCase{"u+ff71", {{0xB1, N::CodePoint}}},
        ReadCase{"EF BD B1", {{0xB1, N::Utf8Bytes}}},
        ReadCase{"&#x1B;", {{0x1B, N::HtmlHexadecimal}}},
        ReadCase{"\\u001b", {{0x1B, N::UnicodeEscape}}},
        ReadCase{"\\U0000ff71", {{0xB1, N::UnicodeEscape}}}),
    NameOf);

// Bare digits give one reading per base they fit, in a set order. Without a leading zero, decimal
// comes first: "255" reads as 255, then as octal 0255 = 0xAD. A leading zero puts octal first:
// "033" is 27, then 33, then 0x33. Exactly eight 0/1 digits put binary first. A shorter run such
// as "101" is not read as binary. Values above 0xFF are dropped, so "377" is only octal 0377 =
// 0xFF.
INSTANTIATE_TEST_SUITE_P(
    DecimalOctalBinary, ReadCodeTest,
    ::testing::Values(
        ReadCase{"&#27;", {{0x1B, N::HtmlDecimal}}}, ReadCase{"&#65393;", {{0xB1, N::HtmlDecimal}}},
        ReadCase{"255", {{0xFF, N::Decimal}, {0xAD, N::Octal}}},
        ReadCase{"033", {{0x1B, N::Octal}, {33, N::Decimal}, {0x33, N::Hexadecimal}}},
        ReadCase{"0177", {{0x7F, N::Octal}, {177, N::Decimal}}},
        ReadCase{"00000010",
                 {{2, N::Binary}, {10, N::Decimal}, {0x10, N::Hexadecimal}, {8, N::Octal}}},
        ReadCase{"101", {{101, N::Decimal}, {0x41, N::Octal}}}, ReadCase{"377", {{0xFF, N::Octal}}},
        ReadCase{"\\033", {{0x1B, N::OctalEscape}}}, ReadCase{"\\377", {{0xFF, N::OctalEscape}}},
        ReadCase{"0o33", {{0x1B, N::Octal}}}, ReadCase{"0O377", {{0xFF, N::Octal}}},
        ReadCase{"0b11011", {{0x1B, N::Binary}}}, ReadCase{"0b1", {{0x01, N::Binary}}},
        ReadCase{"00011011", {{0x1B, N::Binary}}}),
    NameOf);

// A caret takes the character after it minus 0x40, with lowercase letters read as uppercase, so ^a
// is 0x01 and ^z is 0x1A. ^? is DEL (0x7F).
INSTANTIATE_TEST_SUITE_P(CaretNotation, ReadCodeTest,
                         ::testing::Values(ReadCase{"^[", {{0x1B, N::CaretNotation}}},
                                           ReadCase{"^@", {{0x00, N::CaretNotation}}},
                                           ReadCase{"^_", {{0x1F, N::CaretNotation}}},
                                           ReadCase{"^A", {{0x01, N::CaretNotation}}},
                                           ReadCase{"^a", {{0x01, N::CaretNotation}}},
                                           ReadCase{"^z", {{0x1A, N::CaretNotation}}},
                                           ReadCase{"^\\", {{0x1C, N::CaretNotation}}},
                                           ReadCase{"^?", {{0x7F, N::CaretNotation}}}),
                         NameOf);

// \e and \E both give ESC. The rest follow the escapes of C.
INSTANTIATE_TEST_SUITE_P(Escapes, ReadCodeTest,
                         ::testing::Values(ReadCase{"\\e", {{0x1B, N::CharacterEscape}}},
                                           ReadCase{"\\E", {{0x1B, N::CharacterEscape}}},
                                           ReadCase{"\\a", {{0x07, N::CharacterEscape}}},
                                           ReadCase{"\\b", {{0x08, N::CharacterEscape}}},
                                           ReadCase{"\\t", {{0x09, N::CharacterEscape}}},
                                           ReadCase{"\\n", {{0x0A, N::CharacterEscape}}},
                                           ReadCase{"\\v", {{0x0B, N::CharacterEscape}}},
                                           ReadCase{"\\f", {{0x0C, N::CharacterEscape}}},
                                           ReadCase{"\\r", {{0x0D, N::CharacterEscape}}},
                                           ReadCase{"\\0", {{0x00, N::CharacterEscape}}},
                                           ReadCase{"\\\\", {{0x5C, N::CharacterEscape}}},
                                           ReadCase{"\\'", {{0x27, N::CharacterEscape}}},
                                           ReadCase{"\\\"", {{0x22, N::CharacterEscape}}},
                                           ReadCase{"\\?", {{0x3F, N::CharacterEscape}}}),
                         NameOf);

// Mnemonics match in any case. English names come from the context's table and Japanese names from
// the four entries Context932 sets, with surrounding blanks trimmed. The HTML named forms cover
// the five entities shown.
INSTANTIATE_TEST_SUITE_P(
    Names, ReadCodeTest,
    ::testing::Values(
        ReadCase{"ESC", {{0x1B, N::Mnemonic}}}, ReadCase{"esc", {{0x1B, N::Mnemonic}}},
        ReadCase{"Sp", {{0x20, N::Mnemonic}}}, ReadCase{"DEL", {{0x7F, N::Mnemonic}}},
        ReadCase{"ht", {{0x09, N::Mnemonic}}}, ReadCase{"NUL", {{0x00, N::Mnemonic}}},
        ReadCase{"escape", {{0x1B, N::EnglishName}}},
        ReadCase{"line feed", {{0x0A, N::EnglishName}}},
        ReadCase{"LATIN SMALL LETTER A", {{0x61, N::EnglishName}}},
        ReadCase{"エスケープ文字", {{0x1B, N::JapaneseName}}},
        ReadCase{"  改行 ", {{0x0A, N::JapaneseName}}}, ReadCase{"&amp;", {{0x26, N::HtmlNamed}}},
        ReadCase{"&lt;", {{0x3C, N::HtmlNamed}}}, ReadCase{"&gt;", {{0x3E, N::HtmlNamed}}},
        ReadCase{"&quot;", {{0x22, N::HtmlNamed}}}, ReadCase{"&apos;", {{0x27, N::HtmlNamed}}}),
    NameOf);

// The literals of C, Python, JSON and bash, and the window's quoted names.
INSTANTIATE_TEST_SUITE_P(Quoted, ReadCodeTest,
                         ::testing::Values(ReadCase{"'\\x1b'", {{0x1B, N::HexEscape}}},
                                           ReadCase{"\"\\n\"", {{0x0A, N::CharacterEscape}}},
                                           ReadCase{"$'\\e'", {{0x1B, N::CharacterEscape}}},
                                           ReadCase{"\"\\u001b\"", {{0x1B, N::UnicodeEscape}}},
                                           ReadCase{"'ｱ'", {{0xB1, N::Character}}},
                                           ReadCase{"'\"'", {{0x22, N::Character}}},
                                           ReadCase{"\"'\"", {{0x27, N::Character}}},
                                           ReadCase{"'\\''", {{0x27, N::CharacterEscape}}},
                                           ReadCase{"\"ESCAPE\"", {{0x1B, N::EnglishName}}},
                                           ReadCase{"\"^[\"", {}}, ReadCase{"'27'", {}}),
                         NameOf);

// An ambiguous text lists every reading, by notation, each code once.
INSTANTIATE_TEST_SUITE_P(
    Ambiguous, ReadCodeTest,
    ::testing::Values(
        ReadCase{"10", {{10, N::Decimal}, {0x10, N::Hexadecimal}, {8, N::Octal}, {2, N::Binary}}},
        ReadCase{"7", {{0x37, N::Character}, {7, N::Decimal}}},
        ReadCase{"0", {{0x30, N::Character}, {0, N::Decimal}}},
        ReadCase{"A", {{0x41, N::Character}, {0x0A, N::Hexadecimal}}},
        ReadCase{"FF", {{0x0C, N::Mnemonic}, {0xFF, N::Hexadecimal}}},
        ReadCase{"CR", {{0x0D, N::Mnemonic}}}, ReadCase{"BS", {{0x08, N::Mnemonic}}},
        ReadCase{"DC1", {{0x11, N::Mnemonic}}},
        ReadCase{"27", {{27, N::Decimal}, {0x27, N::Hexadecimal}, {23, N::Octal}}},
        ReadCase{"100", {{100, N::Decimal}, {0x40, N::Octal}}}),
    NameOf);

// The words people type: names, aliases and everyday words, in any case,
// hyphens and blanks alike; a word of a name when nothing else reads.
INSTANTIATE_TEST_SUITE_P(
    Words, ReadCodeTest,
    ::testing::Values(
        ReadCase{"tab", {{0x09, N::CommonName}}}, ReadCase{"TAB", {{0x09, N::CommonName}}},
        ReadCase{"horizontal tab", {{0x09, N::CommonName}}},
        ReadCase{"CHARACTER TABULATION", {{0x09, N::EnglishName}}},
        ReadCase{"vertical-tab", {{0x0B, N::CommonName}}},
        ReadCase{"LINE TABULATION", {{0x0B, N::EnglishName}}},
        ReadCase{"newline", {{0x0A, N::CommonName}}}, ReadCase{"New Line", {{0x0A, N::CommonName}}},
        ReadCase{"nl", {{0x0A, N::CommonName}}}, ReadCase{"return", {{0x0D, N::CommonName}}},
        ReadCase{"backslash", {{0x5C, N::CommonName}}}, ReadCase{"hash", {{0x23, N::CommonName}}},
        ReadCase{"pipe", {{0x7C, N::CommonName}}}, ReadCase{"bar", {{0x7C, N::CommonName}}},
        ReadCase{"underscore", {{0x5F, N::CommonName}}},
        ReadCase{"at sign", {{0x40, N::CommonName}}},
        ReadCase{"  At-Sign ", {{0x40, N::CommonName}}},
        ReadCase{"dollar", {{0x24, N::CommonName}}}, ReadCase{"grave", {{0x60, N::CommonName}}},
        ReadCase{"backtick", {{0x60, N::CommonName}}}, ReadCase{"caret", {{0x5E, N::CommonName}}},
        ReadCase{"bang", {{0x21, N::CommonName}}}, ReadCase{"star", {{0x2A, N::CommonName}}},
        ReadCase{"dot", {{0x2E, N::CommonName}}}, ReadCase{"xon", {{0x11, N::CommonName}}},
        ReadCase{"XOFF", {{0x13, N::CommonName}}},
        ReadCase{"start of header", {{0x01, N::CommonName}}},
        ReadCase{"data link escape", {{0x10, N::CommonName}}},
        ReadCase{"bell", {{0x07, N::EnglishName}}}, ReadCase{"delete", {{0x7F, N::EnglishName}}},
        ReadCase{"latin small letter z", {{0x7A, N::EnglishName}}},
        ReadCase{"feed", {{0x0A, N::PartOfName}, {0x0C, N::PartOfName}}},
        ReadCase{"separator unit", {{0x1F, N::PartOfName}}}),
    NameOf);

// What people type for a control key, the notations of other languages,
// and everyday words.
INSTANTIATE_TEST_SUITE_P(
    Typed, ReadCodeTest,
    ::testing::Values(
        ReadCase{"ctrl-d", {{0x04, N::ControlKey}}}, ReadCase{"Ctrl+H", {{0x08, N::ControlKey}}},
        ReadCase{"ctrl+c", {{0x03, N::ControlKey}}}, ReadCase{"CTRL-Z", {{0x1A, N::ControlKey}}},
        ReadCase{"ctrl-[", {{0x1B, N::ControlKey}}}, ReadCase{"Control+?", {{0x7F, N::ControlKey}}},
        ReadCase{"C-d", {{0x04, N::ControlKey}}}, ReadCase{"c-[", {{0x1B, N::ControlKey}}},
        ReadCase{"\\cD", {{0x04, N::ControlKey}}}, ReadCase{"?\\C-d", {{0x04, N::ControlKey}}},
        ReadCase{"?\\^[", {{0x1B, N::ControlKey}}}, ReadCase{"?A", {{0x41, N::Character}}},
        ReadCase{"?\\e", {{0x1B, N::CharacterEscape}}}, ReadCase{"ctrl-{", {}},
        ReadCase{"ctrl-dd", {}}, ReadCase{"\\N{ESCAPE}", {{0x1B, N::UnicodeEscape}}},
        ReadCase{"\\N{halfwidth katakana letter a}", {{0xB1, N::UnicodeEscape}}},
        ReadCase{"\\N{NO SUCH NAME}", {}}, ReadCase{"\\x{1b}", {{0x1B, N::HexEscape}}},
        ReadCase{"\\x{100}", {}}, ReadCase{"chr(27)", {{0x1B, N::Decimal}}},
        ReadCase{"chr(0x1b)", {{0x1B, N::Hexadecimal}}}, ReadCase{"chr(256)", {}},
        ReadCase{"#x1b", {{0x1B, N::Hexadecimal}}}, ReadCase{"#o33", {{0x1B, N::Octal}}},
        ReadCase{"#b11011", {{0x1B, N::Binary}}}, ReadCase{"enter", {{0x0D, N::CommonName}}},
        ReadCase{"interrupt", {{0x03, N::CommonName}}},
        ReadCase{"open paren", {{0x28, N::CommonName}}},
        ReadCase{"close paren", {{0x29, N::CommonName}}},
        ReadCase{"back slash", {{0x5C, N::CommonName}}}, ReadCase{"eof", {{0x04, N::CommonName}}},
        ReadCase{"gt", {{0x3E, N::CommonName}}},
        ReadCase{"curly brace", {{0x7B, N::PartOfName}, {0x7D, N::PartOfName}}},
        ReadCase{"paren", {{0x28, N::PartOfName}, {0x29, N::PartOfName}}},
        ReadCase{"タブ", {{0x09, N::PartOfName}, {0x0B, N::PartOfName}}},
        ReadCase{"エスケープ", {{0x1B, N::PartOfName}}}),
    NameOf);

// The window's combined line, copied whole, reads back; numbers that do not
// agree are no such line.
INSTANTIATE_TEST_SUITE_P(
    CombinedLines, ReadCodeTest,
    ::testing::Values(ReadCase{"41 65 101 01000001 A \"LATIN CAPITAL LETTER A\" \"A\" A",
                               {{0x41, N::CombinedLine}}},
                      ReadCase{"09 9 011 00001001 HT  \"CHARACTER TABULATION\" ^I",
                               {{0x09, N::CombinedLine}}},
                      ReadCase{"80 128 200 10000000 ", {{0x80, N::CombinedLine}}},
                      ReadCase{"41 65 101 01000010 B", {}}, ReadCase{"41 66 101 01000001", {}}),
    NameOf);

// One row: the text, the reading it is paired with, and the note ReadingNote should give, "" for
// none.
struct NoteCase {
  const char* text;
  Reading reading;
  const char* note;
};

// A number out of range in the base a user most likely meant says so.
TEST(ReadingNote, SaysWhenTheLikelyBaseGivesNoCode) {
  // A note appears only when decimal, the base bare digits most likely mean, is above 0xFF and
  // another base was used instead: 256 read as octal is 2*64 + 5*8 + 6 = 174 = 0xAE. "255" fits as
  // decimal, and "033" or "0256" are written as octal, so neither gets a note.
  const NoteCase cases[] = {
      {"256", {0xAE, N::Octal}, "decimal 256 is above 0xFF; read as octal 0256 = 0xAE"},
      {" 377 ", {0xFF, N::Octal}, "decimal 377 is above 0xFF; read as octal 0377 = 0xFF"},
      {"255", {0xAD, N::Octal}, ""},  // decimal 255 is read too, and first
      {"033", {0x1B, N::Octal}, ""},  // written as octal is written
      {"00011011", {0x1B, N::Binary}, ""},
      {"0256", {0xAE, N::Octal}, ""},
      {"0x1B", {0x1B, N::Hexadecimal}, ""},
  };
  for (const NoteCase& c : cases) {
    EXPECT_EQ(ReadingNote(Utf8Text(c.text), c.reading), c.note) << c.text;
  }
  // The reading the note describes is the one ReadCode gives.
  EXPECT_EQ(ReadCode(Utf8Text("256"), Context932()), (std::vector<Reading>{{0xAE, N::Octal}}));
}

// Each end of "a..b" is read on its own, and its first reading is taken. "A" gives Character 0x41
// before hexadecimal 0x0A, so " A..Z " is 0x41–0x5A. A reversed range, a missing end, three dots,
// no separator, an end that reads as nothing, or a hyphen instead of the dots all give nullopt.
TEST(ReadCodeRange, TakesTheFirstReadingOfEachEnd) {
  const ReadingContext context = Context932();
  EXPECT_EQ(ReadCodeRange(Utf8Text("0x41..0x5A"), context), (CodeRange{0x41, 0x5A}));
  EXPECT_EQ(ReadCodeRange(Utf8Text(" A..Z "), context), (CodeRange{0x41, 0x5A}));
  EXPECT_EQ(ReadCodeRange(Utf8Text("^@..US"), context), (CodeRange{0x00, 0x1F}));
  EXPECT_EQ(ReadCodeRange(Utf8Text("ｱ..ﾝ"), context), (CodeRange{0xB1, 0xDD}));
  for (const char* text : {"Z..A", "..A", "A..", "..", "A...", "A", "A..foo", "0x41-0x5A"}) {
    EXPECT_EQ(ReadCodeRange(Utf8Text(text), context), std::nullopt) << text;
  }
}

// The upper half is read by the words of its Unicode names in the code page.
TEST(ReadCode, ReadsTheUpperHalfByAWordOfItsNames) {
  // The word list comes from the Unicode names of the code page's characters. Readings come in
  // code order, so front and back are the lowest and highest codes: 0xA5–0xDF is 59 codes for
  // "katakana", and 0xA1–0xDF is 63 for "halfwidth".
  const std::vector<Reading> katakana = ReadCode(Utf8Text("katakana"), Context932());
  // ･ (HALFWIDTH KATAKANA MIDDLE DOT) … ﾟ: every code whose name says katakana.
  ASSERT_EQ(katakana.size(), 0xDF - 0xA5 + 1);
  EXPECT_EQ(katakana.front(), (Reading{0xA5, N::PartOfName}));
  EXPECT_EQ(katakana.back(), (Reading{0xDF, N::PartOfName}));
  const std::vector<Reading> halfwidth = ReadCode(Utf8Text("Halfwidth"), Context932());
  ASSERT_EQ(halfwidth.size(), 0xDF - 0xA1 + 1);  // the katakana and their punctuation
  EXPECT_EQ(halfwidth.front().code, 0xA1);
  // Every word must appear in the name, in any order and any case. Only SMALL A (0xA7) and A
  // (0xB1) have all four.
  EXPECT_EQ(ReadCode(Utf8Text("halfwidth letter a katakana"), Context932()),
            (std::vector<Reading>{{0xA7, N::PartOfName}, {0xB1, N::PartOfName}}));  // ｧ, ｱ
}

// Nothing in 0x00–0xFF: the caller says so.
INSTANTIATE_TEST_SUITE_P(
    Nothing, ReadCodeTest,
    ::testing::Values(ReadCase{"0x100", {}}, ReadCase{"400", {}}, ReadCase{"1000", {}},
                      ReadCase{"U+3042", {}}, ReadCase{"foo", {}}, ReadCase{"", {}},
                      ReadCase{"   ", {}}, ReadCase{"\\x100", {}}, ReadCase{"&#256;", {}},
                      ReadCase{"%C2%B1", {}}, ReadCase{"U+110000", {}}, ReadCase{"\\u12", {}},
                      ReadCase{"^{", {}}, ReadCase{"0x", {}}, ReadCase{"&#;", {}},
                      ReadCase{"\\q", {}}, ReadCase{"99999999999999999999999999", {}},
                      ReadCase{"\xB1", {}}, ReadCase{"あ", {}}),
    NameOf);

// Names are matched without regard to case, so two entries that differ only in case both read, in
// code order.
TEST(ReadCode, ReadsNamesOfTheContextNotTheBuiltInOnes) {
  ReadingContext context = Context932();
  context.englishNames[0x41] = "My Letter";
  context.englishNames[0x42] = "my letter";
  EXPECT_EQ(ReadCode(Utf8Text("MY LETTER"), context),
            (std::vector<Reading>{{0x41, N::EnglishName}, {0x42, N::EnglishName}}));
  // The built-in English name is gone; the vocabulary still knows the letter.
  EXPECT_EQ(ReadCode(Utf8Text("LATIN CAPITAL LETTER A"), context),
            (std::vector<Reading>{{0x41, N::CommonName}}));
}

// With the 1252 subset, € and U+20AC both map to 0x80. ｱ has no byte in this table, so it reads as
// nothing.
TEST(ReadCode, TakesCharactersThroughTheCodePage) {
  ReadingContext context = Context932();
  context.characters = testing::SomeOfCodePage1252();
  EXPECT_EQ(ReadCode(Utf8Text("€"), context), (std::vector<Reading>{{0x80, N::Character}}));
  EXPECT_EQ(ReadCode(Utf8Text("U+20AC"), context), (std::vector<Reading>{{0x80, N::CodePoint}}));
  EXPECT_EQ(ReadCode(Utf8Text("ｱ"), context), std::vector<Reading>{});
}

TEST(MakeReadingContext, ConvertsEveryActiveName) {
  // A plain TEST, so the global tables are saved and restored by hand. They are restored before
  // any check runs.
  const ExplainTable savedE = ExplainE, savedJ = ExplainJ;
  ExplainE = DefaultExplainE;
  ExplainJ = {};
  ExplainJ[5].assign(1, 'j');
  // The converter appends '!', which shows that each active entry went through it, even the empty
  // entry 6, which becomes "!".
  const ReadingContext context = MakeReadingContext(testing::CodePage932(), [](std::string_view s) {
    std::string marked(s);
    marked += '!';
    return Utf8Text(std::move(marked));
  });
  ExplainE = savedE;
  ExplainJ = savedJ;
  EXPECT_EQ(context.characters, testing::CodePage932());
  EXPECT_EQ(context.englishNames[0x1B], "ESCAPE!");
  EXPECT_EQ(context.japaneseNames[5], "j!");
  EXPECT_EQ(context.japaneseNames[6], "!");
}

TEST(NotationName, IsDistinctForEveryNotation) {
  // Collecting the names in a set shows they are all distinct: any two equal names would make the
  // set smaller than kNotations.
  std::set<std::string_view> names;
  for (const Notation notation : kNotations) {
    EXPECT_FALSE(NotationName(notation).empty());
    names.insert(NotationName(notation));
  }
  EXPECT_EQ(names.size(), kNotations.size());
  EXPECT_EQ(NotationName(N::CaretNotation), "caret notation");
  EXPECT_EQ(NotationName(N::EnglishName), "English name");
}

TEST(WriteInNotation, SpellsEscapeInEveryNotation) {
  const ReadingContext context = Context932();
  // One spelling of ESC for each notation. The ASSERT below keeps the list in step with
  // kNotations. HtmlNamed and PartOfName have no spelling for ESC. The combined line holds only
  // the four numbers, because a line with names would not fit in one spelling.
  const std::vector<std::pair<Notation, std::string>> spellings = {
      {N::Character, "\x1b"},
      {N::CaretNotation, "^["},
      {N::ControlKey, "Ctrl+["},
      {N::CharacterEscape, "\\e"},
      {N::HexEscape, "\\x1b"},
      {N::OctalEscape, "\\033"},
      {N::UnicodeEscape, "\\u001b"},
      {N::Decimal, "27"},
      {N::Hexadecimal, "0x1B"},
      {N::Octal, "0o33"},
      {N::Binary, "0b11011"},
      {N::UrlEncoding, "%1B"},
      {N::CodePoint, "U+001B"},
      {N::Utf8Bytes, "1B"},
      {N::HtmlDecimal, "&#27;"},
      {N::HtmlHexadecimal, "&#x1B;"},
      {N::HtmlNamed, ""},
      {N::Mnemonic, "ESC"},
      {N::EnglishName, "ESCAPE"},
      {N::JapaneseName, "エスケープ文字"},
      {N::CommonName, "ESCAPE"},
      {N::PartOfName, ""},
      {N::CombinedLine, "1B 27 033 00011011"},
  };
  ASSERT_EQ(spellings.size(), kNotations.size());
  for (const auto& [notation, spelling] : spellings) {
    EXPECT_EQ(WriteInNotation(0x1B, notation, context).Units(), spelling) << NotationName(notation);
  }
}

TEST(WriteInNotation, LeavesOutWhatACodeDoesNotHave) {
  const ReadingContext context = Context932();
  // Empty means the code has no such form. 0x41 has no caret, control-key, escape or mnemonic
  // form, and no Japanese name in Context932. 0x81 has no character in the 932 fixture, so it has
  // no character or code point either. Percent-encoding then falls back to the raw byte ("%81"),
  // while 0xB1 is encoded as the UTF-8 of U+FF71.
  EXPECT_EQ(WriteInNotation(0x41, N::CaretNotation, context), "");
  EXPECT_EQ(WriteInNotation(0x41, N::ControlKey, context), "");
  EXPECT_EQ(WriteInNotation(0x41, N::CharacterEscape, context), "");
  EXPECT_EQ(WriteInNotation(0x41, N::Mnemonic, context), "");
  EXPECT_EQ(WriteInNotation(0x41, N::JapaneseName, context), "");
  EXPECT_EQ(WriteInNotation(0x81, N::Character, context), "");
  EXPECT_EQ(WriteInNotation(0x81, N::CodePoint, context), "");
  EXPECT_EQ(WriteInNotation(0x81, N::UrlEncoding, context), "%81");
  EXPECT_EQ(WriteInNotation(0xB1, N::UrlEncoding, context), "%EF%BD%B1");
  EXPECT_EQ(WriteInNotation(0x26, N::HtmlNamed, context), "&amp;");
  EXPECT_EQ(WriteInNotation(0x80, N::EnglishName, context), "");
}

// Every spelling of every code reads back as that code, in two code pages.
TEST(WriteInNotation, ReadsBackAsTheSameCode) {
  // Only the byte-to-character table changes between the two passes; the names stay those of
  // Context932. Empty spellings are skipped. A spelling passes if any of its readings is the code,
  // not only the first.
  for (const ByteCharacters& characters : {testing::CodePage932(), testing::SomeOfCodePage1252()}) {
    ReadingContext context = Context932();
    context.characters = characters;
    for (int code = 0; code <= 0xFF; ++code) {
      for (const Notation notation : kNotations) {
        const Utf8Text spelling = WriteInNotation(code, notation, context);
        if (spelling.empty()) continue;
        const std::vector<Reading> readings = ReadCode(spelling, context);
        EXPECT_TRUE(std::any_of(readings.begin(), readings.end(),
                                [code](const Reading& r) { return r.code == code; }))
            << "code " << code << " as " << NotationName(notation) << ": " << spelling;
      }
    }
  }
}

// What the literal forms give, the reader takes back: a text copied from
// the lookup's output finds its code again.
TEST(ReadCode, ReadsEveryLiteralFormBack) {
  // The same round trip for the literal forms: each non-empty literal text must list its code
  // among its readings.
  for (const ByteCharacters& characters : {testing::CodePage932(), testing::SomeOfCodePage1252()}) {
    ReadingContext context = Context932();
    context.characters = characters;
    for (int code = 0; code <= 0xFF; ++code) {
      for (const Literal& literal : MakeLiterals(code, characters)) {
        if (literal.text.empty()) continue;
        const std::vector<Reading> readings = ReadCode(literal.text, context);
        EXPECT_TRUE(std::any_of(readings.begin(), readings.end(),
                                [code](const Reading& r) { return r.code == code; }))
            << "code " << code << " as " << LiteralFormName(literal.form) << ": " << literal.text;
      }
    }
  }
}

}  // namespace
}  // namespace core
