#pragma once
// Reading a code from any notation: "which code is ^[? \e? %1B? &#27?
// escape?". A text in, every code 0x00–0xFF it can stand for out, each with
// the notation it was read in. Pure functions, standard library only: the code
// page of the chart's font and the names come in as a ReadingContext.
//
// Notations read (letters in any case unless said otherwise):
// - one character (UTF-8), taken through the code page: "A", "ｱ" (0xB1);
// - caret notation: ^@ … ^_, ^a … ^z, ^? (0x7F);
// - escapes, as written: \e \E \a \b \t \n \v \f \r \0 \\ \' \" \?, \x1b,
//   \033, \u001b, \U0000001b, \x{1b}, \N{ESCAPE} (a name as below);
// - control keys: ctrl-d, Ctrl+H, C-d, c-[, \cD (the caret pairs' keys);
// - Emacs characters: ?A, ?\e, ?\C-d, ?\^[;
// - numbers: 0x1B, 1Bh, $1B, x1B, #x1B; 0o33, #o33; 0b11011, #b11011;
//   chr(27), chr(0x1b); bare digits (below);
// - %1B and %EF%BD%B1 (URL), U+001B, EF BD B1 (UTF-8 bytes);
// - HTML references &#27; &#x1B; &amp; &lt; &gt; &quot; &apos;;
// - the control mnemonics with SP and DEL: ESC, esc, Sp;
// - the English and the Japanese names of the active tables: "escape";
// - the words people type for a code, any case, hyphens and blanks alike:
//   "tab", "newline", "at-sign", "LATIN SMALL LETTER A" (core/commonnames.h);
// - when nothing else reads, the codes whose names hold every word typed as a
//   word of their own: "feed" (LINE FEED, FORM FEED), "katakana" (the
//   Unicode names of the upper half in the code page); and the codes whose
//   Japanese names hold the text, as Japanese names run their words together:
//   "タブ" (水平タブ, 垂直タブ);
// - a character, escape or name in quotes, as C, Python, JSON and bash write
//   it: '\x1b', "\n", $'\e', "ESCAPE";
// - the window's combined line: its hexadecimal, decimal, octal and binary
//   forms of one code, then anything ("1B 27 033 00011011 ESC …").
// Unicode notations (U+, &#…;, \u, %-encoded UTF-8, UTF-8 bytes) name a code
// point, taken through the code page like a character; the byte notations
// (\x, \0…, a single %XX of a byte that is no UTF-8 character, numbers) name
// the code itself.
//
// A bare run of digits is ambiguous and read in every base it can be: "10" is
// decimal 10, hexadecimal 0x10, octal 8 and binary 2. Only short runs are
// that open, though: more than three digits are octal only with a leading 0
// ("0033") and binary only as eight digits ("00011011"), so that "1000" is no
// code at all rather than binary 8. Three digits are octal too, as the menu
// writes octal ("101" is decimal 101 and octal 0x41). A prefixed number is
// not read again as bare digits: 0b1 is binary 1, not also hexadecimal 0xB1.
//
// The readings are listed the likeliest first: in the order of the
// enumeration below, except that a control mnemonic comes before every
// number ("FF" is form feed first, 0xFF after) and that a bare run written
// as one base writes it is read in that base first: a 0 and two or three
// octal digits as octal ("033", "0177"), eight binary digits as binary
// ("00000010").

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/explaintables.h"
#include "core/text.h"
#include "core/unicode.h"

namespace core {

// How a text was read. The enumerators are in the order in which ReadCode
// lists the readings of an ambiguous text, but for the exceptions above.
enum class Notation {
  Character,        // A
  CaretNotation,    // ^[
  ControlKey,       // Ctrl+[, ctrl-d, C-d, \cD
  CharacterEscape,  // \e
  HexEscape,        // \x1b
  OctalEscape,      // \033
  UnicodeEscape,    // \u001b
  Decimal,          // 27
  Hexadecimal,      // 0x1B, 1Bh, $1B, x1B, 1B
  Octal,            // 0o33, 033
  Binary,           // 0b11011, 00011011
  UrlEncoding,      // %1B
  CodePoint,        // U+001B
  Utf8Bytes,        // EF BD B1
  HtmlDecimal,      // &#27;
  HtmlHexadecimal,  // &#x1B;
  HtmlNamed,        // &amp;
  Mnemonic,         // ESC
  EnglishName,      // ESCAPE
  JapaneseName,     // the Japanese name
  CommonName,       // tab, newline, LATIN CAPITAL LETTER A (core/commonnames.h)
  PartOfName,       // feed: a word of LINE FEED and of FORM FEED
  CombinedLine,     // 1B 27 033 00011011 …: the window's combined line
};

// Every notation, in the order of the enumeration.
inline constexpr std::array<Notation, 23> kNotations = {
    Notation::Character,       Notation::CaretNotation, Notation::ControlKey,
    Notation::CharacterEscape, Notation::HexEscape,     Notation::OctalEscape,
    Notation::UnicodeEscape,   Notation::Decimal,       Notation::Hexadecimal,
    Notation::Octal,           Notation::Binary,        Notation::UrlEncoding,
    Notation::CodePoint,       Notation::Utf8Bytes,     Notation::HtmlDecimal,
    Notation::HtmlHexadecimal, Notation::HtmlNamed,     Notation::Mnemonic,
    Notation::EnglishName,     Notation::JapaneseName,  Notation::CommonName,
    Notation::PartOfName,      Notation::CombinedLine,
};

// A short human text of the notation, for a list of readings: "character",
// "caret notation", "control key", "escape sequence", "hexadecimal escape", "octal escape",
// "Unicode escape", "decimal", "hexadecimal", "octal", "binary",
// "URL encoding", "Unicode code point", "UTF-8 bytes",
// "HTML decimal reference", "HTML hexadecimal reference",
// "HTML named reference", "mnemonic", "English name", "Japanese name",
// "name", "part of a name", "combined line".
std::string_view NotationName(Notation notation);

// What a text is read against.
struct ReadingContext {
  ByteCharacters characters = AsciiOnlyCharacters();  // the code page of the chart's font
  ExplainTable englishNames;   // the names in UTF-8; an empty entry names nothing
  ExplainTable japaneseNames;  // the names in UTF-8
};

// A context over `characters` and the active tables ExplainE and ExplainJ as
// they are at the moment of the call, each name converted from the ANSI code
// page to UTF-8 by `ansiToUtf8` (platform::AnsiToUtf8).
ReadingContext MakeReadingContext(const ByteCharacters& characters,
                                  const std::function<Utf8Text(std::string_view)>& ansiToUtf8);

struct Reading {
  std::uint8_t code;
  Notation notation;

  bool operator==(const Reading&) const = default;
};

// Every code 0x00–0xFF that `text` (UTF-8) stands for, each with the notation
// it was read in. The likeliest first (see above); a code that several
// notations give is listed once, with the first of them. Blanks,
// tabs and line ends around the text are ignored, unless the text is just one
// such character. A text that stands for no code (0x100, 256, U+3042, foo,
// the empty text) gives the empty list: the caller says so.
std::vector<Reading> ReadCode(const Utf8Text& text, const ReadingContext& context);

// What a user should know about reading `text` as `reading`, when the
// notation the text most likely means gives no code: "256" is decimal 256,
// which is above 0xFF, so its only reading is octal 0256. Then: "decimal 256
// is above 0xFF; read as octal 0256 = 0xAE". Empty when no note is due.
std::string ReadingNote(const Utf8Text& text, const Reading& reading);

// A range of codes written FIRST..LAST, each end in any notation ReadCode
// reads ("0x41..0x5A", "A..Z", "^@..^_"), the first reading of each taken;
// nullopt when `text` is no such range or FIRST is above LAST.
struct CodeRange {
  std::uint8_t first;
  std::uint8_t last;
  bool operator==(const CodeRange&) const = default;
};
std::optional<CodeRange> ReadCodeRange(const Utf8Text& text, const ReadingContext& context);

// The characters `text` names as a character or a code point, or by a name
// ("é", "U+00E9", "&#233;", "\u00e9", "%C3%A9", "C3 A9", "yen sign", "nbsp",
// "bom"), whether or not the context's code page has them; each once, in the
// order they were read. Empty for a text that names only bytes ("0x1B").
// What a code page lacks can then be looked for in the others.
std::vector<char32_t> ReadCharacters(const Utf8Text& text, const ReadingContext& context);

// Where a reading of `text` in `notation` is listed: readings are sorted by
// this number, lowest first (see the rule above).
int ReadingRank(Notation notation, std::string_view text);

// `code` written in `notation`, in a spelling that ReadCode reads back as
// `code`: "A", "^[", "Ctrl+[", "\e", "\x1b", "\033", "\u001b", "27", "0x1B", "0o33",
// "0b11011", "%1B", "U+001B", "1B", "&#27;", "&#x1B;", "&amp;", "ESC", the
// name, the common or Unicode name ("ESCAPE", "DAGGER"). The empty text when
// the code has no such spelling (always for PartOfName, which is any word of
// a name) (no caret
// notation for 0x41, no name for an empty entry, no character for a lead
// byte). A character spelling reads back as `code` in a code page in which
// no two bytes stand for the same character, as in every real one.
Utf8Text WriteInNotation(std::uint8_t code, Notation notation, const ReadingContext& context);

}  // namespace core
