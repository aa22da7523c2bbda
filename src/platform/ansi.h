#pragma once
// The ANSI code page: every text of the program is a byte string in code page
// 932 (Shift-JIS as Windows defines it), converted to Unicode only where it
// meets the toolkit. Conversions never throw: a byte sequence that is not
// valid in the code page becomes U+FFFD and the rest of the text is kept.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "core/unicode.h"

namespace platform {

constexpr int kAnsiCodePage = 932;

// True for a byte that opens a double-byte character in the ANSI code page
// (0x81-0x9F and 0xE0-0xFC in code page 932). Its trail byte may look like an
// ASCII letter or ']' (0x40-0x7E), so byte scans must step over it.
constexpr bool IsDbcsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// True when `a` and `b` are the same text apart from the case of ASCII
// letters, as names in the settings file and its values match. The trail byte
// of a double-byte character is compared exactly: it is no letter of its own
// even where it has a letter's value, so 0x82 0x6C is not 0x82 0x4C.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

// ANSI (code page 932) bytes to UTF-8.
core::Utf8Text AnsiToUtf8(std::string_view ansi);

// UTF-8 to ANSI bytes; a character the code page lacks becomes '?'.
std::string Utf8ToAnsi(const core::Utf8Text& utf8);

// Bytes of the given Windows code page (932, 1252, 1250, …) to UTF-8, through
// the program's own tables; UTF-8 (65001) is kept where it is well formed,
// and of a code page without a table only ASCII is kept.
core::Utf8Text DecodeToUtf8(std::string_view bytes, int codePage);

// The same, with `replacement` for each byte that is no character of its
// own in the code page (a lone lead byte, an unassigned byte) in place of
// U+FFFD: whoever draws the text can then tell those bytes apart.
core::Utf8Text DecodeToUtf8(std::string_view bytes, int codePage,
                            const core::Utf8Text& replacement);

// A byte sequence as text of the code page `codePage`, when every byte is
// part of a character there; nullopt when one is not (a lone lead byte, an
// unassigned byte): a form made of characters cannot be made of it.
std::optional<std::string> SequenceText(const std::vector<std::uint8_t>& bytes, int codePage);

// The character each byte 0x00–0xFF stands for on its own in the Windows code
// page `codePage`, as DecodeToUtf8 converts it: a Unicode scalar value, or
// core::kNoCharacter for a byte that is no character of its own there (a lead
// byte, an unassigned byte). A code page without a table of the program's own gives
// core::AsciiOnlyCharacters().
core::ByteCharacters ByteCharactersOf(int codePage);

// The bytes of `character` in `codePage`: one byte, or two in a double-byte
// code page (U+30A2 is 83 41 in 932); nullopt when the code page has no
// such character (nothing is approximated).
std::optional<std::string> EncodeCharacter(char32_t character, int codePage);

// Which bytes open a double-byte character in the Windows code page
// `codePage`, as Windows defines the code page (0x81-0x9F and 0xE0-0xFC in
// 932; 0x81-0xFE in 936, 949 and 950): a lone one is no character of its
// own. None in a single-byte code page.
// Made once per code page and kept.
const std::array<bool, 256>& LeadBytesOf(int codePage);

// For each byte of `bytes` that DecodeToUtf8 gives no character of its own,
// in order: true when it is a lead byte (whose trail is missing or does not
// make a character with it), false when it is unassigned.
std::vector<bool> ReplacedBytesAreLead(std::string_view bytes, int codePage);

}  // namespace platform
