#pragma once
// Texts as the program holds them: bytes of code page 932.

#include <string>

namespace testing_support {

// "ＭＳ Ｐゴシック", the face of the window's design font, as the program
// stores it.
inline const std::string kDefaultFace =
    "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";

// The code page 932 bytes of a UTF-8 text, for names and messages.
std::string Ansi(const char* utf8);

}  // namespace testing_support
