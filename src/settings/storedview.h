#pragma once
// What the window stores about its chart, read for those who show the chart
// without the window (the terminal front end): the three view options and
// the character set of the window font, whose code page the cells are drawn
// in. Reading never creates or changes a file.

#include "settings/inifile.h"

namespace settings {

struct ViewOptions {
  bool vertical = false;   // MainWindow/Vertical
  bool eightBits = false;  // MainWindow/8bits
  bool rawCode = false;    // MainWindow/RawCode

  bool operator==(const ViewOptions&) const = default;
};

// The stored view options; each one off when missing or not an integer.
ViewOptions ReadViewOptions(const IniFile& ini);

// The stored character set of the window font (Font/Charset, 0–255), 128
// (Shift-JIS) when missing, as the window applies it at its first show.
int ReadFontCharset(const IniFile& ini);

}  // namespace settings
