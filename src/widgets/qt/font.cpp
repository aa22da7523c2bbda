#include "widgets/font.h"

#include <QFontMetrics>

#include "widgets/qt/desktop/measurements_p.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {

namespace {

constexpr std::size_t kMaxFaceNameBytes = 31;

}  // namespace

void TFont::SetName(const std::string& ansiName) {
  if (ansiName.empty()) return;
  // The longest face name a font carries. The cut counts bytes, as every
  // length in the program does, so the name written to the settings file is
  // the one read back.
  name_ = ansiName.substr(0, kMaxFaceNameBytes);
}

int TextHeight(const TFont& font, const std::string& ansiText) {
  return detail::Measurement('H', font, ansiText,
                             [font] { return QFontMetrics(detail::ToQFont(font)).height(); });
}

int TextWidth(const TFont& font, const std::string& ansiText) {
  // Measured as TCanvas::DrawText draws it: through the font's code page.
  return detail::Measurement('W', font, ansiText, [font, ansiText] {
    return QFontMetrics(detail::ToQFont(font))
        .horizontalAdvance(detail::CharsetToQString(ansiText, font.Charset()));
  });
}

platform::TColor ColorToRGB(platform::TColor color) {
  if (!platform::IsSystemColor(color)) return color;
  return detail::FromQColor(detail::ToQColor(color));
}

}  // namespace widgets
