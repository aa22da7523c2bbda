#pragma once
// Name comparison of the settings code (colour names, custom-colour entries).

#include <string_view>

namespace settings {

// True when `a` and `b` are equal apart from the case of ASCII letters.
inline bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace settings
