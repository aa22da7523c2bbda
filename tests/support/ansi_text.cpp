/*
 * Converts UTF-8 test text to code page 932 bytes with the program's converter.
 */
#include "support/ansi_text.h"

#include "platform/ansi.h"

namespace testing_support {

std::string Ansi(const char* utf8) { return platform::Utf8ToAnsi(core::Utf8Text(utf8)); }

}  // namespace testing_support
