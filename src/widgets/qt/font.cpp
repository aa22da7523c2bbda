#include "widgets/font.h"

#include <string>

#include <QFontMetrics>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>

#include "widgets/qt/desktop/measurements_p.h"
#include "widgets/qt/qtconvert_p.h"
#include "widgets/shared/glyphlook.h"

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

namespace {

// The pixel size glyphs are compared at: large enough that a stroke's
// rounding does not decide, whatever size the window font has.
constexpr int kComparedPixelSize = 48;

detail::GlyphImage GlyphImageOf(const QRawFont& face, quint32 glyph) {
  // The coverage is the alpha channel (the map draws in black).
  const QImage alpha = face.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing)
                           .convertToFormat(QImage::Format_Alpha8);
  detail::GlyphImage image{alpha.width(), alpha.height(), {}};
  image.coverage.reserve(static_cast<std::size_t>(alpha.width()) * alpha.height());
  for (int y = 0; y < alpha.height(); ++y) {
    const uchar* row = alpha.constScanLine(y);
    image.coverage.insert(image.coverage.end(), row, row + alpha.width());
  }
  return image;
}

}  // namespace

bool DrawsAlike(const TFont& font, char32_t a, char32_t b) {
  QRawFont face = QRawFont::fromFont(detail::ToQFont(font));
  if (!face.isValid()) return false;
  const QList<quint32> glyphs =
      face.glyphIndexesForString(QString::fromUcs4(std::u32string{a, b}.data(), 2));
  if (glyphs.size() != 2 || glyphs[0] == 0 || glyphs[1] == 0) return false;
  if (glyphs[0] == glyphs[1] || face.pathForGlyph(glyphs[0]) == face.pathForGlyph(glyphs[1]))
    return true;
  face.setPixelSize(kComparedPixelSize);
  return detail::LookAlike(GlyphImageOf(face, glyphs[0]), GlyphImageOf(face, glyphs[1]));
}

platform::TColor ColorToRGB(platform::TColor color) {
  if (!platform::IsSystemColor(color)) return color;
  return detail::FromQColor(detail::ToQColor(color));
}

}  // namespace widgets
