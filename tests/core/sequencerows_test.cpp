/*
 * Tests how a byte sequence is turned into rows and forms. SequenceRowMaker makes one row per
 * SequenceCode, which may be a single byte, a double-byte pair, or a lead byte left without its
 * trail. Each row holds an offset, a hex code, the shown text, a name and a note. ReadSeveralCodes
 * decides, through a character encoder and the SmallShiftJis lead-byte rules, whether a typed text
 * spells several codes.
 */
#include "core/sequencerows.h"

#include <gtest/gtest.h>

#include "code_page_fixtures.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core {
namespace {

using testing::SmallShiftJis;

// The pairs above as a code page's encoder gives them.
std::optional<std::string> SmallShiftJisEncoder(char32_t c) {
  // Only ア and 表 encode; any other character gives nullopt, which is why "A→" below reads as no
  // sequence.
  if (c == U'ア') return std::string("\x83\x41");
  if (c == U'表') return std::string("\x95\x5C");
  return std::nullopt;
}

struct RowCase {
  const char* name;
  SequenceCode code;
  std::string rowCode;
  std::string shown;
  // The row name the case expects; name above only labels the case in failure output.
  std::string name_;
  std::string note;
};

TEST(SequenceRowMaker, MakesOneRowPerCodeWithItsNameOrItsNote) {
  using Kind = SequenceCode::Kind;
  // Built from the ASCII-only byte table and the default English name table, so a single byte's
  // name comes from that table.
  const SequenceRowMaker rows(AsciiOnlyCharacters(), DefaultExplainE);
  // A code is written as kind, offset, lead or single byte, trail byte (0 when there is none) and
  // character. Only the pair 85 40 gets a note, since its trail byte is the ASCII @, while the
  // letter A trailing 83 41 draws none.
  const RowCase cases[] = {
      {"control", {Kind::kByte, 0, 0x1B, 0, 0x1B}, "1B", "ESC", "ESCAPE", ""},
      {"blank", {Kind::kByte, 1, 0x20, 0, 0x20}, "20", "SP", "SPACE", ""},
      {"letter", {Kind::kByte, 2, 0x41, 0, U'A'}, "41", "A", "LATIN CAPITAL LETTER A", ""},
      // A pair's character is named by its Unicode name (the table of names
      // may not hold the double-byte pages' characters).
      {"pair",
       {Kind::kPair, 3, 0x85, 0x40, U'€'},
       "85 40",
       "€",
       "EURO SIGN",
       "the trail byte 40 is @ (COMMERCIAL AT) in ASCII: a program that reads the bytes as "
       "ASCII mis-splits € there"},
      {"pair with a letter for its trail byte",
       {Kind::kPair, 3, 0x83, 0x41, U'€'},
       "83 41",
       "€",
       "EURO SIGN",
       ""},
      {"unassigned pair",
       {Kind::kPair, 5, 0x83, 0xFC, kNoCharacter},
       "83 FC",
       "",
       "pair the code page leaves unassigned",
       ""},
      {"lead at end",
       {Kind::kLeadAtEnd, 7, 0x95, 0, kNoCharacter},
       "95",
       "",
       "lead byte without its trail byte: nothing follows",
       ""},
      {"lead without trail",
       {Kind::kLeadWithoutTrail, 8, 0x83, 0, kNoCharacter},
       "83",
       "",
       "lead byte without its trail byte: the byte after it is none",
       ""},
  };
  for (const RowCase& c : cases) {
    const SequenceRow row = rows(c.code);
    EXPECT_EQ(row.offset, c.code.offset) << c.name;
    EXPECT_EQ(RowCode(row), c.rowCode) << c.name;
    EXPECT_EQ(row.shown, c.shown) << c.name;
    EXPECT_EQ(row.name, c.name_) << c.name;
    EXPECT_EQ(row.note, c.note) << c.name;
  }
}

TEST(SequenceRowMaker, TrimsTheNamesOfAUsersTable) {
  ExplainTable names;
  names[0x0A] = "  new line  ";
  const SequenceRowMaker rows(AsciiOnlyCharacters(), names);
  // The offset-and-byte call trims the blanks around the user's name, yet the shown text stays the
  // control's abbreviation LF.
  EXPECT_EQ(rows(4, 0x0A).name, "new line");
  EXPECT_EQ(rows(4, 0x0A).shown, "LF");
  EXPECT_EQ(rows(4, 0x0A).offset, 4u);
}

struct SeveralCase {
  const char* text;
  std::optional<Bytes> bytes;
};

TEST(ReadSeveralCodes, TellsATextOfSeveralCodesFromOneCodeAndFromAMisspeltName) {
  const DoubleByteRules rules = SmallShiftJis();
  // A result comes back only for two or more codes. A single pair such as 表 or \x83\x41, a single
  // byte, an empty text, a plain word or a misspelt control name all give nullopt. A\x83 is two
  // codes: a letter and a lone lead byte.
  const SeveralCase cases[] = {
      {"\\e[2J", Bytes{0x1B, '[', '2', 'J'}},
      {"Hello\\r\\n", Bytes{'H', 'e', 'l', 'l', 'o', 0x0D, 0x0A}},
      {"^[[A", Bytes{0x1B, '[', 'A'}},
      {"crlf", Bytes{0x0D, 0x0A}},
      {"表ア", Bytes{0x95, 0x5C, 0x83, 0x41}},
      // Plain ASCII: a name or a number mistyped, a miss as in the terminal.
      {"Hello", std::nullopt},
      {"zz", std::nullopt},
      {"A\\x83", Bytes{'A', 0x83}},
      // One code: the box reads it as one.
      {"表", std::nullopt},
      {"\\x83\\x41", std::nullopt},
      {"A", std::nullopt},
      {"", std::nullopt},
      // A control's name misspelt.
      {"tabb", std::nullopt},
      // A character the code page lacks.
      {"A→", std::nullopt},
  };
  for (const SeveralCase& c : cases) {
    EXPECT_EQ(ReadSeveralCodes(c.text, AsciiOnlyCharacters(), SmallShiftJisEncoder, rules), c.bytes)
        << c.text;
  }
}

TEST(LabelledForms, AreTheSixFormsWithTheJsonStringOnlyForText) {
  const Bytes bytes = {0x1B, '[', '2', 'J'};
  std::vector<std::string> made;
  for (const LabelledSequenceForm& form : kLabelledSequenceForms)
    made.push_back(std::string(form.label) + "=" + LabelledFormText(form, bytes, "\x1b[2J"));
  EXPECT_EQ(made, (std::vector<std::string>{"c string=\"\\033[2J\"", "python=b'\\x1b[2J'",
                                            "json=\"\\u001b[2J\"", "shell=$'\\e[2J'",
                                            "url=%1B%5B2J", "hex=1B 5B 32 4A"}));
  // Without the text (a lone lead byte), no JSON string; with a NUL, no shell word.
  const LabelledSequenceForm& json = kLabelledSequenceForms[2];
  // Without the text as characters, the JSON form is absent and its text is empty; the shell form
  // is absent for bytes holding NUL.
  EXPECT_FALSE(HasLabelledForm(json, {0x41, 0x83}, std::nullopt));
  EXPECT_EQ(LabelledFormText(json, {0x41, 0x83}, std::nullopt), "");
  EXPECT_FALSE(HasLabelledForm(kLabelledSequenceForms[3], {0x41, 0x00}, "A"));
}

}  // namespace
}  // namespace core
