#pragma once
// The words people type for the codes 0x00-0x7F: the Unicode name of each
// character, the formal aliases and older names of the controls (ISO 646,
// ECMA-48, RFC 20: CHARACTER TABULATION, LINE TABULATION, NEW LINE, START
// OF HEADER …) and everyday words (tab, newline, backslash, hash, pipe, at
// sign …). The names are of characters, not of bytes: the reader takes them
// through the code page like a typed character.

#include <span>
#include <string>
#include <string_view>

namespace core {

struct CommonName {
  char32_t character;
  std::string_view name;  // upper case, words separated by one blank
};

// The whole vocabulary, in code order; the first name of each character is
// its Unicode name or, for a control, its first formal alias.
std::span<const CommonName> CommonNames();

// `text` as names are compared: ASCII letters in lower case, hyphens and
// underscores as blanks, runs of blanks as one, none at either end. "At-Sign"
// and "at  sign" are both "at sign".
std::string NormalizedName(std::string_view text);

// The name of the vocabulary nearest to `typed` (a letter missing, added,
// changed or two swapped: "tabb", "newlien"), for a "did you mean" hint, or
// the empty view when none is that near, or when names of two codes are
// equally near. Short words must be nearer: one edit up to five letters,
// two beyond; a word of fewer than four letters gets no hint at all.
std::string_view NearestCommonName(std::string_view typed);

}  // namespace core
