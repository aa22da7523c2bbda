/*
 * Checks the forms MakeCodeInfo builds for each code 0–255: two-digit hex, decimal, three-digit
 * octal, eight-digit binary, the mnemonic or character (Str), the quoted English and Japanese
 * names taken from the process-wide ExplainE and ExplainJ tables, the caret form, and the Tail and
 * Mix lines that join them. Tests that read or change those tables run under ActiveTablesTest,
 * which puts them back afterwards. BuiltInNamesTest also loads the default tables, so expectations
 * can be written against DefaultExplainE and DefaultExplainJ. It also checks IntToBase,
 * ControlMnemonics and ReverseString.
 */
#include "core/codeforms.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "core/explaintables.h"

namespace core {

// Readable failure output: non-printable bytes as \xHH.
void PrintTo(const CodeInfo& info, std::ostream* os) {
  // Writes name="text" with bytes 0x20–0x7E as they are and every other byte as \xHH. Iterating as
  // unsigned char keeps bytes above 0x7F from going negative, so 0x83 prints as \x83.
  auto show = [os](const char* name, const std::string& text) {
    *os << name << "=\"";
    for (unsigned char c : text) {
      if (c >= 0x20 && c < 0x7F) {
        *os << c;
      } else {
        // Five bytes hold a backslash, x, two digits and the terminator. %02X zero-pads, so 0x09
        // prints as \x09.
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        *os << hex;
      }
    }
    *os << "\" ";
  };
  // Each field is printed with a trailing blank, so a failing EXPECT_EQ on a whole CodeInfo shows
  // which form differs.
  show("Hex", info.Hex);
  show("Dec", info.Dec);
  show("Oct", info.Oct);
  show("Bin", info.Bin);
  show("Str", info.Str);
  show("Exp", info.Exp);
  show("Jpn", info.Jpn);
  show("Chr", info.Chr);
  show("Mix", info.Mix);
  show("Tail", info.Tail);
}

namespace {

// Keeps the process-wide active tables as they were found, whatever a test does.
class ActiveTablesTest : public ::testing::Test {
 protected:
  // Copies both tables before the test body runs. Gtest still calls TearDown after a failed
  // assertion, so a test that changes an entry cannot leak the change into later tests.
  void SetUp() override {
    savedE_ = ExplainE;
    savedJ_ = ExplainJ;
  }
  void TearDown() override {
    ExplainE = savedE_;
    ExplainJ = savedJ_;
  }

 private:
  ExplainTable savedE_;
  ExplainTable savedJ_;
};

// Calls the base SetUp first, so the saved copies are the tables as found and not the defaults
// installed here.
class BuiltInNamesTest : public ActiveTablesTest {
 protected:
  void SetUp() override {
    ActiveTablesTest::SetUp();
    ExplainE = DefaultExplainE;
    ExplainJ = DefaultExplainJ;
  }
};

// The expected values fill CodeInfo in the order Hex, Dec, Oct, Bin, Str, Exp, Jpn, Chr, Mix,
// Tail. The rows show the edge cases. HT's Str "HT " puts two blanks before the English name.
// Space ends its Tail with a joining blank plus the space itself. DEL has no caret form and so no
// trailing blank. Codes 0x80 and above keep only the numbers, with Mix ending in a blank.
struct TellingCode {
  const char* name;
  int code;
  CodeInfo expected;
};

// Written out by hand: the quoted Japanese names are the Shift-JIS bytes of
// ヌル文字, 水平タブ, 空白文字, アンパサンド, 英大文字Ａ and 削除.
const TellingCode kTellingCodes[] = {
    {"Null",
     0x00,
     {"00", "0", "000", "00000000", "NUL", "\"NULL\"", "\"\x83\x6B\x83\x8B\x95\xB6\x8E\x9A\"", "^@",
      "00 0 000 00000000 NUL \"NULL\" \"\x83\x6B\x83\x8B\x95\xB6\x8E\x9A\" ^@",
      "NUL \"NULL\" \"\x83\x6B\x83\x8B\x95\xB6\x8E\x9A\" ^@"}},
    {"TabTwoBlanksAfterMnemonic",
     0x09,
     {"09", "9", "011", "00001001", "HT ", "\"CHARACTER TABULATION\"",
      "\"\x90\x85\x95\xBD\x83\x5E\x83\x75\"", "^I",
      "09 9 011 00001001 HT  \"CHARACTER TABULATION\" \"\x90\x85\x95\xBD\x83\x5E\x83\x75\" ^I",
      "HT  \"CHARACTER TABULATION\" \"\x90\x85\x95\xBD\x83\x5E\x83\x75\" ^I"}},
    {"SpaceEndsInTwoBlanks",
     0x20,
     {"20", "32", "040", "00100000", "SP ", "\"SPACE\"", "\"\x8B\xF3\x94\x92\x95\xB6\x8E\x9A\"",
      " ", "20 32 040 00100000 SP  \"SPACE\" \"\x8B\xF3\x94\x92\x95\xB6\x8E\x9A\"  ",
      "SP  \"SPACE\" \"\x8B\xF3\x94\x92\x95\xB6\x8E\x9A\"  "}},
    {"AmpersandUnescaped",
     0x26,
     {"26", "38", "046", "00100110", "&", "\"AMPERSAND\"",
      "\"\x83\x41\x83\x93\x83\x70\x83\x54\x83\x93\x83\x68\"", "&",
      "26 38 046 00100110 & \"AMPERSAND\" \"\x83\x41\x83\x93\x83\x70\x83\x54\x83\x93\x83\x68\" &",
      "& \"AMPERSAND\" \"\x83\x41\x83\x93\x83\x70\x83\x54\x83\x93\x83\x68\" &"}},
    {"LetterA",
     0x41,
     {"41", "65", "101", "01000001", "A", "\"LATIN CAPITAL LETTER A\"",
      "\"\x89\x70\x91\xE5\x95\xB6\x8E\x9A\x82\x60\"", "A",
      "41 65 101 01000001 A \"LATIN CAPITAL LETTER A\" "
      "\"\x89\x70\x91\xE5\x95\xB6\x8E\x9A\x82\x60\" A",
      "A \"LATIN CAPITAL LETTER A\" \"\x89\x70\x91\xE5\x95\xB6\x8E\x9A\x82\x60\" A"}},
    {"DeleteHasNoCaretForm",
     0x7F,
     {"7F", "127", "177", "01111111", "DEL", "\"DELETE\"", "\"\x8D\xED\x8F\x9C\"", "",
      "7F 127 177 01111111 DEL \"DELETE\" \"\x8D\xED\x8F\x9C\"",
      "DEL \"DELETE\" \"\x8D\xED\x8F\x9C\""}},
    {"FirstEightBitCode",
     0x80,
     {"80", "128", "200", "10000000", "", "", "", "", "80 128 200 10000000 ", ""}},
    {"LastCode",
     0xFF,
     {"FF", "255", "377", "11111111", "", "", "", "", "FF 255 377 11111111 ", ""}},
};

// Each row is compared as a whole CodeInfo, and SCOPED_TRACE names the failing row.
TEST_F(BuiltInNamesTest, TellingCodesHaveTheirExactForms) {
  for (const TellingCode& row : kTellingCodes) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(MakeCodeInfo(row.code), row.expected);
  }
}

// The 32 mnemonics as a table of their own, each with its trailing blank.
const char* const kMnemonics[32] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS ", "HT ", "LF ",
    "VT ", "FF ", "CR ", "SO ", "SI ", "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM ", "SUB", "ESC", "FS ", "GS ", "RS ", "US ",
};

// The check for 32 must come before the code < 127 branch, or space would read as " " rather than
// "SP ". Codes 128 and up have no Str.
std::string ExpectedStr(int code) {
  if (code < 32) return kMnemonics[code];
  if (code == 32) return "SP ";
  if (code == 127) return "DEL";
  if (code < 127) return std::string(1, static_cast<char>(code));
  return "";
}

std::string ExpectedChr(int code) {
  // The caret form adds the code to '@': 27 gives '@'+27 = '[', so "^["; 9 gives "^I". DEL (127)
  // and the upper half have none.
  if (code < 32) return std::string{'^', static_cast<char>('@' + code)};
  if (code < 127) return std::string(1, static_cast<char>(code));
  return "";
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// Tail and Mix as the forms' definition states them, from the other fields.
void ExpectTailAndMixJoinTheForms(const CodeInfo& info) {
  // Tail starts from Str even when Str is empty, then adds each non-empty form with one blank
  // before it. A code with nothing but empty forms gets "".
  std::string tail = info.Str;
  for (const std::string* form : {&info.Exp, &info.Jpn, &info.Chr}) {
    if (!form->empty()) tail += " " + *form;
  }
  EXPECT_EQ(info.Tail, tail);
  // Mix always puts a blank between Bin and Tail, so an empty Tail leaves a trailing blank, as in
  // "80 128 200 10000000 ".
  EXPECT_EQ(info.Mix, info.Hex + " " + info.Dec + " " + info.Oct + " " + info.Bin + " " + tail);
}

TEST_F(BuiltInNamesTest, EveryCodeFollowsTheRulesOfItsForms) {
  for (int code = 0; code <= 255; ++code) {
    SCOPED_TRACE(code);
    const CodeInfo info = MakeCodeInfo(code);

    // ASSERT stops the whole test at the first wrong width, so stoi never parses a text of the
    // wrong length. Lowercase hex digits fail the next check.
    ASSERT_EQ(info.Hex.size(), 2u);
    EXPECT_EQ(info.Hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(std::stoi(info.Hex, nullptr, 16), code);
    EXPECT_EQ(info.Dec, std::to_string(code));
    // Three octal digits suffice because 255 is 377. Smaller codes are zero-padded, so 9 is "011".
    ASSERT_EQ(info.Oct.size(), 3u);
    EXPECT_EQ(std::stoi(info.Oct, nullptr, 8), code);
    ASSERT_EQ(info.Bin.size(), 8u);
    EXPECT_EQ(info.Bin.find_first_not_of("01"), std::string::npos);
    EXPECT_EQ(std::stoi(info.Bin, nullptr, 2), code);

    EXPECT_EQ(info.Str, ExpectedStr(code));
    EXPECT_EQ(info.Chr, ExpectedChr(code));
    // The name tables are indexed by code only below 128. Above that the name forms are empty.
    EXPECT_EQ(info.Exp, code < 128 ? Quoted(DefaultExplainE[code]) : "");
    EXPECT_EQ(info.Jpn, code < 128 ? Quoted(DefaultExplainJ[code]) : "");
    ExpectTailAndMixJoinTheForms(info);
  }
}

// Without BuiltInNamesTest the tables are as the process started, so every entry must still be
// empty. Tail then holds only Str and Chr. For 0x20 that is "SP " plus a blank plus " ", giving
// three blanks. DEL's Mix ends at its mnemonic with no blank.
TEST_F(ActiveTablesTest, BeforeTheFirstLoadNoCodeHasNames) {
  for (const std::string& entry : ExplainE) EXPECT_EQ(entry, "");
  for (const std::string& entry : ExplainJ) EXPECT_EQ(entry, "");
  for (int code = 0; code <= 255; ++code) {
    SCOPED_TRACE(code);
    const CodeInfo info = MakeCodeInfo(code);
    EXPECT_EQ(info.Exp, "");
    EXPECT_EQ(info.Jpn, "");
    EXPECT_EQ(info.Tail, info.Chr.empty() ? info.Str : info.Str + " " + info.Chr);
  }
  EXPECT_EQ(MakeCodeInfo(0x20).Tail, "SP   ");
  EXPECT_EQ(MakeCodeInfo(0x7F).Mix, "7F 127 177 01111111 DEL");
}

TEST_F(BuiltInNamesTest, EmptyEntryIsLeftOutOfTailWithItsBlank) {
  // Clearing one entry makes Exp empty rather than "\"\"", and Tail drops it together with its
  // blank. The neighbouring code 0x42 keeps its name.
  ExplainE[0x41] = "";
  const CodeInfo info = MakeCodeInfo(0x41);
  EXPECT_EQ(info.Exp, "");
  EXPECT_EQ(info.Tail, "A \"\x89\x70\x91\xE5\x95\xB6\x8E\x9A\x82\x60\" A");
  EXPECT_EQ(MakeCodeInfo(0x42).Exp, "\"LATIN CAPITAL LETTER B\"");
}

TEST_F(BuiltInNamesTest, EntriesAreQuotedByteForByte) {
  ExplainE[0x26] = " tab\tand \"quote\" ";
  ExplainJ[0x26] = "\x82\xA0 ";
  // The entry is wrapped in quotes as it stands: no trimming, and no escaping of the inner tab or
  // quotes. Codes 0x80 and 0xFF give "" rather than a pair of quotes.
  EXPECT_EQ(ExplainEText(0x26), "\" tab\tand \"quote\" \"");
  EXPECT_EQ(ExplainJText(0x26), "\"\x82\xA0 \"");
  EXPECT_EQ(ExplainEText(0x80), "");
  EXPECT_EQ(ExplainJText(0xFF), "");
}

TEST(ControlMnemonicsTest, BothStringsHoldSixteenThreeCharacterSlots) {
  for (int code = 0; code < 32; ++code) {
    SCOPED_TRACE(code);
    // Code / 16 picks one of two 48-byte strings, and (code % 16) * 3 is the slot. For 27 that is
    // string 1 at offset 11*3 = 33, which holds "ESC".
    EXPECT_EQ(ControlMnemonics[code / 16].size(), 48u);
    EXPECT_EQ(ControlMnemonics[code / 16].substr((code % 16) * 3, 3), kMnemonics[code]);
  }
}

struct IntToBaseCase {
  const char* name;
  int base;
  int value;
  int minWidth;
  const char* expected;
};

// Digits run 0–9 then A–Z, so 35 in base 36 is "Z". minWidth pads on the left with zeros but never
// shortens ("101" at width 1). Zero with no width has no digits and gives "". A negative width
// counts as none. A base outside 2–36 or a negative value also gives "".
const IntToBaseCase kIntToBaseCases[] = {
    {"HexWithoutWidth", 16, 255, 0, "FF"},
    {"LastDigitOfBase36", 36, 35, 1, "Z"},
    {"ZeroIsAllPadding", 8, 0, 3, "000"},
    {"WidthPadsButNeverCuts", 2, 5, 1, "101"},
    {"BaseAbove36IsEmpty", 37, 5, 3, ""},
    {"ZeroWithoutWidthIsEmpty", 10, 0, 0, ""},
    {"NegativeWidthIsNoWidth", 10, 0, -2, ""},
    {"PaddedHex", 16, 10, 4, "000A"},
    {"LargestInt", 36, 2147483647, 0, "ZIK0ZJ"},
    // Outside the domain, by this program's choice: the empty text.
    {"BaseOneIsEmpty", 1, 5, 2, ""},
    {"BaseZeroIsEmpty", 0, 5, 2, ""},
    {"NegativeValueIsEmpty", 10, -5, 3, ""},
};

TEST(IntToBaseTest, Cases) {
  for (const IntToBaseCase& row : kIntToBaseCases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IntToBase(row.base, row.value, row.minWidth), row.expected);
  }
  // The widths are those of the octal and binary forms: 255 becomes "377", and 6 becomes
  // "00000110".
  EXPECT_EQ(IntToOct(255, 3), "377");
  EXPECT_EQ(IntToBin(6, 8), "00000110");
}

TEST(ReverseStringTest, Cases) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"a", "a"}, {"ab", "ba"}, {"abc", "cba"}, {"\x82\xA0x", "x\xA0\x82"}};
  for (const auto& [input, expected] : cases) {
    std::string text = input;
    ReverseString(text);
    EXPECT_EQ(text, expected) << "input: " << input;
  }
}

}  // namespace
}  // namespace core
