#pragma once
// UTF-8 and UTF-16 (Windows only): the program's texts and paths are UTF-8
// everywhere and become UTF-16 only at a wide Windows call. The one home of
// this conversion for the platform services and the Win32 window alike.

#include <string>
#include <string_view>

namespace platform {

// UTF-8 to UTF-16; a byte that is no part of a UTF-8 character becomes U+FFFD.
std::wstring Widen(std::string_view utf8);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Narrow(std::wstring_view utf16);

}  // namespace platform
