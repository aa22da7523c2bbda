#pragma once
// The code pages the program knows, from one generated table
// (tools/gen_code_page_tables.py): each one's number, label, names, group,
// the character each byte stands for on its own and its lead bytes. The
// offered ones are those a user may choose for the chart's upper half; a
// few more (1361) only a font's character set selects. Every build carries
// the tables itself: no system converter is asked.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/doublebyte.h"
#include "core/unicode.h"

namespace platform {

enum class CodePageGroup { kWindows, kDos, kIso8859, kOther, kDoubleByte };

// The group's name in a menu or a listing: "Windows", "DOS", "ISO 8859",
// "KOI8 and Mac", "Double-byte".
std::string_view GroupName(CodePageGroup group);

struct CodePage {
  int number;              // the Windows identifier: 1252, 437, 28591, 20866, 10000
  std::string_view label;  // as the program writes it: "1252", "8859-1", "KOI8-R"
  std::string_view title;  // "Western European"
  CodePageGroup group;

  bool operator==(const CodePage& other) const { return number == other.number; }
};

// The offered code pages, by group, in the order of the menu.
std::span<const CodePage> OfferedCodePages();

// The code page `number` among those the program has tables for (the
// offered ones and those of the font character sets), or nullopt.
std::optional<CodePage> CodePageNumbered(int number);

// The offered code page a user's word names: its number ("1252", "28591"),
// its label ("8859-1", "KOI8-R") or one of its common names ("cp437",
// "ibm437", "latin1", "iso-8859-1", "windows-1252", "shift_jis"), in any case,
// with '-', '_' and blanks ignored. Nullopt when none is named.
std::optional<CodePage> FindCodePage(std::string_view word);

// The common names of `number` (what FindCodePage reads besides the number
// and the label); empty for a code page without a table.
std::vector<std::string_view> CodePageNames(int number);

// The label of `number` ("8859-1"), or the number itself for a code page
// without a table.
std::string CodePageLabel(int number);

// True when a byte table of the program's own answers for `number`.
bool HasByteTable(int number);

// True for a code page whose table has lead bytes (932, 936, 949, 950, 1361).
bool IsDoubleByteCodePage(int number);

// Which bytes open a double-byte character in `number`, as Windows defines
// the code page (0x81-0x9F and 0xE0-0xFC in 932): none in a single-byte code
// page or one without a table.
std::array<bool, 256> LeadBytesOfTable(int number);

// Which bytes may follow a lead byte in `number`, as Windows defines the code
// page (0x40-0x7E and 0x80-0xFC in 932, 0x40-0x7E and 0xA1-0xFE in 950):
// none in a single-byte code page or one without a table.
std::array<bool, 256> TrailBytesOfTable(int number);

// The character the lead byte `lead` and the trail byte `trail` stand for
// together in `number`, or core::kNoCharacter: a pair the code page leaves
// unassigned, a `lead` that leads nothing there.
char32_t PairCharacter(int number, std::uint8_t lead, std::uint8_t trail);

// What core needs to break bytes of `number` into its codes: its lead and
// trail bytes and PairCharacter. No lead bytes in a single-byte code page.
core::DoubleByteRules DoubleByteRulesOf(int number);

struct SingleByteCode {
  CodePage codePage;
  std::uint8_t code;
};

// Every offered code page in which `character` is one byte, with that byte,
// in the order of OfferedCodePages.
std::vector<SingleByteCode> WhereIsCharacter(char32_t character);

}  // namespace platform
