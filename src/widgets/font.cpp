// The font's own rules, the same on every backend; measuring and colours are
// the backend's (qt/font.cpp, win32/font.cpp).
#include "widgets/font.h"

namespace widgets {

namespace {

constexpr std::size_t kMaxFaceNameBytes = 31;

}  // namespace

int DrawnFontHeight(int height) {
  if (height > kMaxDrawnFontHeight) return kMaxDrawnFontHeight;
  if (height < -kMaxDrawnFontHeight) return -kMaxDrawnFontHeight;
  return height;
}

void TFont::SetName(const std::string& ansiName) {
  if (ansiName.empty()) return;
  // The longest face name a font carries. The cut counts bytes, as every
  // length in the program does, so the name written to the settings file is
  // the one read back.
  name_ = ansiName.substr(0, kMaxFaceNameBytes);
}

}  // namespace widgets
