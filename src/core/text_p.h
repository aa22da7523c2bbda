#pragma once
// Text building shared by the literal forms and the code reader.

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace core::detail {

// `value` in hexadecimal, at least `minDigits` digits, lower or upper case.
inline std::string Hex(unsigned long value, int minDigits, bool upper) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, upper ? "%0*lX" : "%0*lx", minDigits, value);
  return buffer;
}

// The parts one after another. Used instead of chains of operator+, on which
// gcc 12 gives false -Wrestrict warnings.
inline std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

}  // namespace core::detail
