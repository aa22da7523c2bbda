/*
 * Holds a table of names for the codes 0x00–0x7F, several per code (the formal name first, then
 * aliases), and the helpers that match typed words against it. NormalizedName puts any spelling
 * into one form by lowering ASCII letters and reducing blanks, hyphens, underscores and tabs to
 * single spaces. NearestCommonName normalizes both the typed word and each table name that way,
 * then measures them with EditDistance to suggest the one closest name within a small number of
 * edits. CommonNames hands out the whole table in its written order, aliases included.
 */
#include "core/commonnames.h"

#include <algorithm>
#include <vector>

namespace core {

namespace {

// The Unicode names of 0x20-0x7E are those of the Unicode Character Database
// (as Python's unicodedata gives them); the names of the controls are their
// formal aliases there (NameAliases.txt), then the names of ISO 646, ECMA-48
// and RFC 20 and the words in common use, which are also added to the
// printable characters after their Unicode names.
constexpr CommonName kCommonNames[] = {
    {0x00, "NULL"},
    {0x01, "START OF HEADING"},
    {0x01, "START OF HEADER"},
    {0x02, "START OF TEXT"},
    {0x03, "END OF TEXT"},
    {0x03, "INTERRUPT"},
    {0x04, "END OF TRANSMISSION"},
    {0x04, "END OF FILE"},
    {0x04, "EOF"},
    {0x05, "ENQUIRY"},
    {0x05, "ENQUIRE"},
    {0x06, "ACKNOWLEDGE"},
    {0x07, "ALERT"},
    {0x07, "BELL"},
    {0x07, "BEEP"},
    {0x08, "BACKSPACE"},
    {0x08, "BACK SPACE"},
    {0x09, "CHARACTER TABULATION"},
    {0x09, "HORIZONTAL TABULATION"},
    {0x09, "HORIZONTAL TAB"},
    {0x09, "TAB"},
    {0x0A, "LINE FEED"},
    {0x0A, "NEW LINE"},
    {0x0A, "END OF LINE"},
    {0x0A, "NEWLINE"},
    {0x0A, "NL"},
    {0x0A, "EOL"},
    {0x0A, "LINEFEED"},
    {0x0B, "LINE TABULATION"},
    {0x0B, "VERTICAL TABULATION"},
    {0x0B, "VERTICAL TAB"},
    {0x0C, "FORM FEED"},
    {0x0C, "FORMFEED"},
    {0x0C, "NEW PAGE"},
    {0x0D, "CARRIAGE RETURN"},
    {0x0D, "RETURN"},
    {0x0D, "ENTER"},
    {0x0E, "SHIFT OUT"},
    {0x0E, "LOCKING-SHIFT ONE"},
    {0x0F, "SHIFT IN"},
    {0x0F, "LOCKING-SHIFT ZERO"},
    {0x10, "DATA LINK ESCAPE"},
    {0x11, "DEVICE CONTROL ONE"},
    {0x11, "XON"},
    {0x12, "DEVICE CONTROL TWO"},
    {0x13, "DEVICE CONTROL THREE"},
    {0x13, "XOFF"},
    {0x14, "DEVICE CONTROL FOUR"},
    {0x15, "NEGATIVE ACKNOWLEDGE"},
    {0x16, "SYNCHRONOUS IDLE"},
    {0x17, "END OF TRANSMISSION BLOCK"},
    {0x18, "CANCEL"},
    {0x19, "END OF MEDIUM"},
    {0x1A, "SUBSTITUTE"},
    {0x1B, "ESCAPE"},
    {0x1C, "INFORMATION SEPARATOR FOUR"},
    {0x1C, "FILE SEPARATOR"},
    {0x1D, "INFORMATION SEPARATOR THREE"},
    {0x1D, "GROUP SEPARATOR"},
    {0x1E, "INFORMATION SEPARATOR TWO"},
    {0x1E, "RECORD SEPARATOR"},
    {0x1F, "INFORMATION SEPARATOR ONE"},
    {0x1F, "UNIT SEPARATOR"},
    {0x20, "SPACE"},
    {0x20, "BLANK"},
    {0x20, "SPACE BAR"},
    {0x21, "EXCLAMATION MARK"},
    {0x21, "BANG"},
    {0x21, "EXCLAMATION POINT"},
    {0x21, "EXCLAMATION"},
    {0x22, "QUOTATION MARK"},
    {0x22, "DOUBLE QUOTE"},
    {0x22, "QUOTE"},
    {0x22, "DOUBLE QUOTES"},
    {0x23, "NUMBER SIGN"},
    {0x23, "HASH"},
    {0x23, "POUND SIGN"},
    {0x23, "OCTOTHORPE"},
    {0x23, "SHARP"},
    {0x24, "DOLLAR SIGN"},
    {0x24, "DOLLAR"},
    {0x25, "PERCENT SIGN"},
    {0x25, "PERCENT"},
    {0x26, "AMPERSAND"},
    {0x26, "AMP"},
    {0x27, "APOSTROPHE"},
    {0x27, "SINGLE QUOTE"},
    {0x27, "TICK"},
    {0x28, "LEFT PARENTHESIS"},
    {0x28, "LEFT PAREN"},
    {0x28, "OPEN PARENTHESIS"},
    {0x28, "OPENING PARENTHESIS"},
    {0x28, "OPEN PAREN"},
    {0x29, "RIGHT PARENTHESIS"},
    {0x29, "RIGHT PAREN"},
    {0x29, "CLOSE PARENTHESIS"},
    {0x29, "CLOSING PARENTHESIS"},
    {0x29, "CLOSE PAREN"},
    {0x2A, "ASTERISK"},
    {0x2A, "STAR"},
    {0x2B, "PLUS SIGN"},
    {0x2B, "PLUS"},
    {0x2C, "COMMA"},
    {0x2D, "HYPHEN-MINUS"},
    {0x2D, "MINUS"},
    {0x2D, "DASH"},
    {0x2D, "HYPHEN"},
    {0x2E, "FULL STOP"},
    {0x2E, "DOT"},
    {0x2E, "PERIOD"},
    {0x2E, "POINT"},
    {0x2F, "SOLIDUS"},
    {0x2F, "SLASH"},
    {0x2F, "FORWARD SLASH"},
    {0x30, "DIGIT ZERO"},
    {0x31, "DIGIT ONE"},
    {0x32, "DIGIT TWO"},
    {0x33, "DIGIT THREE"},
    {0x34, "DIGIT FOUR"},
    {0x35, "DIGIT FIVE"},
    {0x36, "DIGIT SIX"},
    {0x37, "DIGIT SEVEN"},
    {0x38, "DIGIT EIGHT"},
    {0x39, "DIGIT NINE"},
    {0x3A, "COLON"},
    {0x3B, "SEMICOLON"},
    {0x3C, "LESS-THAN SIGN"},
    {0x3C, "LESS THAN"},
    {0x3C, "LEFT ANGLE BRACKET"},
    {0x3C, "LT"},
    {0x3D, "EQUALS SIGN"},
    {0x3D, "EQUALS"},
    {0x3D, "EQUAL SIGN"},
    {0x3D, "EQUAL"},
    {0x3E, "GREATER-THAN SIGN"},
    {0x3E, "GREATER THAN"},
    {0x3E, "RIGHT ANGLE BRACKET"},
    {0x3E, "GT"},
    {0x3F, "QUESTION MARK"},
    {0x3F, "QUESTION"},
    {0x40, "COMMERCIAL AT"},
    {0x40, "AT"},
    {0x40, "AT SIGN"},
    {0x41, "LATIN CAPITAL LETTER A"},
    {0x42, "LATIN CAPITAL LETTER B"},
    {0x43, "LATIN CAPITAL LETTER C"},
    {0x44, "LATIN CAPITAL LETTER D"},
    {0x45, "LATIN CAPITAL LETTER E"},
    {0x46, "LATIN CAPITAL LETTER F"},
    {0x47, "LATIN CAPITAL LETTER G"},
    {0x48, "LATIN CAPITAL LETTER H"},
    {0x49, "LATIN CAPITAL LETTER I"},
    {0x4A, "LATIN CAPITAL LETTER J"},
    {0x4B, "LATIN CAPITAL LETTER K"},
    {0x4C, "LATIN CAPITAL LETTER L"},
    {0x4D, "LATIN CAPITAL LETTER M"},
    {0x4E, "LATIN CAPITAL LETTER N"},
    {0x4F, "LATIN CAPITAL LETTER O"},
    {0x50, "LATIN CAPITAL LETTER P"},
    {0x51, "LATIN CAPITAL LETTER Q"},
    {0x52, "LATIN CAPITAL LETTER R"},
    {0x53, "LATIN CAPITAL LETTER S"},
    {0x54, "LATIN CAPITAL LETTER T"},
    {0x55, "LATIN CAPITAL LETTER U"},
    {0x56, "LATIN CAPITAL LETTER V"},
    {0x57, "LATIN CAPITAL LETTER W"},
    {0x58, "LATIN CAPITAL LETTER X"},
    {0x59, "LATIN CAPITAL LETTER Y"},
    {0x5A, "LATIN CAPITAL LETTER Z"},
    {0x5B, "LEFT SQUARE BRACKET"},
    {0x5B, "LEFT BRACKET"},
    {0x5B, "OPEN BRACKET"},
    {0x5C, "REVERSE SOLIDUS"},
    {0x5C, "BACKSLASH"},
    {0x5C, "BACKWARD SLASH"},
    {0x5C, "BACK SLASH"},
    {0x5D, "RIGHT SQUARE BRACKET"},
    {0x5D, "RIGHT BRACKET"},
    {0x5D, "CLOSE BRACKET"},
    {0x5E, "CIRCUMFLEX ACCENT"},
    {0x5E, "CARET"},
    {0x5E, "HAT"},
    {0x5E, "CIRCUMFLEX"},
    {0x5F, "LOW LINE"},
    {0x5F, "UNDERSCORE"},
    {0x5F, "UNDERLINE"},
    {0x60, "GRAVE ACCENT"},
    {0x60, "BACKTICK"},
    {0x60, "BACKQUOTE"},
    {0x60, "GRAVE"},
    {0x60, "BACK QUOTE"},
    {0x61, "LATIN SMALL LETTER A"},
    {0x62, "LATIN SMALL LETTER B"},
    {0x63, "LATIN SMALL LETTER C"},
    {0x64, "LATIN SMALL LETTER D"},
    {0x65, "LATIN SMALL LETTER E"},
    {0x66, "LATIN SMALL LETTER F"},
    {0x67, "LATIN SMALL LETTER G"},
    {0x68, "LATIN SMALL LETTER H"},
    {0x69, "LATIN SMALL LETTER I"},
    {0x6A, "LATIN SMALL LETTER J"},
    {0x6B, "LATIN SMALL LETTER K"},
    {0x6C, "LATIN SMALL LETTER L"},
    {0x6D, "LATIN SMALL LETTER M"},
    {0x6E, "LATIN SMALL LETTER N"},
    {0x6F, "LATIN SMALL LETTER O"},
    {0x70, "LATIN SMALL LETTER P"},
    {0x71, "LATIN SMALL LETTER Q"},
    {0x72, "LATIN SMALL LETTER R"},
    {0x73, "LATIN SMALL LETTER S"},
    {0x74, "LATIN SMALL LETTER T"},
    {0x75, "LATIN SMALL LETTER U"},
    {0x76, "LATIN SMALL LETTER V"},
    {0x77, "LATIN SMALL LETTER W"},
    {0x78, "LATIN SMALL LETTER X"},
    {0x79, "LATIN SMALL LETTER Y"},
    {0x7A, "LATIN SMALL LETTER Z"},
    {0x7B, "LEFT CURLY BRACKET"},
    {0x7B, "LEFT BRACE"},
    {0x7B, "OPEN BRACE"},
    {0x7B, "LEFT CURLY BRACE"},
    {0x7B, "OPEN CURLY BRACE"},
    {0x7C, "VERTICAL LINE"},
    {0x7C, "PIPE"},
    {0x7C, "BAR"},
    {0x7C, "VERTICAL BAR"},
    {0x7D, "RIGHT CURLY BRACKET"},
    {0x7D, "RIGHT BRACE"},
    {0x7D, "CLOSE BRACE"},
    {0x7D, "RIGHT CURLY BRACE"},
    {0x7D, "CLOSE CURLY BRACE"},
    {0x7E, "TILDE"},
    {0x7E, "SQUIGGLE"},
    {0x7F, "DELETE"},
    {0x7F, "RUBOUT"},
};

// Edits between `a` and `b` (insertions, deletions, changes, swaps of two
// neighbours), counted up to `limit` + 1.
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit) {
  // The difference in length is a lower bound on the edits, so a pair further apart than `limit`
  // is turned down before the table is built.
  const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  if (gap > limit) return limit + 1;
  // d[i][j] is the edit count between the first i bytes of `a` and the first j bytes of `b`; the
  // table is (a.size()+1) by (b.size()+1), with row and column 0 counting pure deletions and
  // insertions.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      // Takes the cheapest of a deletion from `a`, an insertion into `a`, or a match or change of
      // the last bytes.
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      // Two neighbours written in swapped order count as one edit rather than two: for "ab"
      // against "ba", d[2][2] is d[0][0] + 1 = 1 instead of 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  // When the lengths are close enough, this is the full count, which may be above `limit` + 1;
  // NearestCommonName only compares it with `limit` + 1 and below, so that is enough.
  return d[a.size()][b.size()];
}

}  // namespace

std::string_view NearestCommonName(std::string_view typed) {
  const std::string normalized = NormalizedName(typed);
  // One edit in three letters is a third of the word: "eof" is one edit from
  // EOL and "gt" from AT, and neither is meant. No guess that short.
  if (normalized.size() < 4) return {};
  // Four or five letters allow one edit, longer words two: "tabb" (4 letters, limit 1) is one
  // deletion from "tab", so TAB is offered.
  const std::size_t limit = normalized.size() <= 5 ? 1 : 2;
  const CommonName* nearest = nullptr;
  bool tied = false;
  // Starting at `limit` + 1 means a name only becomes `nearest` when it is within `limit` edits.
  std::size_t best = limit + 1;
  for (const CommonName& name : kCommonNames) {
    // Each table name is normalized on every call, so that "HYPHEN-MINUS" becomes "hyphen minus"
    // and compares with the typed word in the same form.
    const std::size_t distance = EditDistance(normalized, NormalizedName(name.name), limit);
    // Only a strictly smaller distance replaces the candidate, so among equally near names of one
    // code the first in the table is kept, and a closer name wipes out an earlier tie.
    if (distance < best) {
      best = distance;
      nearest = &name;
      tied = false;
    } else if (distance == best && nearest != nullptr && name.character != nearest->character) {
      tied = true;  // as near to two codes: a hint would be a coin toss
    }
  }
  // Empty when no name is within `limit` edits or when two codes are equally near.
  if (nearest == nullptr || tied) return {};
  // Returns the table's own spelling, not the typed one; the view points into the static table, so
  // it stays valid after the call.
  return nearest->name;
}

// The span covers every entry, so one code appears once for each of its names.
std::span<const CommonName> CommonNames() { return kCommonNames; }

std::string NormalizedName(std::string_view text) {
  std::string normalized;
  bool blank = false;
  for (char c : text) {
    if (c == ' ' || c == '-' || c == '_' || c == '\t') {
      // A separator only sets `blank` once something has been written, which drops leading
      // separators.
      blank = !normalized.empty();
      continue;
    }
    // A run of separators becomes one space, and only before a following letter, so trailing
    // separators vanish: "  Line--Feed_" gives "line feed".
    if (blank) normalized += ' ';
    blank = false;
    // Only ASCII A–Z are lowered; any other byte, UTF-8 lead and trail bytes included, is copied
    // as it is.
    normalized += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
  }
  return normalized;
}

}  // namespace core
