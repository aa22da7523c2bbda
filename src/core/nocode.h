#pragma once
// Why a text stands for no code, in the words both faces use: the terminal's
// lookup prints it, the window's Go to code box shows it.

#include <string>
#include <string_view>

namespace core {

// `text` (UTF-8 as typed) echoed in double quotes (see Echoed), then why it
// reads as no code of 0x00-0xFF in code page `codePage`: a single character
// is named by its code point and Unicode name, which the code page has no
// single byte for ("\"é\" is U+00E9 LATIN SMALL LETTER E WITH ACUTE; code page
// 932 has no single byte for it"); a word near a control's name gets that
// name ("\"tabb\" stands for no code from 0x00 to 0xFF; did you mean TAB?").
std::string NoCodeMessage(std::string_view text, int codePage);

}  // namespace core
