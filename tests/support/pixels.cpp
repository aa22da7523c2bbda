/*
 * Finds where a widget's picture holds ink. Snapshot grabs the widget as RGB32, and both searches
 * hand a per-pixel test to Bounds, which scans only the part of the area that lies inside the
 * image.
 */
#include "support/pixels.h"

#include <QWidget>

#include <cstdlib>
#include <functional>

namespace testing_support {

namespace {

QRect Bounds(const QImage& image, const QRect& area, const std::function<bool(QColor)>& isInk) {
  QRect ink;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      // Uniting with a null rect yields the other rect, so the first hit starts the box.
      if (isInk(image.pixelColor(x, y))) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

}  // namespace

QImage Snapshot(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect InkBounds(const QImage& image, const QRect& area, const QColor& background) {
  return Bounds(image, area, [&](QColor pixel) { return pixel.rgb() != background.rgb(); });
}

QRect InkOfColor(const QImage& image, const QRect& area, const QColor& color) {
  return Bounds(image, area, [&](QColor pixel) {
    // Strictly under 60 per channel: against black, (59,59,59) counts and (60,0,0) does not.
    return std::abs(pixel.red() - color.red()) < 60 &&
           std::abs(pixel.green() - color.green()) < 60 &&
           std::abs(pixel.blue() - color.blue()) < 60;
  });
}

}  // namespace testing_support
