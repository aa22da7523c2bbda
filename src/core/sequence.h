#pragma once
// A whole sequence of codes: what people debugging escape sequences, serial
// protocols and file formats have in hand ("\x1b[2J", "Hello\r\n", "^[[A",
// "1b 5b 32 4a"), broken into its codes and written back as the string
// literals of the languages that read it. Pure functions, standard library
// only; text is UTF-8.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/unicode.h"

namespace core {

using Bytes = std::vector<std::uint8_t>;

// What went wrong reading a sequence: a message without the program's name,
// and the offset in the text where it happened.
struct SequenceError {
  std::string message;
  std::size_t offset = 0;

  bool operator==(const SequenceError&) const = default;
};

// The bytes of a character that is no single byte of the code page (a
// double-byte character of code page 932), or nullopt when the code page
// lacks it.
using MultibyteEncoder = std::function<std::optional<std::string>(char32_t)>;

// `text` broken into its codes: the backslash escapes of C, Python and bash's
// $'…' (\e \a \b \f \n \r \t \v \0 \\ \' \" \? \xHH \NNN \uHHHH \UHHHHHHHH),
// caret pairs (^[ ^@ … ^_ ^a … ^z ^?; \^ is a caret), and every other
// character as the byte(s) it is in the code page. \u names a character,
// taken through the code page like a typed one.
std::variant<Bytes, SequenceError> ReadSequence(std::string_view text,
                                                const ByteCharacters& characters,
                                                const MultibyteEncoder& encoder = {});

// A text that names several codes the way people write them in prose and
// notes: "crlf", "CR LF", "ESC[", "\r\n", "^[[A". Runs of letters that are
// wholly control mnemonics ("crlf" is CR and LF) stand for those codes, a
// blank between two such runs for nothing; the rest is read as ReadSequence
// reads it.
struct SpelledSequence {
  Bytes bytes;
  // The same bytes as a text ReadSequence reads back (escapes for the
  // mnemonics): what to give --string. "\r\n" for "crlf".
  std::string asSequence;
};

// The codes `text` spells, or nullopt when it is no sequence of two codes or
// more, or when it is plain characters with no escape, caret pair or
// mnemonic in it ("foo" is a miss, not a sequence).
std::optional<SpelledSequence> ReadSpelledSequence(std::string_view text,
                                                   const ByteCharacters& characters,
                                                   const MultibyteEncoder& encoder = {});

// Hex bytes in any of the usual spellings: "1b 5b 32 4a", "1b5b324a",
// "0x1b,0x5b", "\x1b\x5b", "1B:5B".
std::variant<Bytes, SequenceError> ReadHexBytes(std::string_view text);

// The sequence written whole, each in a spelling its reader takes back to the
// same bytes. An empty text where the form does not exist.
struct SequenceForms {
  std::string cString;  // "\033[2J": octal escapes, which end after three digits
  std::string python;   // b'\x1b[2J': repr() of the bytes object
  std::string shell;    // $'\e[2J': one bash word; none with a NUL in it
  std::string url;      // %1B%5B2J: every byte but the unreserved ones percent-encoded
  std::string hex;      // 1B 5B 32 4A
};

SequenceForms MakeSequenceForms(const Bytes& bytes);

// One of those forms, written as it is made: a long sequence's form goes to
// `write` in pieces of a few kilobytes and is never held whole.
enum class SequenceForm { CString, Python, Shell, Url, Hex };
using TextSink = std::function<void(std::string_view)>;

// False where the form does not exist for the bytes (a shell word with NUL).
bool HasSequenceForm(SequenceForm form, const Bytes& bytes);
// Writes nothing where the form does not exist.
void WriteSequenceForm(SequenceForm form, const Bytes& bytes, const TextSink& write);
// The form as one text, empty where it does not exist.
std::string SequenceFormText(SequenceForm form, const Bytes& bytes);

}  // namespace core
