#include "widgets/font.h"

#include <QFontMetrics>

#include "widgets/qt/desktop/measurements_p.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {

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
