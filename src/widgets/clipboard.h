#pragma once
// The system clipboard, owned by the program as every Qt program owns it.

#include <string>

namespace widgets {

// Replaces the clipboard's contents with `ansiText` as plain text, converted
// from the ANSI code page to Unicode. The text stays available to other
// programs after the program ends, through the desktop's clipboard manager.
void SetClipboardText(const std::string& ansiText);

}  // namespace widgets
