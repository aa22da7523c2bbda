#pragma once
// The integer syntax of the settings file, shared by integers, booleans,
// colours and custom colours.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/error.h"

namespace settings {

// Parses `text` as: leading blanks (0x20 only), then either "$" and one or more
// hex digits whose value fits in 32 bits, taken as a signed pattern ($FFFFFFFF
// is -1), or an optional sign and decimal digits of magnitude at most
// 2147483647 (so -2147483648 fails). Nothing may follow. nullopt otherwise.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// The integer of a settings value: as ParseInteger, after a leading "0x" or
// "0X" of a text longer than 2 bytes has been replaced by "$".
std::optional<std::int32_t> ParseIntegerValue(std::string_view text);

// The conversion error for a text that should have been an integer:
// "'<text>' は整数ではありません" (code page 932).
platform::Error NotAnIntegerError(std::string_view text);

}  // namespace settings
