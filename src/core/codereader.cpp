/*
 * Turns a typed UTF-8 text into the codes 0–255 it may name, and writes a code back in any
 * notation. ReadAll runs each reader over the text. A reader recognizes one family of notations
 * and hands numbers or characters to a Readings collector. The collector keeps codes up to 0xFF
 * and maps characters to their code-page code through the context's ByteCharacters. Result orders
 * the finds by ReadingRank and keeps only the first reading of each code. Spelling goes the other
 * way, with one case per Notation. The context must come from MakeReadingContext so that its names
 * are UTF-8, as the typed text is.
 */
#include "core/codereader.h"

#include <algorithm>
#include <optional>

#include "core/cescapes.h"
#include "core/codeforms.h"
#include "core/commonnames.h"
#include "core/literalforms.h"
#include "core/text_p.h"
#include "core/trim.h"
#include "core/unicodenames.h"

namespace core {

namespace {

using detail::Concat;
using detail::Hex;

constexpr std::string_view kBlanks = " \t\r\n";
// ParseNumber stops as soon as a value reaches this, so the next multiplication (at most × 36)
// stays far inside char32_t.
constexpr char32_t kBeyondUnicode = 0x110000;

std::string_view Trim(std::string_view s) { return Trimmed(s, kBlanks); }

// ASCII only: bytes of multi-byte UTF-8 characters pass unchanged, so those compare exactly.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiLower(x) == AsciiLower(y);
         });
}

bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && SameIgnoringCase(s.substr(0, prefix.size()), prefix);
}

// 99 lies above every base, so any non-digit fails the check in ParseNumber.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = AsciiLower(c);
  if (lower >= 'a' && lower <= 'z') return lower - 'a' + 10;
  return 99;
}

// The value of a run of digits in `base`, or nullopt when it is empty, holds
// another character or goes beyond Unicode (so that no run can overflow).
std::optional<char32_t> ParseNumber(std::string_view digits, int base) {
  if (digits.empty()) return std::nullopt;
  char32_t value = 0;
  for (const char c : digits) {
    const int digit = DigitValue(c);
    if (digit >= base) return std::nullopt;
    value = value * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
    // Examples: "1b" in base 16 is 27; "" fails; "1g" fails in base 16; "110000" in base 16 fails
    // at its last digit.
    if (value >= kBeyondUnicode) return std::nullopt;
  }
  return value;
}

struct NamedReference {
  std::string_view name;
  char32_t character;
};
// Matched case-insensitively by ReadHtmlReference and written back by Spelling's HtmlNamed case;
// these five are the only named references either knows.
constexpr NamedReference kNamedReferences[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''},
};

// Everyday words for characters beyond ASCII that are no Unicode name,
// normalized as NormalizedName makes them.
constexpr NamedReference kEverydayWords[] = {
    {"nbsp", U'\u00A0'}, {"bom", U'\uFEFF'},  {"byte order mark", U'\uFEFF'},
    {"shy", U'\u00AD'},  {"euro", U'\u20AC'}, {"yen", U'\u00A5'},
};

// The mnemonic of a code as one reads and writes it: "ESC", "HT", "SP", "DEL";
// empty for the codes without one.
std::string MnemonicOf(std::uint8_t code) {
  // Only 0x00–0x20 and 0x7F have a mnemonic here; for 0x21–0x7E ControlMnemonic returns the
  // character itself, which is no mnemonic. Trimming drops the padding blank, so "HT " becomes
  // "HT".
  if (code > 0x20 && code != 0x7F) return {};
  std::string mnemonic = ControlMnemonic(code);
  return std::string(Trim(mnemonic));
}

bool AllOf(std::string_view text, std::string_view digits) {
  // An empty text fails, so an empty field never counts as a digit run.
  return !text.empty() && text.find_first_not_of(digits) == std::string_view::npos;
}

}  // namespace

// Lower ranks sort first. A rank is twice the notation's value, which leaves a free rank, decimal
// − 1, just ahead of Decimal. Mnemonic always takes it. Octal takes it for a 3–4 digit octal run
// with a leading 0, and Binary for an 8-digit 0/1 run. Such a run then means that base before
// decimal, e.g. "033" is octal 27 ahead of decimal 33.
int ReadingRank(Notation notation, std::string_view text) {
  text = Trim(text);
  const int decimal = static_cast<int>(Notation::Decimal) * 2;
  const bool octalFirst =
      (text.size() == 3 || text.size() == 4) && text[0] == '0' && AllOf(text, "01234567");
  const bool binaryFirst = text.size() == 8 && AllOf(text, "01");
  if (notation == Notation::Mnemonic) return decimal - 1;
  if (notation == Notation::Octal && octalFirst) return decimal - 1;
  if (notation == Notation::Binary && binaryFirst) return decimal - 1;
  return static_cast<int>(notation) * 2;
}

// Explains a bare digit run whose decimal reading was dropped for being above 0xFF, leaving
// another base. Example: "300" read as octal gives "decimal 300 is above 0xFF; read as octal 0300
// = 0x" followed by its two hexadecimal digits.
std::string ReadingNote(const Utf8Text& utf8, const Reading& reading) {
  const std::string_view text = Trim(utf8.UnitsView());
  // Only a bare run of digits is open to several bases; a run read first in
  // another base (033, 00011011) means that base.
  if (!AllOf(text, "0123456789") || reading.notation == Notation::Decimal) return {};
  // A reading ranked ahead of decimal, such as 033 as octal, is what the text means, so it needs
  // no note.
  if (ReadingRank(Notation::Decimal, text) > ReadingRank(reading.notation, text)) return {};
  const std::optional<char32_t> decimal = ParseNumber(text, 10);
  // When the decimal value fits, the decimal reading exists too and there is nothing to explain.
  if (decimal && *decimal <= 0xFF) return {};
  const std::string_view prefix = reading.notation == Notation::Octal         ? "0"
                                  : reading.notation == Notation::Hexadecimal ? "0x"
                                  : reading.notation == Notation::Binary      ? "0b"
                                                                              : "";
  return Concat({"decimal ", text, " is above 0xFF; read as ", NotationName(reading.notation), " ",
                 prefix, text, " = 0x", Hex(reading.code, 2, true)});
}

namespace {

// Collects readings; out-of-range values and missing characters are dropped.
class Readings {
 public:
  // Keeps a reference to the context and a view of the text, so both must outlive the collector.
  Readings(const ReadingContext& context, std::string_view text) : context_(context), text_(text) {}

  void AddCode(std::optional<char32_t> value, Notation notation) {
    // An absent value and any value above 0xFF are dropped without a trace.
    if (value && *value <= 0xFF) found_.push_back({static_cast<std::uint8_t>(*value), notation});
  }
  // A character is recorded once, in first-found order, even when the code page lacks it.
  // Independently, its code-page code, if it has one, becomes a reading.
  void AddCharacter(std::optional<char32_t> character, Notation notation) {
    if (!character) return;
    // What a word of a name finds is no character the text names.
    if (notation != Notation::PartOfName && IsScalarValue(*character) &&
        std::find(characters_.begin(), characters_.end(), *character) == characters_.end()) {
      characters_.push_back(*character);
    }
    AddCode(CodeOfCharacter(context_.characters, *character), notation);
  }

  bool Empty() const { return found_.empty(); }
  const std::vector<char32_t>& Characters() const { return characters_; }

  // Callable only on an rvalue because it sorts found_ in place. The stable sort keeps the
  // readers' order within one rank. Then, as a code found in several notations is seen, only its
  // first, best-ranked reading is kept.
  std::vector<Reading> Result() && {
    const std::string_view text = text_;
    std::stable_sort(found_.begin(), found_.end(), [text](const Reading& a, const Reading& b) {
      return ReadingRank(a.notation, text) < ReadingRank(b.notation, text);
    });
    std::vector<Reading> result;
    for (const Reading& reading : found_) {
      const auto sameCode = [&](const Reading& r) { return r.code == reading.code; };
      if (std::none_of(result.begin(), result.end(), sameCode)) result.push_back(reading);
    }
    return result;
  }

 private:
  const ReadingContext& context_;
  std::string_view text_;
  std::vector<Reading> found_;
  std::vector<char32_t> characters_;
};

std::optional<char32_t> SingleCharacter(std::string_view text) {
  // Invalid UTF-8, or any count of characters other than one, gives nullopt.
  const std::optional<std::u32string> characters = DecodeUtf8(text);
  if (!characters || characters->size() != 1) return std::nullopt;
  return characters->front();
}

// The code of the key held with Ctrl, as the caret pairs write it: ^[ is
// Ctrl+[, ^a and ^A are Ctrl+A, ^? is DEL.
std::optional<char32_t> ControlCode(char key) {
  // '@'–'_' map to 0x00–0x1F ('[' gives 0x1B); lower-case letters subtract '`', so 'a' gives 1
  // like 'A'.
  if (key >= '@' && key <= '_') return key - '@';
  if (key >= 'a' && key <= 'z') return key - '`';
  if (key == '?') return 0x7F;
  return std::nullopt;
}

void ReadCaret(std::string_view text, Readings& readings) {
  // Exactly a caret and one key, as in "^[".
  if (text.size() != 2 || text[0] != '^') return;
  readings.AddCode(ControlCode(text[1]), Notation::CaretNotation);
}

// ctrl-d, Ctrl+H, control-c, C-d and c-[ (Emacs), \cD (Perl, PCRE).
void ReadControlKey(std::string_view text, Readings& readings) {
  // Each prefix must be followed by exactly one key (the length test). At most one prefix fits a
  // given text, because the matching is case-insensitive and the lengths differ where the letters
  // overlap.
  constexpr std::string_view kPrefixes[] = {"ctrl-",    "ctrl+",    "ctl-", "ctl+",
                                            "control-", "control+", "c-",   "\\c"};
  for (const std::string_view prefix : kPrefixes) {
    if (text.size() == prefix.size() + 1 && StartsWithIgnoringCase(text, prefix)) {
      readings.AddCode(ControlCode(text.back()), Notation::ControlKey);
    }
  }
}

// All three vocabularies are tried and every match is added; duplicates of one code collapse later
// in Result.
void ReadCommonName(std::string_view text, Notation notation, Readings& readings) {
  const std::string typed = NormalizedName(text);
  if (typed.empty()) return;
  for (const CommonName& name : CommonNames()) {
    if (NormalizedName(name.name) == typed) readings.AddCharacter(name.character, notation);
  }
  for (const NamedReference& word : kEverydayWords) {
    if (typed == word.name) readings.AddCharacter(word.character, notation);
  }
  // The Unicode names beyond ASCII: "HALFWIDTH KATAKANA LETTER A" is 0xB1 in
  // code page 932.
  const char32_t character = CharacterOfUnicodeName(typed);
  // CharacterOfUnicodeName gives a non-scalar value when no name matches, and this test filters
  // that case out.
  if (IsScalarValue(character)) readings.AddCharacter(character, notation);
}

// Each escape form is tried independently. "\x1b" yields a hex escape, and its octal attempt fails
// on 'x'. "\033" yields octal 27. "\0" yields code 0 both as a character escape and as an octal
// escape, and Result keeps one of them.
void ReadEscape(std::string_view text, Readings& readings) {
  if (text.size() < 2 || text[0] != '\\') return;
  // Text of size 2 leaves rest empty, which the later tests reject by size.
  const std::string_view rest = text.substr(2);
  if (text.size() == 2) {
    const int code = text[1] == '0' ? 0 : CodeOfEscapeLetter(text[1]);
    if (code >= 0) readings.AddCode(static_cast<char32_t>(code), Notation::CharacterEscape);
  }
  if (text[1] == 'x') readings.AddCode(ParseNumber(rest, 16), Notation::HexEscape);
  // Perl's \x{1b} and Python's \N{ESCAPE}.
  const bool braced = rest.size() > 2 && rest.front() == '{' && rest.back() == '}';
  const std::string_view inBraces = braced ? rest.substr(1, rest.size() - 2) : std::string_view();
  if (braced && text[1] == 'x') readings.AddCode(ParseNumber(inBraces, 16), Notation::HexEscape);
  if (braced && text[1] == 'N') ReadCommonName(inBraces, Notation::UnicodeEscape, readings);
  // Up to three digits after the backslash, including the first one, as in C.
  if (text.size() <= 4) readings.AddCode(ParseNumber(text.substr(1), 8), Notation::OctalEscape);
  if (text[1] == 'u' && rest.size() == 4) {
    readings.AddCharacter(ParseNumber(rest, 16), Notation::UnicodeEscape);
  }
  if (text[1] == 'U' && rest.size() == 8) {
    readings.AddCharacter(ParseNumber(rest, 16), Notation::UnicodeEscape);
  }
}

// %1B, %EF%BD%B1: the bytes as UTF-8 of one character the code page has, else
// a single byte as the code itself.
void ReadPercentEncoding(std::string_view text, Readings& readings) {
  // Only complete "%hh" groups. Two hex digits always fit a byte, so the cast below cannot lose
  // bits.
  if (text.empty() || text.size() % 3 != 0) return;
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); i += 3) {
    const std::optional<char32_t> byte =
        text[i] == '%' ? ParseNumber(text.substr(i + 1, 2), 16) : std::nullopt;
    if (!byte) return;
    bytes += static_cast<char>(*byte);
  }
  const std::optional<char32_t> character = SingleCharacter(bytes);
  readings.AddCharacter(character, Notation::UrlEncoding);
  // A lone byte is also read as the code itself: %80–%FF are no UTF-8 character on their own but
  // still name a code. For %1B both readings arrive, and Result keeps one.
  if (bytes.size() == 1)
    readings.AddCode(static_cast<unsigned char>(bytes[0]), Notation::UrlEncoding);
}

// EF BD B1: the UTF-8 form of one character, two digits per byte, blanks between.
void ReadUtf8Bytes(std::string_view text, Readings& readings) {
  // n bytes take 3n − 1 characters ("EF BD B1" is 8). A lone pair such as "1B" therefore also
  // reads as one UTF-8 byte.
  if ((text.size() + 1) % 3 != 0) return;
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); i += 3) {
    // A blank is needed after every pair except the last; a non-digit inside a pair fails
    // ParseNumber.
    if (i + 2 < text.size() && text[i + 2] != ' ') return;
    const std::optional<char32_t> byte = ParseNumber(text.substr(i, 2), 16);
    if (!byte) return;
    bytes += static_cast<char>(*byte);
  }
  readings.AddCharacter(SingleCharacter(bytes), Notation::Utf8Bytes);
}

void ReadHtmlReference(std::string_view text, Readings& readings) {
  for (const NamedReference& reference : kNamedReferences) {
    if (SameIgnoringCase(text, reference.name)) {
      readings.AddCharacter(reference.character, Notation::HtmlNamed);
    }
  }
  // The size of at least 4 leaves at least one character between "&#" and ";". "&#x;" still fails,
  // because its digit run is empty.
  if (text.size() < 4 || !text.starts_with("&#") || !text.ends_with(';')) return;
  const std::string_view number = text.substr(2, text.size() - 3);
  if (number[0] == 'x' || number[0] == 'X') {
    // Numeric references name characters, so "&#165;" gives the code-page code of U+00A5, not 165.
    readings.AddCharacter(ParseNumber(number.substr(1), 16), Notation::HtmlHexadecimal);
  } else {
    readings.AddCharacter(ParseNumber(number, 10), Notation::HtmlDecimal);
  }
}

// Each prefix is tested on its own. "x1B", "$1B" and "1Bh" are all read as hexadecimal 0x1B; a
// lone "x" or "h" yields nothing, since the digit run is empty or too short.
void ReadPrefixedNumber(std::string_view text, Readings& readings) {
  const auto after = [text](std::size_t n) { return text.substr(n); };
  if (StartsWithIgnoringCase(text, "0x"))
    readings.AddCode(ParseNumber(after(2), 16), Notation::Hexadecimal);
  if (StartsWithIgnoringCase(text, "x") || text.starts_with('$')) {
    readings.AddCode(ParseNumber(after(1), 16), Notation::Hexadecimal);
  }
  if (text.size() > 1 && AsciiLower(text.back()) == 'h') {
    readings.AddCode(ParseNumber(text.substr(0, text.size() - 1), 16), Notation::Hexadecimal);
  }
  if (StartsWithIgnoringCase(text, "0o"))
    readings.AddCode(ParseNumber(after(2), 8), Notation::Octal);
  if (StartsWithIgnoringCase(text, "0b"))
    readings.AddCode(ParseNumber(after(2), 2), Notation::Binary);
  // Lisp's #x1B, #o33, #b11011.
  if (StartsWithIgnoringCase(text, "#x"))
    readings.AddCode(ParseNumber(after(2), 16), Notation::Hexadecimal);
  if (StartsWithIgnoringCase(text, "#o"))
    readings.AddCode(ParseNumber(after(2), 8), Notation::Octal);
  if (StartsWithIgnoringCase(text, "#b"))
    readings.AddCode(ParseNumber(after(2), 2), Notation::Binary);
  // chr(27), chr(0x1b): the number is the code.
  if (StartsWithIgnoringCase(text, "chr(") && text.ends_with(')') && text.size() > 5) {
    const std::string_view number = text.substr(4, text.size() - 5);
    if (StartsWithIgnoringCase(number, "0x")) {
      readings.AddCode(ParseNumber(number.substr(2), 16), Notation::Hexadecimal);
    } else if (StartsWithIgnoringCase(number, "0o")) {
      readings.AddCode(ParseNumber(number.substr(2), 8), Notation::Octal);
    } else {
      readings.AddCode(ParseNumber(number, 10), Notation::Decimal);
    }
  }
  // At most six hex digits after "u+". The value is a code point, so it goes through AddCharacter.
  if (StartsWithIgnoringCase(text, "u+") && text.size() <= 8) {
    readings.AddCharacter(ParseNumber(after(2), 16), Notation::CodePoint);
  }
}

// A bare run of digits; see the header for why long runs are less open.
// 0b1 is binary 1, not also hexadecimal 0xB1.
void ReadBareNumber(std::string_view text, Readings& readings) {
  // "0b1" is left to ReadPrefixedNumber's binary reading; parsed here it would also be hexadecimal
  // 0xB1.
  if (text.size() > 2 && StartsWithIgnoringCase(text, "0b") &&
      text.find_first_not_of("01", 2) == text.npos) {
    return;
  }
  const bool shortRun = text.size() <= 2;
  readings.AddCode(ParseNumber(text, 10), Notation::Decimal);
  readings.AddCode(ParseNumber(text, 16), Notation::Hexadecimal);
  // Octal only for runs of up to three digits or with a leading 0, binary only for up to two
  // digits or exactly eight. For "11" that gives decimal 11, 0x11, octal 9 and binary 3. For
  // "11011011" only binary 219 fits under 0xFF.
  if (shortRun || text.size() == 3 || text.starts_with('0')) {
    readings.AddCode(ParseNumber(text, 8), Notation::Octal);
  }
  if (shortRun || text.size() == 8) readings.AddCode(ParseNumber(text, 2), Notation::Binary);
}

void ReadMnemonic(std::string_view text, Readings& readings) {
  // No mnemonic is longer than three letters.
  if (text.size() > 3) return;
  for (int code = 0; code <= 0x7F; ++code) {
    const std::string mnemonic = MnemonicOf(static_cast<std::uint8_t>(code));
    if (!mnemonic.empty() && SameIgnoringCase(text, mnemonic)) {
      readings.AddCode(code, Notation::Mnemonic);
    }
  }
}

void ReadName(std::string_view text, const ExplainTable& names, Notation notation,
              Readings& readings) {
  // The whole trimmed name must match, ignoring ASCII case. Each code whose name matches is added,
  // and empty entries never match.
  for (std::size_t code = 0; code < names.size(); ++code) {
    const std::string_view name = Trim(names[code]);
    if (!name.empty() && SameIgnoringCase(text, name)) {
      readings.AddCode(static_cast<char32_t>(code), notation);
    }
  }
}

// Splits at single blanks, e.g. "line feed" into "line" and "feed"; an empty text gives no words.
// The views point into `normalized`, which must outlive them.
std::vector<std::string_view> Words(std::string_view normalized) {
  std::vector<std::string_view> words;
  while (!normalized.empty()) {
    const std::size_t blank = normalized.find(' ');
    words.push_back(normalized.substr(0, blank));
    if (blank == std::string_view::npos) break;
    normalized.remove_prefix(blank + 1);
  }
  return words;
}

bool HoldsEveryWord(const std::string& name, const std::vector<std::string_view>& typed) {
  const std::vector<std::string_view> words = Words(name);
  // Whole words only and in any order: "feed line" matches "line feed", but "fee" does not.
  return std::all_of(typed.begin(), typed.end(), [&words](std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
  });
}

// "feed": the codes whose names hold every word typed, for a text nothing
// else reads.
void ReadPartOfName(std::string_view text, const ReadingContext& context, Readings& readings) {
  // Searches, in turn, the common names, the English names of the table and the Unicode names of
  // the upper half's characters. A typed text that normalizes to nothing has no words and reads
  // nothing.
  const std::string typed = NormalizedName(text);
  const std::vector<std::string_view> words = Words(typed);
  if (words.empty()) return;
  for (const CommonName& name : CommonNames()) {
    if (HoldsEveryWord(NormalizedName(name.name), words)) {
      readings.AddCharacter(name.character, Notation::PartOfName);
    }
  }
  for (std::size_t code = 0; code < context.englishNames.size(); ++code) {
    if (HoldsEveryWord(NormalizedName(context.englishNames[code]), words)) {
      readings.AddCode(static_cast<char32_t>(code), Notation::PartOfName);
    }
  }
  // The upper half has no vocabulary of its own: its Unicode names.
  for (int code = 0x80; code <= 0xFF; ++code) {
    // Codes without a character in the code page are skipped.
    const std::optional<char32_t> c =
        CharacterOfCode(context.characters, static_cast<std::uint8_t>(code));
    if (c && HoldsEveryWord(NormalizedName(UnicodeName(*c)), words)) {
      readings.AddCode(code, Notation::PartOfName);
    }
  }
  // A Japanese name writes its words without blanks: any part of it is a word.
  const bool japanese = DecodeUtf8(text).has_value() &&
                        std::any_of(text.begin(), text.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  for (std::size_t code = 0; japanese && code < context.japaneseNames.size(); ++code) {
    if (context.japaneseNames[code].find(text) != std::string::npos) {
      readings.AddCode(static_cast<char32_t>(code), Notation::PartOfName);
    }
  }
}

// The window's combined line: "1B 27 033 00011011" and whatever follows.
void ReadCombinedLine(std::string_view text, Readings& readings) {
  // Takes the first four blank-separated fields and ignores the rest of the line; missing fields
  // stay empty and fail the checks.
  std::string_view fields[4];
  for (std::string_view& field : fields) {
    const std::size_t blank = text.find(' ');
    field = text.substr(0, blank);
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
  }
  if (fields[0].size() != 2 || fields[2].size() != 3 || fields[3].size() != 8) return;
  const std::optional<char32_t> code = ParseNumber(fields[0], 16);
  // All four numbers must agree. An unparsable field is nullopt and never equals the parsed code.
  // Example: "1B 27 033 00011011 ESC" gives 0x1B.
  if (code && *code <= 0xFF && ParseNumber(fields[1], 10) == code &&
      ParseNumber(fields[2], 8) == code && ParseNumber(fields[3], 2) == code) {
    readings.AddCode(code, Notation::CombinedLine);
  }
}

// What a text says inside a pair of quotes: a character, an escape or a name.
// Emacs: ?A, ?\e, ?\C-d, ?\^[.
void ReadEmacsCharacter(std::string_view text, Readings& readings) {
  // "?A" gives 'A', "?\C-d" and "?\^[" give Ctrl+D and ESC, and the escape reader sees the rest,
  // so "?\e" is ESC too.
  if (text.size() < 2 || text[0] != '?') return;
  const std::string_view rest = text.substr(1);
  readings.AddCharacter(SingleCharacter(rest), Notation::Character);
  if (rest.size() == 4 && (rest.starts_with("\\C-") || rest.starts_with("\\c-"))) {
    readings.AddCode(ControlCode(rest.back()), Notation::ControlKey);
  }
  if (rest.size() == 3 && rest.starts_with("\\^")) {
    readings.AddCode(ControlCode(rest.back()), Notation::ControlKey);
  }
  ReadEscape(rest, readings);
}

// Inside quotes only a character, an escape or a whole name is read, with no numbers, so "'27'" is
// not decimal 27.
void ReadQuoted(std::string_view inside, const ReadingContext& context, Readings& readings) {
  if (inside.empty()) return;
  readings.AddCharacter(SingleCharacter(inside), Notation::Character);
  ReadEscape(inside, readings);
  ReadName(inside, context.englishNames, Notation::EnglishName, readings);
  ReadName(inside, context.japaneseNames, Notation::JapaneseName, readings);
}

// The inside of '…', "…" or $'…', or nullopt when the text is not quoted.
std::optional<std::string_view> InsideQuotes(std::string_view text) {
  // "$'" loses its "$"; then first and last must be the same quote. A lone "'" fails, and "''"
  // gives an empty inside that ReadQuoted ignores.
  if (text.starts_with("$'")) text.remove_prefix(1);
  if (text.size() < 2 || text.front() != text.back()) return std::nullopt;
  if (text.front() != '\'' && text.front() != '"') return std::nullopt;
  return text.substr(1, text.size() - 2);
}

}  // namespace

std::string_view NotationName(Notation notation) {
  switch (notation) {
    case Notation::Character: return "character";
    case Notation::CaretNotation: return "caret notation";
    case Notation::ControlKey: return "control key";
    case Notation::CharacterEscape: return "escape sequence";
    case Notation::HexEscape: return "hexadecimal escape";
    case Notation::OctalEscape: return "octal escape";
    case Notation::UnicodeEscape: return "Unicode escape";
    case Notation::Decimal: return "decimal";
    case Notation::Hexadecimal: return "hexadecimal";
    case Notation::Octal: return "octal";
    case Notation::Binary: return "binary";
    case Notation::UrlEncoding: return "URL encoding";
    case Notation::CodePoint: return "Unicode code point";
    case Notation::Utf8Bytes: return "UTF-8 bytes";
    case Notation::HtmlDecimal: return "HTML decimal reference";
    case Notation::HtmlHexadecimal: return "HTML hexadecimal reference";
    case Notation::HtmlNamed: return "HTML named reference";
    case Notation::Mnemonic: return "mnemonic";
    case Notation::EnglishName: return "English name";
    case Notation::JapaneseName: return "Japanese name";
    case Notation::CommonName: return "name";
    case Notation::PartOfName: return "part of a name";
    case Notation::CombinedLine: return "combined line";
  }
  // Reached only by a value outside the enumerators.
  return {};
}

// Converts each entry of ExplainE and ExplainJ to UTF-8, so the readers compare names in the same
// encoding as the typed text. Both context tables are indexed up to ExplainE's size.
ReadingContext MakeReadingContext(const ByteCharacters& characters,
                                  const std::function<Utf8Text(std::string_view)>& ansiToUtf8) {
  ReadingContext context;
  context.characters = characters;
  for (std::size_t code = 0; code < ExplainE.size(); ++code) {
    context.englishNames[code] = ansiToUtf8(ExplainE[code]).Units();
    context.japaneseNames[code] = ansiToUtf8(ExplainJ[code]).Units();
  }
  return context;
}

namespace {

void ReadAll(std::string_view text, const ReadingContext& context, Readings& readings) {
  // The untrimmed text is read first, so that a lone blank or tab names itself before trimming
  // empties it.
  readings.AddCharacter(SingleCharacter(text), Notation::Character);
  text = Trim(text);
  if (text.empty()) return;

  readings.AddCharacter(SingleCharacter(text), Notation::Character);
  if (const std::optional<std::string_view> inside = InsideQuotes(text)) {
    ReadQuoted(*inside, context, readings);
  }
  ReadCaret(text, readings);
  ReadControlKey(text, readings);
  ReadEmacsCharacter(text, readings);
  ReadEscape(text, readings);
  ReadPrefixedNumber(text, readings);
  ReadBareNumber(text, readings);
  ReadPercentEncoding(text, readings);
  ReadUtf8Bytes(text, readings);
  ReadHtmlReference(text, readings);
  ReadMnemonic(text, readings);
  ReadName(text, context.englishNames, Notation::EnglishName, readings);
  ReadName(text, context.japaneseNames, Notation::JapaneseName, readings);
  ReadCommonName(text, Notation::CommonName, readings);
  ReadCombinedLine(text, readings);
  // A single character the code page lacks is no word of a name: where it is
  // instead is the answer (ReadCharacters), not "ア" inside a Japanese name.
  if (readings.Empty() && !SingleCharacter(text)) ReadPartOfName(text, context, readings);
}

}  // namespace

std::vector<Reading> ReadCode(const Utf8Text& utf8, const ReadingContext& context) {
  Readings readings(context, utf8.UnitsView());
  ReadAll(utf8.UnitsView(), context, readings);
  return std::move(readings).Result();
}

// "0x20..0x7E" reads each side with ReadCode and keeps each side's best reading. A missing side, a
// leading "..", a side without a reading and a reversed range all give nullopt.
std::optional<CodeRange> ReadCodeRange(const Utf8Text& utf8, const ReadingContext& context) {
  const std::string_view text = Trim(utf8.UnitsView());
  const std::size_t dots = text.find("..");
  if (dots == std::string_view::npos || dots == 0 || dots + 2 >= text.size()) return std::nullopt;
  const std::vector<Reading> first = ReadCode(Utf8Text(text.substr(0, dots)), context);
  const std::vector<Reading> last = ReadCode(Utf8Text(text.substr(dots + 2)), context);
  if (first.empty() || last.empty() || first.front().code > last.front().code) return std::nullopt;
  return CodeRange{first.front().code, last.front().code};
}

// Only the distinct characters the text names, in first-found order, including ones the code page
// lacks; part-of-name finds are not among them.
std::vector<char32_t> ReadCharacters(const Utf8Text& utf8, const ReadingContext& context) {
  Readings readings(context, utf8.UnitsView());
  ReadAll(utf8.UnitsView(), context, readings);
  return readings.Characters();
}

namespace {

std::string Spelling(std::uint8_t code, Notation notation, const ReadingContext& context) {
  // Absent when the code page has no character at the code; the character-based cases then spell
  // nothing.
  const std::optional<char32_t> character = CharacterOfCode(context.characters, code);
  switch (notation) {
    case Notation::Character: {
      std::string text;
      if (character) AppendUtf8(text, *character);
      return text;
    }
    case Notation::CaretNotation:
      // Example: 0x1B gives "^[". Only 0x00–0x1F and 0x7F have a caret form.
      if (code < 0x20) return {'^', static_cast<char>(code + '@')};
      return code == 0x7F ? "^?" : "";
    case Notation::ControlKey:
      if (code < 0x20) return {'C', 't', 'r', 'l', '+', static_cast<char>(code + '@')};
      return code == 0x7F ? "Ctrl+?" : "";
    case Notation::CharacterEscape: {
      // Code 0 has no letter of its own, so it is written "\0".
      if (code == 0) return "\\0";
      if (const char letter = ControlEscapeLetter(code, true); letter != 0) return {'\\', letter};
      for (const SimpleEscape& escape : kQuotingEscapes) {
        if (escape.code == code) return {'\\', escape.letter};
      }
      return {};
    }
    case Notation::HexEscape: return Concat({"\\x", Hex(code, 2, false)});
    // Always three octal digits, e.g. 0x1B gives "\033", so a following digit cannot join it.
    case Notation::OctalEscape: return Concat({"\\", IntToOct(code, 3)});
    case Notation::UnicodeEscape:
      if (!character) return {};
      // Four digits inside the Basic Multilingual Plane, eight beyond it, matching ReadEscape's
      // exact lengths.
      return *character < 0x10000 ? Concat({"\\u", Hex(*character, 4, false)})
                                  : Concat({"\\U", Hex(*character, 8, false)});
    case Notation::Decimal: return std::to_string(code);
    case Notation::Hexadecimal: return Concat({"0x", Hex(code, 2, true)});
    // Minimal digits after the prefix: 0x1B gives "0o33", and "0b11011" for binary.
    case Notation::Octal: return Concat({"0o", IntToOct(code, 1)});
    case Notation::Binary: return Concat({"0b", IntToBin(code, 1)});
    case Notation::UrlEncoding:
      // A byte that is no character is read back as the byte itself.
      if (!character) return Concat({"%", Hex(code, 2, true)});
      return LiteralText(LiteralForm::Url, code, context.characters).Units();
    case Notation::CodePoint:
      return LiteralText(LiteralForm::Unicode, code, context.characters).Units();
    case Notation::Utf8Bytes:
      return LiteralText(LiteralForm::Utf8, code, context.characters).Units();
    case Notation::HtmlDecimal:
      if (!character) return {};
      // The number is the character's code point, not the code: a code-page code for U+00A5 writes
      // "&#165;".
      return Concat({"&#", std::to_string(static_cast<unsigned long>(*character)), ";"});
    case Notation::HtmlHexadecimal:
      if (!character) return {};
      return Concat({"&#x", Hex(*character, 1, true), ";"});
    case Notation::HtmlNamed:
      for (const NamedReference& reference : kNamedReferences) {
        if (character == reference.character) return std::string(reference.name);
      }
      return {};
    case Notation::Mnemonic: return MnemonicOf(code);
    case Notation::CommonName:
      if (!character) return {};
      // A name from the common list comes first; otherwise the character's Unicode name.
      for (const CommonName& name : CommonNames()) {
        if (*character == name.character) return std::string(name.name);
      }
      return std::string(UnicodeName(*character));
    case Notation::PartOfName: return {};  // any word of a name; the whole name is CommonName
    case Notation::CombinedLine:
      // The line's numbers; what follows them depends on the name tables.
      return Concat({Hex(code, 2, true), " ", std::to_string(code), " ", IntToOct(code, 3), " ",
                     IntToBin(code, 8)});
    case Notation::EnglishName:
    case Notation::JapaneseName: {
      const ExplainTable& names =
          notation == Notation::EnglishName ? context.englishNames : context.japaneseNames;
      // The trimmed table entry; codes past the table spell nothing.
      return code < names.size() ? std::string(Trim(names[code])) : std::string();
    }
  }
  return {};
}

}  // namespace

Utf8Text WriteInNotation(std::uint8_t code, Notation notation, const ReadingContext& context) {
  return Utf8Text(Spelling(code, notation, context));
}

}  // namespace core
