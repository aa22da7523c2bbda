#pragma once
// What the window stores about its chart: the three view options and the
// character set of the window font, whose code page the cells are drawn in.
// The window reads them at its start, the terminal front end to show the
// chart as the window would; their keys and defaults are the schema's
// (settings/schema.h). Reading never creates or changes a file.

#include "settings/inifile.h"

namespace settings {

struct ViewOptions {
  bool vertical = false;   // MainWindow/Vertical
  bool eightBits = false;  // MainWindow/8bits
  bool rawCode = false;    // MainWindow/RawCode

  bool operator==(const ViewOptions&) const = default;
};

// The stored view options; each one off when missing or not an integer.
ViewOptions ReadViewOptions(const IniSnapshot& ini);

// The stored character set of the window font (Font/Charset, 0–255), the
// design's (Shift-JIS) when missing, as the window applies it at its first show.
int ReadFontCharset(const IniSnapshot& ini);

}  // namespace settings
