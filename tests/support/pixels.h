#pragma once
// What a widget shows, pixel by pixel.

#include <QColor>
#include <QImage>
#include <QRect>

class QWidget;

namespace testing_support {

// The widget as drawn, in its own coordinates.
QImage Snapshot(QWidget& widget);

// The bounding box of the pixels of `area` that differ from `background`:
// where something was drawn. Empty when nothing was.
QRect InkBounds(const QImage& image, const QRect& area, const QColor& background);

// The bounding box of the pixels of `area` near `color` (each channel within
// 60, so that the smoothed edges of text count): where text of that colour was
// drawn. Empty when none was.
QRect InkOfColor(const QImage& image, const QRect& area, const QColor& color);

}  // namespace testing_support
