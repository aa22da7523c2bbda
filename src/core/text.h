#pragma once
// The encodings of the program's text, told apart by type. Code-page text,
// the bytes of the ANSI code page (932) as the files and the settings hold
// them, is a std::string: nearly every text of the program is one. UTF-8 text
// is a Utf8Text: what the user types into the lookup box, the literal forms
// of a code, the names the reader compares, the terminal's output, what goes
// to the toolkit. UTF-16 text, the wide text of the Windows API, is a
// Utf16Text. None of them turns into another by itself: a Utf8Text is made
// from bytes only explicitly, and its bytes are taken out only explicitly
// (Units()), so that passing code-page text where UTF-8 is meant, or the
// other way round, does not compile. The conversions between them happen at
// the edges (platform/ansi.h, the toolkit backends).

#include <compare>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace core {

template <typename Unit, typename Encoding>
class EncodedText {
 public:
  using String = std::basic_string<Unit>;
  using StringView = std::basic_string_view<Unit>;

  EncodedText() = default;
  explicit EncodedText(String units) : units_(std::move(units)) {}
  explicit EncodedText(StringView units) : units_(units) {}
  explicit EncodedText(const Unit* units) : units_(units) {}

  // The code units (bytes of UTF-8), for the code that works on the
  // encoding itself and for the conversions at the edges.
  const String& Units() const& { return units_; }
  String&& Units() && { return std::move(units_); }
  StringView UnitsView() const { return units_; }

  bool empty() const { return units_.empty(); }
  std::size_t size() const { return units_.size(); }

  EncodedText& operator+=(const EncodedText& more) {
    units_ += more.units_;
    return *this;
  }
  friend EncodedText operator+(EncodedText a, const EncodedText& b) { return a += b; }

  bool operator==(const EncodedText&) const = default;
  auto operator<=>(const EncodedText&) const = default;
  // A literal in the source is UTF-8 (code-page bytes are written as escapes
  // into named constants), so that a text can be compared with one directly.
  bool operator==(const Unit* literal) const { return units_ == literal; }

  friend std::ostream& operator<<(std::ostream& out,
                                  const EncodedText& text) requires std::is_same_v<Unit, char> {
    return out << text.units_;
  }

 private:
  String units_;
};

struct Utf8Encoding;
struct Utf16Encoding;

using Utf8Text = EncodedText<char, Utf8Encoding>;
using Utf16Text = EncodedText<char16_t, Utf16Encoding>;

}  // namespace core
