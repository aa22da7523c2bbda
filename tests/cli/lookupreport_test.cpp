/*
 * Tests how one byte code becomes a lookup block: an ordered list of keyed fields, each with an
 * optional value. The blocks are built against a small code page 932 table or a system code page,
 * and are then written as labelled text, as JSON, or as brief lines through LookupWriter. The
 * fixture swaps the global explanation tables for the built-in ones during each test. The
 * read-back test feeds every printed form to the code reader again, so the lookup and reading
 * sides must stay in step.
 */
#include "cli/lookupreport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/codereader.h"
#include "core/explaintables.h"
#include "platform/ansi.h"

namespace cli {

// gtest calls this to print a Field in failure messages; an empty value shows as "(none)" so it
// reads differently from an empty string.
void PrintTo(const Field& f, std::ostream* os) {
  *os << f.key << ": " << (f.value ? *f.value : "(none)");
}

namespace {

// Starts from the ASCII-only table and fills only 0xA1-0xDF with the halfwidth katakana block; for
// example, 0xB1 becomes U+FF61 + 0x10 = U+FF71 (ｱ). Every other upper byte keeps what
// AsciiOnlyCharacters gives, which is why 0x81 has no character forms below.
core::ByteCharacters CodePage932() {
  core::ByteCharacters characters = core::AsciiOnlyCharacters();
  for (char32_t b = 0xA1; b <= 0xDF; ++b) characters[b] = 0xFF61 + (b - 0xA1);
  return characters;
}

// The built-in names active, as after loading without name files; the
// tables found are put back afterwards.
class LookupReportTest : public ::testing::Test {
 protected:
  // Saves first, then overwrites, so that TearDown can restore whatever tables earlier tests or
  // name files left; without this, expected names such as "ESCAPE" would depend on the order the
  // tests run in.
  void SetUp() override {
    savedE_ = core::ExplainE;
    savedJ_ = core::ExplainJ;
    core::ExplainE = core::DefaultExplainE;
    core::ExplainJ = core::DefaultExplainJ;
  }
  void TearDown() override {
    core::ExplainE = savedE_;
    core::ExplainJ = savedJ_;
  }

 private:
  // The globals as found at SetUp, written back in TearDown.
  core::ExplainTable savedE_, savedJ_;
};

// The whole block is compared, so both field order and content are checked; later tests index
// fields by position in this order (str is 6, chr is 9, c character is 11, shell is 17). The mix
// line joins hex, dec, oct, bin, str, exp, jpn and chr with single spaces, and html has no form
// for this code.
TEST_F(LookupReportTest, TellsEveryFormOfTheCode) {
  const LookupBlock block = MakeLookupBlock({0x1B, core::Notation::CaretNotation}, CodePage932());
  const LookupBlock expected = {
      {"code", "0x1B"},
      {"read as", "caret notation"},
      {"hex", "1B"},
      {"dec", "27"},
      {"oct", "033"},
      {"bin", "00011011"},
      {"str", "ESC", {}, true},
      {"exp", "\"ESCAPE\""},
      {"jpn", "\"エスケープ文字\""},
      {"chr", "^["},
      {"mix", "1B 27 033 00011011 ESC \"ESCAPE\" \"エスケープ文字\" ^["},
      {"c character", R"('\x1b')"},
      {"c string", R"("\x1b")"},
      {"python", R"('\x1b')"},
      {"json", R"("\u001b")"},
      {"html", std::nullopt},
      {"url", "%1B"},
      {"shell", R"($'\e')"},
      {"unicode", "U+001B"},
      {"utf-8", "1B"},
      {"unicode name", "ESCAPE"},
  };
  EXPECT_EQ(block, expected);
}

// The str form of tab keeps its trailing blank ("HT "), and the chr form of space is one blank,
// exactly as the menu copies them.
TEST_F(LookupReportTest, KeepsTheFormsAsTheMenuCopiesThem) {
  const LookupBlock tab = MakeLookupBlock({0x09, core::Notation::Decimal}, CodePage932());
  EXPECT_EQ(tab[6], (Field{"str", "HT ", {}, true}));
  const LookupBlock space = MakeLookupBlock({0x20, core::Notation::Decimal}, CodePage932());
  EXPECT_EQ(space[9], (Field{"chr", " "}));
}

// 0x81 is no character in this table, so each character-based form is empty, while the C and shell
// forms still escape the raw byte.
TEST_F(LookupReportTest, LeavesOutTheFormsACodeDoesNotHave) {
  const LookupBlock block = MakeLookupBlock({0x81, core::Notation::Hexadecimal}, CodePage932());
  for (const char* key :
       {"str", "exp", "jpn", "chr", "python", "json", "html", "url", "unicode", "utf-8"}) {
    const auto field =
        std::find_if(block.begin(), block.end(), [key](const Field& f) { return f.key == key; });
    ASSERT_NE(field, block.end()) << key;
    EXPECT_EQ(field->value, std::nullopt) << key;
  }
  EXPECT_EQ(block[11], (Field{"c character", R"('\x81')"}));
  EXPECT_EQ(block[17], (Field{"shell", R"($'\x81')"}));
}

// 0xB1 is ｱ in code page 932: its C forms write the byte B1, its URL, shell
// and UTF-8 forms the character's UTF-8 bytes. The lines say which.
TEST_F(LookupReportTest, LabelsTheCodePageByteAndTheUtf8Lines) {
  // ｱ is U+FF71, whose UTF-8 bytes are EF BD B1; the URL line shows these bytes, while the C
  // string keeps the single code-page byte. In JSON, a label becomes a separate key ending in
  // "_bytes".
  const LookupBlock block = MakeLookupBlock({0xB1, core::Notation::Character}, CodePage932());
  const std::string text = FormatAsText({block});
  EXPECT_NE(text.find("\nc string (code page byte): \"\\xb1\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nurl (UTF-8): %EF%BD%B1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nshell (UTF-8): ｱ\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\npython: 'ｱ'\n"), std::string::npos) << text;
  const std::string json = FormatAsJson({block});
  EXPECT_NE(
      json.find("\"c_string\": \"\\\"\\\\xb1\\\"\",\n    \"c_string_bytes\": \"code page byte\""),
      std::string::npos)
      << json;
  EXPECT_NE(json.find("\"url_bytes\": \"UTF-8\""), std::string::npos) << json;
  // ASCII has the same bytes either way: no label.
  EXPECT_EQ(FormatAsText({MakeLookupBlock({0x41, core::Notation::Character}, CodePage932())})
                .find(" (code page byte)"),
            std::string::npos);
}

// In text, keys get readable labels ("str" becomes "character or mnemonic"), a field with no value
// is left out, and an empty list gives an empty string.
TEST(FormatAsText, WritesLabelledLinesAndABlankLineBetweenBlocks) {
  const std::vector<LookupBlock> blocks = {
      {{"code", "0x41"}, {"str", "A"}, {"exp", std::nullopt}},
      {{"code", "0x0A"}, {"str", "LF "}, {"mix", "0A 10 012 00001010 LF "}},
  };
  EXPECT_EQ(FormatAsText(blocks),
            "code: 0x41\ncharacter or mnemonic: A\n\ncode: 0x0A\ncharacter or mnemonic: LF \n"
            "combined line: 0A 10 012 00001010 LF \n");
  EXPECT_EQ(FormatAsText({}), "");
}

// Unlike text, JSON keeps a field with no value as null, turns spaces in keys into underscores,
// and escapes inner quotes.
TEST(FormatAsJson, WritesOneArrayOfObjects) {
  const std::vector<LookupBlock> blocks = {
      {{"code", "0x22"}, {"read as", "character"}, {"exp", "\"QUOTATION MARK\""}},
      {{"code", "0x81"}, {"c string", std::nullopt}},
  };
  EXPECT_EQ(FormatAsJson(blocks),
            "[\n"
            "  {\n"
            "    \"code\": \"0x22\",\n"
            "    \"read_as\": \"character\",\n"
            "    \"exp\": \"\\\"QUOTATION MARK\\\"\"\n"
            "  },\n"
            "  {\n"
            "    \"code\": \"0x81\",\n"
            "    \"c_string\": null\n"
            "  }\n"
            "]\n");
  EXPECT_EQ(FormatAsJson({}), "[]\n");
}

// The window's padding ("HT ") is no part of the value a script reads.
TEST(FormatAsJson, CarriesAPaddedValueWithoutItsPadding) {
  // Only a field flagged as padded is trimmed; chr's single blank is its real value and stays.
  // Text output keeps the padding either way.
  const std::vector<LookupBlock> blocks = {{{"str", "HT ", {}, true}, {"chr", " "}}};
  EXPECT_EQ(FormatAsJson(blocks), "[\n  {\n    \"str\": \"HT\",\n    \"chr\": \" \"\n  }\n]\n");
  EXPECT_EQ(FormatAsText(blocks), "character or mnemonic: HT \ncaret or character:  \n");
}

// One line per code, columns aligned; a name only the upper half's Unicode
// names give; the readings left out said at the end.
TEST_F(LookupReportTest, WritesBriefLinesAndWhatWasLeftOut) {
  // A code with no str or name, such as 0x81, ends its line after the octal column. The text
  // writer reports the count given to AddMore, while the JSON output shows no trace of it.
  std::string text;
  LookupWriter writer(
      false, [&text](std::string_view part) { text += part; }, true);
  for (const std::uint8_t code : {0x09, 0x41, 0xB1, 0x81}) {
    writer.Add(MakeBriefBlock({code, core::Notation::Hexadecimal}, CodePage932()));
  }
  writer.AddMore(7);
  writer.Finish();
  EXPECT_EQ(text,
            "0x09    9  011  HT    CHARACTER TABULATION\n"
            "0x41   65  101  A     LATIN CAPITAL LETTER A\n"
            "0xB1  177  261  ｱ     HALFWIDTH KATAKANA LETTER A\n"
            "0x81  129  201\n"
            "… and 7 more (use --max 0)\n");
  std::string json;
  LookupWriter jsonWriter(
      true, [&json](std::string_view part) { json += part; }, true);
  jsonWriter.Add(MakeBriefBlock({0x09, core::Notation::Hexadecimal}, CodePage932()));
  jsonWriter.AddMore(7);
  jsonWriter.Finish();
  EXPECT_EQ(json,
            "[\n  {\n    \"code\": \"0x09\",\n    \"read_as\": \"hexadecimal\",\n    \"dec\": "
            "\"9\",\n    \"oct\": \"011\",\n    \"str\": \"HT\",\n    \"name\": "
            "\"CHARACTER TABULATION\"\n  }\n]\n");
}

}  // namespace
}  // namespace cli

namespace cli {
namespace {

// What a user copies from a lookup reads back: every form line of every code
// 0x00-0xFF, looked up again, lists that code among its readings. Walked in
// code page 932 and in code page 1252 (the system's own table), whose upper
// halves are nearly all characters.
class ReadBackTest : public LookupReportTest, public ::testing::WithParamInterface<int> {};

// Any code page other than 932 comes from the platform. Fields that are no typed form (code, read
// as, and the quoted names) or that have no value are skipped, and every remaining value must read
// back to a list that includes its own byte.
TEST_P(ReadBackTest, EveryPrintedFormListsItsCode) {
  const core::ByteCharacters characters =
      GetParam() == 932 ? CodePage932() : platform::ByteCharactersOf(GetParam());
  const core::ReadingContext context = core::MakeReadingContext(characters, platform::AnsiToUtf8);
  const char* const kNoForms[] = {"code", "read as", "exp", "jpn"};
  for (int code = 0; code <= 0xFF; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    for (const Field& field : MakeLookupBlock({byte, core::Notation::Character}, characters)) {
      if (!field.value ||
          std::find(std::begin(kNoForms), std::end(kNoForms), field.key) != std::end(kNoForms)) {
        continue;
      }
      const std::vector<core::Reading> readings =
          core::ReadCode(core::Utf8Text(*field.value), context);
      const bool listed = std::any_of(readings.begin(), readings.end(),
                                      [byte](const core::Reading& r) { return r.code == byte; });
      EXPECT_TRUE(listed) << "code " << code << ", " << field.key << ": " << *field.value;
    }
  }
}

// Runs the read-back walk once per code page: the small 932 table and the system's 1252 table.
INSTANTIATE_TEST_SUITE_P(CodePages, ReadBackTest, ::testing::Values(932, 1252));

}  // namespace
}  // namespace cli
