#pragma once
// The text form of a colour in the settings file: one of 42 names (the 16
// basic colours, the 25 system colours, clNone) or "$" and eight hex digits.

#include <string>

#include "platform/color.h"

namespace settings {

// The colour's name when it has one ("clWindow"), else "$" and exactly eight
// upper-case hex digits of the 32-bit value ("$000080FF").
std::string ColorToString(platform::TColor color);

// A name (any letter case) or an integer ("$00FF8080", "16711680"; no "0x").
// Throws platform::Error "'<text>' は整数ではありません" (code page 932) for
// anything else, the empty text included.
platform::TColor StringToColor(const std::string& text);

}  // namespace settings
