#include "settings/storedview.h"

#include "settings/schema.h"

namespace settings {

ViewOptions ReadViewOptions(const IniSnapshot& ini) {
  return {Read(ini, schema::kVertical), Read(ini, schema::kEightBits), Read(ini, schema::kRawCode)};
}

// Masked to a byte as the window's font takes it.
int ReadFontCharset(const IniSnapshot& ini) { return Read(ini, schema::kFontCharset) & 0xFF; }

}  // namespace settings
