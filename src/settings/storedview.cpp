#include "settings/storedview.h"

#include "platform/charsets.h"

namespace settings {

namespace {
constexpr const char* kMainWindow = "MainWindow";
constexpr const char* kFont = "Font";
}  // namespace

ViewOptions ReadViewOptions(const IniSnapshot& ini) {
  return {ini.ReadBool(kMainWindow, "Vertical", false), ini.ReadBool(kMainWindow, "8bits", false),
          ini.ReadBool(kMainWindow, "RawCode", false)};
}

// Masked to a byte as the window's font takes it.
int ReadFontCharset(const IniSnapshot& ini) {
  return ini.ReadInteger(kFont, "Charset", platform::SHIFTJIS_CHARSET) & 0xFF;
}

}  // namespace settings
