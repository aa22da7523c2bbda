#include "widgets/font.h"

#include <QFontMetrics>

#include <algorithm>

#include "platform/ansi.h"
#include "widgets/qtconvert_p.h"

namespace widgets {

namespace {

constexpr std::size_t kMaxFaceNameBytes = 31;

}  // namespace

void TFont::SetName(const std::string& ansiName) {
  if (ansiName.empty()) return;
  // Cut at a character boundary: half a double-byte character would leave a
  // face name that names no font at all.
  std::size_t end = 0;
  while (end < ansiName.size()) {
    const std::size_t step =
        platform::IsDbcsLeadByte(static_cast<unsigned char>(ansiName[end])) ? 2 : 1;
    if (end + step > kMaxFaceNameBytes) break;
    end += step;
  }
  name_ = ansiName.substr(0, std::min(end, ansiName.size()));
}

int TextHeight(const TFont& font, const std::string&) {
  return QFontMetrics(detail::ToQFont(font)).height();
}

int TextWidth(const TFont& font, const std::string& ansiText) {
  // Measured as TCanvas::DrawText draws it: through the font's code page.
  return QFontMetrics(detail::ToQFont(font))
      .horizontalAdvance(detail::CharsetToQString(ansiText, font.Charset()));
}

platform::TColor ColorToRGB(platform::TColor color) {
  if (!platform::IsSystemColor(color)) return color;
  return detail::FromQColor(detail::ToQColor(color));
}

}  // namespace widgets
