/*
 * Turns typed text into bytes, and bytes back into string literals. ReadSequence runs a
 * SequenceReader over the text. The reader takes escapes, caret pairs and UTF-8 characters in turn
 * and maps each character through the code page's single bytes, then through the multibyte
 * encoder; it stops at the first error. ReadSpelledSequence rewrites runs of control mnemonics as
 * \x escapes and hands the result to ReadSequence, while ReadHexBytes reads plain hex pairs. On
 * the way out, each Write function feeds a PieceWriter, which passes text to the caller's sink in
 * pieces of about 4096 bytes and flushes the rest when it is destroyed.
 */
#include "core/sequence.h"

#include <algorithm>
#include <cstdio>

#include "core/cescapes.h"
#include "core/codeforms.h"

namespace core {

namespace {

// Gives the value of one hexadecimal digit in either case, or -1. Digits also uses it for octal,
// by rejecting any value at or above the base.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The longest result these formats give, four characters such as \377, fits the eight-byte buffer.
std::string HexByte(std::uint8_t byte, const char* format) {
  char text[8];
  std::snprintf(text, sizeof text, format, static_cast<unsigned>(byte));
  return text;
}

// Reads up to `maxDigits` digits of `base` at `text[at]`; advances `at`.
std::optional<char32_t> Digits(std::string_view text, std::size_t& at, int base,
                               std::size_t maxDigits) {
  // Stops at the first character that is no digit of `base`, or after `maxDigits` digits. It
  // returns nullopt only when no digit was read, and `at` then stays where it was. For example,
  // "1b[" in base 16 with at most 2 digits reads 0x1B and leaves `at` on the [.
  char32_t value = 0;
  std::size_t count = 0;
  while (at < text.size() && count < maxDigits) {
    const int digit = HexDigit(text[at]);
    if (digit < 0 || digit >= base) break;
    value = value * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
    ++at;
    ++count;
  }
  if (count == 0) return std::nullopt;
  return value;
}

// The code of a letter after a backslash; \^ is a caret, as ^ starts a pair.
int SimpleEscapeCode(char letter) { return letter == '^' ? '^' : CodeOfEscapeLetter(letter); }

// Makes one pass over `text_`. `at_` only moves forward, each byte read is appended to `bytes_`,
// and the first failure is kept in `error_`, which ends the pass.
class SequenceReader {
 public:
  SequenceReader(std::string_view text, const ByteCharacters& characters,
                 const MultibyteEncoder& encoder)
      : text_(text), characters_(characters), encoder_(encoder) {}

  std::variant<Bytes, SequenceError> Read() {
    while (at_ < text_.size() && !error_) {
      const char c = text_[at_];
      if (c == '\\') {
        Escape();
      } else if (c == '^' && at_ + 1 < text_.size() && Caret(text_[at_ + 1])) {
        at_ += 2;
      } else {
        Character();
      }
    }
    // An error drops the bytes read before it; the caller gets only the message and its offset.
    if (error_) return *error_;
    return bytes_;
  }

 private:
  // Only the first failure is kept; any later call does nothing.
  void Fail(std::string message, std::size_t offset) {
    if (!error_) error_ = SequenceError{std::move(message), offset};
  }

  bool Caret(char c) {
    // ^@ to ^_ map to 0x00-0x1F by subtracting '@', so ^[ is 0x5B - 0x40 = 0x1B. Lower-case
    // letters subtract '`' and map like their upper-case forms, so ^a is 0x01. ^? is DEL.
    if (c >= '@' && c <= '_') return Add(static_cast<std::uint8_t>(c - '@'));
    if (c >= 'a' && c <= 'z') return Add(static_cast<std::uint8_t>(c - '`'));
    if (c == '?') return Add(0x7F);
    return false;
  }

  // It always returns true, so Caret can use its result as the sign that the pair was taken.
  bool Add(std::uint8_t byte) {
    bytes_.push_back(byte);
    return true;
  }

  // A single byte of the code page wins over the encoder's multibyte form. With neither, the error
  // names the code point, as in "U+00E9 is not in the code page", at the character's offset.
  void AddCharacter(char32_t c, std::size_t offset) {
    if (const std::optional<std::uint8_t> code = CodeOfCharacter(characters_, c)) {
      Add(*code);
      return;
    }
    // An empty encoder, the default argument, is skipped, so then only single-byte characters can
    // be read.
    if (encoder_) {
      if (const std::optional<std::string> encoded = encoder_(c)) {
        for (const char byte : *encoded) Add(static_cast<std::uint8_t>(byte));
        return;
      }
    }
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    Fail(std::string(name) + " is not in the code page", offset);
  }

  void Escape() {
    // `start` keeps the backslash's offset, so every error in the escape points at the backslash
    // and not at the letter after it.
    const std::size_t start = at_++;
    if (at_ >= text_.size()) return Fail("a backslash ends the text (\\\\ is a backslash)", start);
    const char letter = text_[at_];
    if (const int code = SimpleEscapeCode(letter); code != -1) {
      ++at_;
      Add(static_cast<std::uint8_t>(code));
    } else if (letter == 'x') {
      ++at_;
      // \x takes at most two digits, so "\x1b5" is 0x1B followed by the character 5.
      const std::optional<char32_t> value = Digits(text_, at_, 16, 2);
      if (!value) return Fail("\\x needs one or two hexadecimal digits", start);
      Add(static_cast<std::uint8_t>(*value));
    } else if (letter >= '0' && letter <= '7') {
      // The escape's first digit is `letter` itself, so Digits reads at least one digit. Up to
      // three octal digits can reach 0777; \400 and above fail.
      const std::optional<char32_t> value = Digits(text_, at_, 8, 3);
      if (*value > 0xFF) return Fail("an octal escape above \\377", start);
      Add(static_cast<std::uint8_t>(*value));
    } else if (letter == 'u' || letter == 'U') {
      ++at_;
      const std::size_t digits = letter == 'u' ? 4 : 8;
      const std::size_t before = at_;
      const std::optional<char32_t> value = Digits(text_, at_, 16, digits);
      if (!value || at_ - before != digits || !IsScalarValue(*value)) {
        return Fail(std::string("\\") + letter + " needs " + std::to_string(digits) +
                        " hexadecimal digits of a character",
                    start);
      }
      AddCharacter(*value, start);
    } else {
      Fail(std::string("unknown escape \\") + letter, start);
    }
  }

  void Character() {
    // One UTF-8 character: its lead byte tells its length.
    const auto lead = static_cast<unsigned char>(text_[at_]);
    // Below 0x80 one byte, below 0xE0 two, below 0xF0 three, else four. A slice cut short by the
    // end of the text fails to decode below.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::optional<std::u32string> decoded = DecodeUtf8(text_.substr(at_, length));
    // Anything that does not decode to exactly one character fails at this offset.
    if (!decoded || decoded->size() != 1) return Fail("the text is not UTF-8", at_);
    AddCharacter(decoded->front(), at_);
    at_ += length;
  }

  // The reader borrows the text, the code page table and the encoder. ReadSequence's temporary
  // reader ends before its arguments do.
  std::string_view text_;
  const ByteCharacters& characters_;
  const MultibyteEncoder& encoder_;
  std::size_t at_ = 0;
  Bytes bytes_;
  std::optional<SequenceError> error_;
};

// Collects a form's text and hands it on in pieces of a few kilobytes, so
// that a long sequence's form is never held whole.
class PieceWriter {
 public:
  // The writer holds only a reference to the sink, which must outlive it. Copying is deleted so
  // that no second copy flushes the same piece again.
  explicit PieceWriter(const TextSink& write) : write_(write) {}
  PieceWriter(const PieceWriter&) = delete;
  PieceWriter& operator=(const PieceWriter&) = delete;
  // Destruction sends whatever is left, so the last piece reaches the sink when the writer leaves
  // scope.
  ~PieceWriter() { Flush(); }

  // A piece is sent once it reaches kPiece bytes. So every piece but the last holds at least 4096
  // bytes, and it can run past that by the size of the last text added.
  void Add(std::string_view text) {
    piece_ += text;
    if (piece_.size() >= kPiece) Flush();
  }
  void Add(char c) {
    piece_ += c;
    if (piece_.size() >= kPiece) Flush();
  }
  void Flush() {
    if (!piece_.empty()) write_(piece_);
    piece_.clear();
  }

 private:
  static constexpr std::size_t kPiece = 4096;
  const TextSink& write_;
  std::string piece_;
};

// Octal escapes always have three digits, so a digit after one cannot join it: ESC followed by 2
// is "\0332". ControlEscapeLetter is asked first, so its letters win over the octal form.
void WriteCString(const Bytes& bytes, PieceWriter& out) {
  out.Add('"');
  for (const std::uint8_t byte : bytes) {
    if (const char letter = ControlEscapeLetter(byte, false); letter != 0) {
      out.Add('\\');
      out.Add(letter);
    } else if (byte == '"' || byte == '\\' || byte == '?') {  // \?: no trigraph can form
      out.Add('\\');
      out.Add(static_cast<char>(byte));
    } else if (byte >= 0x20 && byte < 0x7F) {
      out.Add(static_cast<char>(byte));
    } else {
      out.Add(HexByte(byte, "\\%03o"));
    }
  }
  out.Add('"');
}

void WritePython(const Bytes& bytes, PieceWriter& out) {
  // repr(): single quotes unless the bytes hold a ' and no ".
  bool single = false, dbl = false;
  for (const std::uint8_t byte : bytes) {
    single = single || byte == '\'';
    dbl = dbl || byte == '"';
  }
  const char quote = single && !dbl ? '"' : '\'';
  out.Add('b');
  out.Add(quote);
  for (const std::uint8_t byte : bytes) {
    // Tab, LF and CR take their letters, as repr() writes them. Other bytes outside 0x20-0x7E
    // become \x and two lower-case digits.
    if (byte == '\t') {
      out.Add("\\t");
    } else if (byte == '\n') {
      out.Add("\\n");
    } else if (byte == '\r') {
      out.Add("\\r");
    } else if (byte == '\\' || byte == static_cast<std::uint8_t>(quote)) {
      out.Add('\\');
      out.Add(static_cast<char>(byte));
    } else if (byte >= 0x20 && byte < 0x7F) {
      out.Add(static_cast<char>(byte));
    } else {
      out.Add(HexByte(byte, "\\x%02x"));
    }
  }
  out.Add(quote);
}

void WriteShell(const Bytes& bytes, PieceWriter& out) {
  out.Add("$'");
  for (const std::uint8_t byte : bytes) {
    if (const char letter = ControlEscapeLetter(byte, true); letter != 0) {
      out.Add('\\');
      out.Add(letter);
    } else if (byte == '\'' || byte == '\\') {
      out.Add('\\');
      out.Add(static_cast<char>(byte));
    } else if (byte >= 0x20 && byte < 0x7F) {
      out.Add(static_cast<char>(byte));
    } else {
      out.Add(HexByte(byte, "\\x%02x"));
    }
  }
  out.Add('\'');
}

// The unreserved characters of RFC 3986, the only bytes WriteUrl leaves as themselves.
bool IsUnreserved(std::uint8_t byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

void WriteUrl(const Bytes& bytes, PieceWriter& out) {
  for (const std::uint8_t byte : bytes) {
    if (IsUnreserved(byte)) {
      out.Add(static_cast<char>(byte));
    } else {
      // "%%%02X" prints a percent sign and two upper-case digits, so 0x1B becomes %1B.
      out.Add(HexByte(byte, "%%%02X"));
    }
  }
}

// Upper-case pairs separated by blanks, with nothing before the first: {0x1B, 0x5B} is "1B 5B".
void WriteHex(const Bytes& bytes, PieceWriter& out) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) out.Add(' ');
    out.Add(HexByte(bytes[i], "%02X"));
  }
}

}  // namespace

std::variant<Bytes, SequenceError> ReadSequence(std::string_view text,
                                                const ByteCharacters& characters,
                                                const MultibyteEncoder& encoder) {
  return SequenceReader(text, characters, encoder).Read();
}

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The code of a control mnemonic typed in any case ("cr", "Esc", "SP",
// "del"), or nullopt.
std::optional<std::uint8_t> MnemonicCode(std::string_view letters) {
  // Letters are upper-cased by hand, so case is ignored only for ASCII letters.
  std::string upper(letters);
  for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  if (upper == "DEL") return 0x7F;
  // Compares against ControlMnemonic for codes 0x00-0x20 with trailing blanks cut off, so a name
  // padded to a fixed width still matches. DEL is the one name checked outside that range.
  for (int code = 0; code <= 0x20; ++code) {
    const std::string mnemonic = ControlMnemonic(code);
    const std::string_view trimmed(mnemonic.data(), mnemonic.find_last_not_of(' ') + 1);
    if (upper == trimmed) return static_cast<std::uint8_t>(code);
  }
  return std::nullopt;
}

// A run of letters cut into mnemonics of two or three letters, or nullopt
// when it cannot be cut so ("crlf" is CR LF; "foo" is no mnemonics).
std::optional<Bytes> Mnemonics(std::string_view run) {
  // cut[i]: how the first i letters are cut, when they can be.
  std::vector<std::optional<Bytes>> cut(run.size() + 1);
  // cut[0] is the empty cut, and each later end is reached by a two- or three-letter mnemonic
  // ending there. The first cut found for an end is kept, with two letters tried before three. For
  // "crlf", cut[2] is CR and cut[4] is CR LF. A one-letter run leaves cut[1] empty and gives
  // nullopt.
  cut[0] = Bytes{};
  for (std::size_t end = 2; end <= run.size(); ++end) {
    for (const std::size_t length : {std::size_t{2}, std::size_t{3}}) {
      if (length > end || !cut[end - length] || cut[end]) continue;
      if (const std::optional<std::uint8_t> code = MnemonicCode(run.substr(end - length, length))) {
        cut[end] = *cut[end - length];
        cut[end]->push_back(*code);
      }
    }
  }
  return cut[run.size()];
}

}  // namespace

std::optional<SpelledSequence> ReadSpelledSequence(std::string_view text,
                                                   const ByteCharacters& characters,
                                                   const MultibyteEncoder& encoder) {
  // Mnemonic runs become \x escapes; what is left goes to ReadSequence.
  std::string sequence;
  // An escape or caret anywhere makes the text count as spelled; otherwise only a mnemonic run
  // does.
  bool spelled = text.find_first_of("\\^") != std::string_view::npos;
  bool lastWasMnemonic = false;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = at;
    while (end < text.size() && IsAsciiLetter(text[end])) ++end;
    if (end == at) {
      // A blank between two mnemonic runs separates them: "CR LF".
      const std::size_t next = text.find_first_not_of(' ', at);
      // A blank is a separator only after a mnemonic run and before letters that cut wholly into
      // mnemonics; all the blanks up to those letters are then skipped. "CR LF" becomes
      // "\x0d\x0a", while "CR foo" keeps its blank.
      const bool separator = lastWasMnemonic && text[at] == ' ' && next != std::string_view::npos &&
                             IsAsciiLetter(text[next]);
      std::size_t nextEnd = next;
      while (separator && nextEnd < text.size() && IsAsciiLetter(text[nextEnd])) ++nextEnd;
      if (separator && Mnemonics(text.substr(next, nextEnd - next))) {
        at = next;
        continue;
      }
      sequence += text[at++];
      lastWasMnemonic = false;
      continue;
    }
    const std::string_view run = text.substr(at, end - at);
    if (const std::optional<Bytes> codes = Mnemonics(run)) {
      // Each code becomes \x and exactly two digits. Since \x reads no more than two, a digit
      // typed after the run, as in "cr1", stays a character of its own.
      for (const std::uint8_t code : *codes) sequence += HexByte(code, "\\x%02x");
      spelled = true;
      lastWasMnemonic = true;
    } else {
      // A run that is not all mnemonics, such as "foo", goes on as typed and is read as
      // characters.
      sequence += run;
      lastWasMnemonic = false;
    }
    at = end;
  }
  if (!spelled) return std::nullopt;
  std::variant<Bytes, SequenceError> read = ReadSequence(sequence, characters, encoder);
  Bytes* bytes = std::get_if<Bytes>(&read);
  // Unreadable text, or fewer than two bytes, is no spelled sequence.
  if (bytes == nullptr || bytes->size() < 2) return std::nullopt;
  // The C string's inside, with its carets as \^: a plain caret would open a
  // caret pair with what follows it ("^\000" is no ^\).
  const std::string cString = SequenceFormText(SequenceForm::CString, *bytes);
  std::string asSequence;
  // substr(1, size - 2) drops the two quotes that WriteCString always writes.
  for (const char c : std::string_view(cString).substr(1, cString.size() - 2)) {
    if (c == '^') asSequence += '\\';
    asSequence += c;
  }
  return SpelledSequence{std::move(*bytes), std::move(asSequence)};
}

std::variant<Bytes, SequenceError> ReadHexBytes(std::string_view text) {
  Bytes bytes;
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    // Blanks, tabs, newlines, commas, colons and hyphens between bytes are skipped, so "1B:5B" and
    // "0x1b,0x5b" read alike.
    if (c == ' ' || c == ',' || c == ':' || c == '\t' || c == '\n' || c == '-') {
      ++at;
      continue;
    }
    // A 0x or \x before a byte.
    if ((c == '0' || c == '\\') && at + 1 < text.size() &&
        (text[at + 1] == 'x' || text[at + 1] == 'X') && at + 2 < text.size() &&
        HexDigit(text[at + 2]) >= 0) {
      // The prefix is skipped only when a hex digit follows it. A "0x" at the end is instead read
      // as the digits 0 and x, and fails for lack of a second digit.
      at += 2;
    }
    const int high = HexDigit(text[at]);
    if (high < 0) return SequenceError{"not a hexadecimal digit", at};
    const int low = at + 1 < text.size() ? HexDigit(text[at + 1]) : -1;
    // A byte always takes two digits, so "1b5b" is two bytes, and "1b5" fails at offset 2, where
    // the 5 stands.
    if (low < 0) return SequenceError{"a byte needs two hexadecimal digits", at};
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    at += 2;
  }
  return bytes;
}

// Only the shell form can be missing, and only when some byte is NUL.
bool HasSequenceForm(SequenceForm form, const Bytes& bytes) {
  // No shell word holds NUL.
  return form != SequenceForm::Shell || std::find(bytes.begin(), bytes.end(), 0) == bytes.end();
}

void WriteSequenceForm(SequenceForm form, const Bytes& bytes, const TextSink& write) {
  if (!HasSequenceForm(form, bytes)) return;
  // The writer flushes its last piece when it leaves scope at the end of this function, after the
  // whole form is written.
  PieceWriter out(write);
  switch (form) {
    case SequenceForm::CString: WriteCString(bytes, out); break;
    case SequenceForm::Python: WritePython(bytes, out); break;
    case SequenceForm::Shell: WriteShell(bytes, out); break;
    case SequenceForm::Url: WriteUrl(bytes, out); break;
    case SequenceForm::Hex: WriteHex(bytes, out); break;
  }
}

std::string SequenceFormText(SequenceForm form, const Bytes& bytes) {
  std::string text;
  // Gathers every piece into one string, so unlike WriteSequenceForm this holds the whole form.
  WriteSequenceForm(form, bytes, [&text](std::string_view piece) { text += piece; });
  return text;
}

// The fields follow the order of SequenceForms; the shell text is empty when the bytes hold NUL.
SequenceForms MakeSequenceForms(const Bytes& bytes) {
  return {SequenceFormText(SequenceForm::CString, bytes),
          SequenceFormText(SequenceForm::Python, bytes),
          SequenceFormText(SequenceForm::Shell, bytes), SequenceFormText(SequenceForm::Url, bytes),
          SequenceFormText(SequenceForm::Hex, bytes)};
}

}  // namespace core
