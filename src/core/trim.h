#pragma once
// Blanks cut off the ends of a text: the padding of a cell text ("HT ") or
// of what the user typed.

#include <string_view>

namespace core {

// `text` without any of `blanks` at its end.
constexpr std::string_view WithoutTrailingBlanks(std::string_view text,
                                                 std::string_view blanks = " ") {
  const auto last = text.find_last_not_of(blanks);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// `text` without any of `blanks` at either end.
constexpr std::string_view Trimmed(std::string_view text, std::string_view blanks) {
  const auto first = text.find_first_not_of(blanks);
  return first == std::string_view::npos ? std::string_view()
                                         : WithoutTrailingBlanks(text.substr(first), blanks);
}

}  // namespace core
