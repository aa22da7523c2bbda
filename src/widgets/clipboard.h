#pragma once
// The system clipboard, owned by the program as every Qt program owns it.

#include <string>

#include "core/text.h"

namespace widgets {

// Replaces the clipboard's contents with `ansiText` as plain text, converted
// from the ANSI code page to Unicode. The text stays available to other
// programs after the program ends, through the desktop's clipboard manager.
void SetClipboardText(const std::string& ansiText);

// The same for a text that is UTF-8 already: the literal forms of a code and
// the characters of a code page other than the ANSI one.
void SetClipboardUtf8Text(const core::Utf8Text& text);

}  // namespace widgets
