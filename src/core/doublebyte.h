#pragma once
// The codes of a code page with lead bytes (932, 936, 949, 950): a lead byte
// and the trail byte after it stand for one character, told as one code
// (83 41 is ア in 932, told as 8341). What a code chart exists to show about
// them: which bytes pair, the numbers of a pair, and where a byte reader that
// knows only ASCII goes wrong (表 is 95 5C in 932, and 5C is a backslash).
// Pure functions, standard library only: the platform hands in the code
// page's rules (platform::DoubleByteRulesOf).

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/codereader.h"
#include "core/unicode.h"

namespace core {

// What core needs to know of a code page to break bytes into its codes.
struct DoubleByteRules {
  std::array<bool, 256> lead{};   // opens a pair
  std::array<bool, 256> trail{};  // may close one (0x40-0x7E, 0x80-0xFC in 932)
  // The character of a lead byte and a trail byte, kNoCharacter for a pair
  // the code page leaves unassigned.
  std::function<char32_t(std::uint8_t lead, std::uint8_t trail)> pairCharacter;
  // The two bytes of a character the code page has as a pair (U+30A2 is
  // 83 41 in 932), or nullopt.
  std::function<std::optional<std::array<std::uint8_t, 2>>(char32_t)> pairOfCharacter;

  bool HasLeadBytes() const;
};

// A lead byte and its trail byte.
struct DoubleByteCode {
  std::uint8_t lead = 0;
  std::uint8_t trail = 0;

  // The code as one 16-bit number: 0x8341.
  unsigned Value() const { return (unsigned{lead} << 8) | trail; }
  bool operator==(const DoubleByteCode&) const = default;
};

// The numbers of a pair, as the forms of a byte widened to 16 bits: "8341",
// "33601", "101501", "1000001101000001".
struct DoubleByteNumbers {
  std::string hex;
  std::string dec;
  std::string oct;
  std::string bin;

  bool operator==(const DoubleByteNumbers&) const = default;
};

DoubleByteNumbers NumbersOf(DoubleByteCode code);

// True for a trail byte that a program reading bytes as ASCII takes for
// punctuation of its own (0x40 '@', 0x5C '\', 0x7C '|' …): the pairs whose
// trail byte it is get split or escaped wrongly there. Letters and digits
// are not counted: misread, they do no harm of their own.
bool IsAsciiPunctuationTrail(std::uint8_t trail);

// One code of a byte sequence read through a code page.
struct SequenceCode {
  enum class Kind {
    kByte,              // a byte on its own
    kPair,              // a lead byte and its trail byte
    kLeadAtEnd,         // a lead byte with nothing after it
    kLeadWithoutTrail,  // a lead byte followed by a byte that is no trail byte
  };
  Kind kind = Kind::kByte;
  std::size_t offset = 0;
  std::uint8_t byte = 0;   // the byte, or the lead byte
  std::uint8_t trail = 0;  // kPair only
  // What the code stands for: the byte's character (from the code page's
  // ByteCharacters), the pair's character; kNoCharacter for none.
  char32_t character = kNoCharacter;

  std::size_t Size() const { return kind == Kind::kPair ? 2 : 1; }
  bool operator==(const SequenceCode&) const = default;
};

// `bytes` broken into the codes of the code page: a lead byte followed by a
// trail byte is one code (also when the code page leaves that pair
// unassigned: the two bytes still go together), a lead byte without one is
// told as such and the next byte read on its own. Without lead bytes every
// byte is a code.
std::vector<SequenceCode> SplitIntoCodes(const std::vector<std::uint8_t>& bytes,
                                         const ByteCharacters& characters,
                                         const DoubleByteRules& rules);

// The pair a 16-bit value stands for when its high byte is a lead byte and
// its low byte a trail byte of the rules, or nullopt.
std::optional<DoubleByteCode> PairOfValue(unsigned value, const DoubleByteRules& rules);

// The double-byte code `text` (UTF-8) names in the code page of `rules`, with
// the notation it was read in: a 16-bit hexadecimal number ("0x8341",
// "8341h", Hexadecimal), the two bytes as escapes or URL encoding
// ("\x83\x41" HexEscape, "%83%41" UrlEncoding) or as hex bytes ("83 41",
// Hexadecimal), as a C string or Python bytes ("\"\x83\x41\"", "b'\x83A'",
// HexEscape), the bare numbers of NumbersOf ("8341", "33601", "101501",
// "1000001101000001": lengths no byte is written in), or a character the
// code page has as a pair, typed or named
// as ReadCharacters reads it ("ア", "U+30A2", Character or CodePoint…).
// Nullopt for a text that names no pair there; a text that names a single
// byte ("0x41", "A") is no pair.
struct PairReading {
  DoubleByteCode code;
  Notation notation = Notation::Hexadecimal;

  bool operator==(const PairReading&) const = default;
};

std::optional<PairReading> ReadPair(const Utf8Text& text, const ReadingContext& context,
                                    const DoubleByteRules& rules);

// Every pair `text` names, the likeliest first: a text of two bytes
// ("%CE%91", "CE 91") names the pair of those bytes and, when they are the
// UTF-8 of a character the code page has as a pair, that pair too
// (Utf8Bytes): Α is A6 A1 in 936. ReadPair is the first of them.
std::vector<PairReading> ReadPairs(const Utf8Text& text, const ReadingContext& context,
                                   const DoubleByteRules& rules);

}  // namespace core
