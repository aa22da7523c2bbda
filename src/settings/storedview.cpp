#include "settings/storedview.h"

namespace settings {

namespace {
constexpr const char* kMainWindow = "MainWindow";
constexpr const char* kFont = "Font";
}  // namespace

ViewOptions ReadViewOptions(const IniFile& ini) {
  return {ini.ReadBool(kMainWindow, "Vertical", false), ini.ReadBool(kMainWindow, "8bits", false),
          ini.ReadBool(kMainWindow, "RawCode", false)};
}

// Masked to a byte as the window's font takes it.
int ReadFontCharset(const IniFile& ini) { return ini.ReadInteger(kFont, "Charset", 128) & 0xFF; }

}  // namespace settings
