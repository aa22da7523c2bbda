#pragma once
// Why a text stands for no code, in the words both faces use: the terminal's
// lookup prints it, the window's Go to code box shows it.

#include <functional>
#include <string>
#include <string_view>

#include "core/codereader.h"

namespace core {

// What is known of where a character is, given by the caller (core knows no
// code page but the one in its context): "U+00E9 LATIN SMALL LETTER E WITH
// ACUTE; code page 932 has no single byte for it; 0xE9 in 1250, 1252, …".
using WhereIsAnswer = std::function<std::string(char32_t character)>;

// `text` (UTF-8 as typed) echoed in double quotes (see Echoed), then why it
// reads as no code of 0x00-0xFF in the context's code page: a character it
// names (typed, or by its code point or name, see ReadCharacters) is told by
// `whereIs` ("\"é\" is U+00E9 …"); a word near a control's name gets that
// name ("\"tabb\" stands for no code from 0x00 to 0xFF; did you mean TAB?").
std::string NoCodeMessage(std::string_view text, const ReadingContext& context,
                          const WhereIsAnswer& whereIs);

}  // namespace core
