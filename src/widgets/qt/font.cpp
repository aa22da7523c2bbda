#include "widgets/font.h"

#include <string>

#include <QFontMetrics>
#include <QPainterPath>
#include <QRawFont>

#include "widgets/qt/desktop/measurements_p.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {

int TextHeight(const TFont& font, const std::string& ansiText) {
  return detail::Measurement('H', font, ansiText,
                             [font] { return QFontMetrics(detail::ToQFont(font)).height(); });
}

int TextWidth(const TFont& font, const std::string& ansiText) {
  // Measured as TCanvas::DrawTextIn draws it: through the font's code page.
  return detail::Measurement('W', font, ansiText, [font, ansiText] {
    return QFontMetrics(detail::ToQFont(font))
        .horizontalAdvance(detail::CharsetToQString(ansiText, font.Charset()));
  });
}

bool DrawsAlike(const TFont& font, char32_t a, char32_t b) {
  const QRawFont face = QRawFont::fromFont(detail::ToQFont(font));
  if (!face.isValid()) return false;
  const QList<quint32> glyphs =
      face.glyphIndexesForString(QString::fromUcs4(std::u32string{a, b}.data(), 2));
  if (glyphs.size() != 2 || glyphs[0] == 0 || glyphs[1] == 0) return false;
  return glyphs[0] == glyphs[1] || face.pathForGlyph(glyphs[0]) == face.pathForGlyph(glyphs[1]);
}

platform::TColor ColorToRGB(platform::TColor color) {
  if (!platform::IsSystemColor(color)) return color;
  return detail::FromQColor(detail::ToQColor(color));
}

}  // namespace widgets
