/*
 * Checks how one byte code is written in each form of kLiteralForms, given a table of the
 * character each byte stands for in a code page. Parameterised suites compare the nine texts of a
 * code with MakeLiterals and LiteralText for code page 932, and with LiteralText for part of 1252.
 * The single tests cover table values that are no character, characters beyond the basic plane, C1
 * controls in HTML, the label saying whose bytes a line writes, and JsonQuoted on whole strings.
 */
#include "core/literalforms.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "code_page_fixtures.h"

namespace core {
namespace {

// The name becomes the test name, through the lambda given to each instantiation, and is what
// PrintTo shows.
struct LiteralCase {
  const char* name;
  std::uint8_t code;
  // In the order of kLiteralForms: C character, C string, Python, JSON, HTML,
  // URL, shell, Unicode, UTF-8. "" where the form does not exist.
  std::array<const char*, 9> texts;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const LiteralCase& c, std::ostream* os) { *os << c.name; }

class LiteralFormsInCodePage932 : public ::testing::TestWithParam<LiteralCase> {};

// MakeLiterals must give one literal per form, in kLiteralForms order, and LiteralText must give
// the same text, so the two routes to a text have to agree. In the rows the C forms escape the
// byte itself while the character forms go through the table: 0xB1 is U+FF71, which gives &#65393;
// and the UTF-8 EF BD B1. The lead byte 0x81 has no character, so only the C and shell texts
// remain.
TEST_P(LiteralFormsInCodePage932, GiveTheirTexts) {
  const LiteralCase& c = GetParam();
  const std::vector<Literal> literals = MakeLiterals(c.code, testing::CodePage932());
  ASSERT_EQ(literals.size(), kLiteralForms.size());
  for (std::size_t i = 0; i < kLiteralForms.size(); ++i) {
    EXPECT_EQ(literals[i].form, kLiteralForms[i]);
    EXPECT_EQ(literals[i].text, c.texts[i]) << LiteralFormName(kLiteralForms[i]);
    EXPECT_EQ(LiteralText(kLiteralForms[i], c.code, testing::CodePage932()), c.texts[i]);
  }
}

// The codes whose texts are fixed by the table the lookup was designed with.
INSTANTIATE_TEST_SUITE_P(
    DesignTable, LiteralFormsInCodePage932,
    ::testing::Values(
        LiteralCase{"Escape",
                    0x1B,
                    {R"('\x1b')", R"("\x1b")", R"('\x1b')", R"("\u001b")", "", "%1B", R"($'\e')",
                     "U+001B", "1B"}},
        LiteralCase{"LineFeed",
                    0x0A,
                    {R"('\n')", R"("\n")", R"('\n')", R"("\n")", "&#10;", "%0A", R"($'\n')",
                     "U+000A", "0A"}},
        LiteralCase{
            "Null",
            0x00,
            {R"('\0')", R"("\0")", R"('\x00')", R"("\u0000")", "", "%00", "", "U+0000", "00"}},
        LiteralCase{
            "Apostrophe",
            0x27,
            {R"('\'')", R"("'")", R"("'")", R"("'")", "&#39;", "%27", R"($'\'')", "U+0027", "27"}},
        LiteralCase{
            "QuotationMark",
            0x22,
            {R"('"')", R"("\"")", R"('"')", R"("\"")", "&quot;", "%22", R"('"')", "U+0022", "22"}},
        LiteralCase{
            "Backslash",
            0x5C,
            {R"('\\')", R"("\\")", R"('\\')", R"("\\")", "&#92;", "%5C", R"('\')", "U+005C", "5C"}},
        LiteralCase{"Ampersand",
                    0x26,
                    {"'&'", "\"&\"", "'&'", "\"&\"", "&amp;", "%26", "'&'", "U+0026", "26"}},
        LiteralCase{
            "LetterA", 0x41, {"'A'", "\"A\"", "'A'", "\"A\"", "&#65;", "%41", "A", "U+0041", "41"}},
        LiteralCase{"Delete",
                    0x7F,
                    {R"('\x7f')", R"("\x7f")", R"('\x7f')", R"("\u007f")", "", "%7F", R"($'\x7f')",
                     "U+007F", "7F"}},
        LiteralCase{"HalfWidthKatakanaA",
                    0xB1,
                    {R"('\xb1')", R"("\xb1")", "'ｱ'", "\"ｱ\"", "&#65393;", "%EF%BD%B1", "ｱ",
                     "U+FF71", "EF BD B1"}},
        LiteralCase{
            "LeadByte", 0x81, {R"('\x81')", R"("\x81")", "", "", "", "", R"($'\x81')", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// Further codes, worked out from the rules of each form.
INSTANTIATE_TEST_SUITE_P(
    Rules, LiteralFormsInCodePage932,
    ::testing::Values(
        LiteralCase{"Bell",
                    0x07,
                    {R"('\a')", R"("\a")", R"('\x07')", R"("\u0007")", "", "%07", R"($'\a')",
                     "U+0007", "07"}},
        LiteralCase{
            "Backspace",
            0x08,
            {R"('\b')", R"("\b")", R"('\x08')", R"("\b")", "", "%08", R"($'\b')", "U+0008", "08"}},
        LiteralCase{"Tab",
                    0x09,
                    {R"('\t')", R"("\t")", R"('\t')", R"("\t")", "&#9;", "%09", R"($'\t')",
                     "U+0009", "09"}},
        LiteralCase{"LineTabulation",
                    0x0B,
                    {R"('\v')", R"("\v")", R"('\x0b')", R"("\u000b")", "", "%0B", R"($'\v')",
                     "U+000B", "0B"}},
        LiteralCase{"FormFeed",
                    0x0C,
                    {R"('\f')", R"("\f")", R"('\x0c')", R"("\f")", "&#12;", "%0C", R"($'\f')",
                     "U+000C", "0C"}},
        LiteralCase{"CarriageReturn",
                    0x0D,
                    {R"('\r')", R"("\r")", R"('\r')", R"("\r")", "&#13;", "%0D", R"($'\r')",
                     "U+000D", "0D"}},
        LiteralCase{"StartOfHeading",
                    0x01,
                    {R"('\x01')", R"("\x01")", R"('\x01')", R"("\u0001")", "", "%01", R"($'\x01')",
                     "U+0001", "01"}},
        LiteralCase{
            "Space", 0x20, {"' '", "\" \"", "' '", "\" \"", "&#32;", "%20", "' '", "U+0020", "20"}},
        LiteralCase{"LessThan",
                    0x3C,
                    {"'<'", "\"<\"", "'<'", "\"<\"", "&lt;", "%3C", "'<'", "U+003C", "3C"}},
        LiteralCase{"GreaterThan",
                    0x3E,
                    {"'>'", "\">\"", "'>'", "\">\"", "&gt;", "%3E", "'>'", "U+003E", "3E"}},
        LiteralCase{"Dollar",
                    0x24,
                    {"'$'", "\"$\"", "'$'", "\"$\"", "&#36;", "%24", "'$'", "U+0024", "24"}},
        LiteralCase{"Tilde",
                    0x7E,
                    {"'~'", "\"~\"", "'~'", "\"~\"", "&#126;", "%7E", "'~'", "U+007E", "7E"}},
        LiteralCase{
            "Hash", 0x23, {"'#'", "\"#\"", "'#'", "\"#\"", "&#35;", "%23", "'#'", "U+0023", "23"}},
        LiteralCase{"HyphenMinus",
                    0x2D,
                    {"'-'", "\"-\"", "'-'", "\"-\"", "&#45;", "%2D", "-", "U+002D", "2D"}},
        LiteralCase{"Underscore",
                    0x5F,
                    {"'_'", "\"_\"", "'_'", "\"_\"", "&#95;", "%5F", "_", "U+005F", "5F"}},
        LiteralCase{
            "Digit7", 0x37, {"'7'", "\"7\"", "'7'", "\"7\"", "&#55;", "%37", "7", "U+0037", "37"}},
        LiteralCase{
            "Unassigned80", 0x80, {R"('\x80')", R"("\x80")", "", "", "", "", R"($'\x80')", "", ""}},
        LiteralCase{
            "UnassignedFF", 0xFF, {R"('\xff')", R"("\xff")", "", "", "", "", R"($'\xff')", "", ""}},
        LiteralCase{"IdeographicFullStop",
                    0xA1,
                    {R"('\xa1')", R"("\xa1")", "'｡'", "\"｡\"", "&#65377;", "%EF%BD%A1", "｡",
                     "U+FF61", "EF BD A1"}},
        LiteralCase{"SemiVoicedMark",
                    0xDF,
                    {R"('\xdf')", R"("\xdf")", "'ﾟ'", "\"ﾟ\"", "&#65439;", "%EF%BE%9F", "ﾟ",
                     "U+FF9F", "EF BE 9F"}}),
    [](const auto& info) { return std::string(info.param.name); });

class LiteralFormsInCodePage1252 : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(LiteralFormsInCodePage1252, GiveTheirTexts) {
  const LiteralCase& c = GetParam();
  for (std::size_t i = 0; i < kLiteralForms.size(); ++i) {
    EXPECT_EQ(LiteralText(kLiteralForms[i], c.code, testing::SomeOfCodePage1252()), c.texts[i])
        << LiteralFormName(kLiteralForms[i]);
  }
}

// The character of a code depends on the code page: 0x80 is the euro sign
// here; invisible characters are escaped where the language escapes them.
INSTANTIATE_TEST_SUITE_P(
    Rules, LiteralFormsInCodePage1252,
    ::testing::Values(LiteralCase{"EuroSign",
                                  0x80,
                                  {R"('\x80')", R"("\x80")", "'€'", "\"€\"", "&#8364;", "%E2%82%AC",
                                   "€", "U+20AC", "E2 82 AC"}},
                      LiteralCase{"NoBreakSpace",
                                  0xA0,
                                  {R"('\xa0')", R"("\xa0")", R"('\xa0')", "\"\u00a0\"", "&#160;",
                                   "%C2%A0", R"($'\u00a0')", "U+00A0", "C2 A0"}},
                      LiteralCase{"SoftHyphen",
                                  0xAD,
                                  {R"('\xad')", R"("\xad")", R"('\xad')", "\"\u00ad\"", "&#173;",
                                   "%C2%AD", R"($'\u00ad')", "U+00AD", "C2 AD"}},
                      LiteralCase{"LetterEAcute",
                                  0xE9,
                                  {R"('\xe9')", R"("\xe9")", "'é'", "\"é\"", "&#233;", "%C3%A9",
                                   "é", "U+00E9", "C3 A9"}},
                      LiteralCase{
                          "Unassigned81",
                          0x81,
                          {R"('\x81')", R"("\x81")", "", "", "", "", R"($'\x81')", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// The caption of each form, in the order of kLiteralForms.
TEST(LiteralForms, HaveCaptionNames) {
  const std::array<const char*, 9> names = {"C character", "C string", "Python",  "JSON", "HTML",
                                            "URL",         "shell",    "Unicode", "UTF-8"};
  for (std::size_t i = 0; i < kLiteralForms.size(); ++i) {
    EXPECT_EQ(LiteralFormName(kLiteralForms[i]), names[i]);
  }
}

// A table handed in by a caller may hold anything: a value that is no Unicode
// scalar value is no character, never half a UTF-8 sequence.
TEST(LiteralForms, TakeASurrogateOrAValueBeyondUnicodeAsNoCharacter) {
  ByteCharacters characters = AsciiOnlyCharacters();
  // 0xD800 is a surrogate and 0x110000 lies past the last code point, so neither is a character.
  characters[0x90] = 0xD800;
  characters[0x91] = 0x110000;
  for (const std::uint8_t code : {0x90, 0x91}) {
    EXPECT_EQ(LiteralText(LiteralForm::Python, code, characters), "");
    EXPECT_EQ(LiteralText(LiteralForm::Utf8, code, characters), "");
    // The shell form still escapes the byte itself, as it does for the unassigned 0x80 in code
    // page 932.
    EXPECT_EQ(LiteralText(LiteralForm::Shell, code, characters),
              code == 0x90 ? R"($'\x90')" : R"($'\x91')");
  }
}

TEST(LiteralForms, WriteCharactersBeyondTheBasicPlane) {
  ByteCharacters characters = AsciiOnlyCharacters();
  // 0x1F600 gives the UTF-8 F0 9F 98 80 and the decimal reference 128512, and its code point keeps
  // five hex digits after U+.
  characters[0xF0] = 0x1F600;  // a printable emoji
  characters[0xF1] = 0xF8FF;   // private use: not printable for Python
  EXPECT_EQ(LiteralText(LiteralForm::Python, 0xF0, characters), "'😀'");
  EXPECT_EQ(LiteralText(LiteralForm::Unicode, 0xF0, characters), "U+1F600");
  EXPECT_EQ(LiteralText(LiteralForm::Url, 0xF0, characters), "%F0%9F%98%80");
  EXPECT_EQ(LiteralText(LiteralForm::Html, 0xF0, characters), "&#128512;");
  EXPECT_EQ(LiteralText(LiteralForm::Python, 0xF1, characters), R"('\uf8ff')");
  EXPECT_EQ(LiteralText(LiteralForm::Shell, 0xF1, characters), R"($'\uf8ff')");
}

// A C1 control in a code page that has one: its reference would be read as
// another character (&#133; as the ellipsis), so there is none.
TEST(LiteralForms, GiveNoHtmlReferenceToAC1Control) {
  ByteCharacters characters = AsciiOnlyCharacters();
  // Mapping 0x85 to U+0085 makes it a C1 control. 0xA0, just past the C1 range, keeps its
  // reference, as does the form feed 0x0C.
  characters[0x85] = 0x85;
  characters[0xA0] = 0xA0;
  EXPECT_EQ(LiteralText(LiteralForm::Html, 0x85, characters), "");
  EXPECT_EQ(LiteralText(LiteralForm::Html, 0xA0, characters), "&#160;");
  EXPECT_EQ(LiteralText(LiteralForm::Html, 0x0C, characters), "&#12;");
}

// The lines that write different bytes for one code say whose bytes they are.
TEST(LiteralBytesLabel, TellsTheCodePageByteFromUtf8WhereTheyDiffer) {
  // For 0xB1 the C forms write the code page byte, while the URL and shell forms write the UTF-8
  // of U+FF71, so only those four lines are labelled. Forms that write no bytes get "".
  const ByteCharacters characters = testing::CodePage932();
  const std::array<const char*, 9> ofB1 = {"code page byte", "code page byte", "", "", "",
                                           "UTF-8",          "UTF-8",          "", ""};
  for (std::size_t i = 0; i < kLiteralForms.size(); ++i) {
    EXPECT_EQ(LiteralBytesLabel(kLiteralForms[i], 0xB1, characters), ofB1[i])
        << LiteralFormName(kLiteralForms[i]);
    // ASCII has the same bytes either way, and a lead byte has no UTF-8 form.
    EXPECT_EQ(LiteralBytesLabel(kLiteralForms[i], 0x41, characters), "");
    EXPECT_EQ(LiteralBytesLabel(kLiteralForms[i], 0x81, characters), "");
  }
}

TEST(JsonQuoted, EscapesWhatJsonMustAndKeepsTheRest) {
  EXPECT_EQ(JsonQuoted(R"(a"b\c)"), R"("a\"b\\c")");
  EXPECT_EQ(JsonQuoted("\n\t"), R"("\n\t")");
  EXPECT_EQ(JsonQuoted("\x1b\x7f"), R"("\u001b\u007f")");
  EXPECT_EQ(JsonQuoted(std::string("\0", 1)), R"("\u0000")");
  EXPECT_EQ(JsonQuoted("エスケープ"), "\"エスケープ\"");
  // The same rules as the JSON form of a single character.
  EXPECT_EQ(JsonQuoted("\r\b\f"), R"("\r\b\f")");
  // The two-byte UTF-8 of U+0085 is decoded first, so the C1 control is escaped as one code point
  // instead of passing as bytes.
  EXPECT_EQ(JsonQuoted("\xC2\x85"), R"("\u0085")");
  // Bytes that are no UTF-8 pass as they are.
  EXPECT_EQ(JsonQuoted("\x82\xA0\n"), "\"\x82\xA0\\n\"");
}

}  // namespace
}  // namespace core
