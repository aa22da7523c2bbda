#include "widgets/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "widgets/qtconvert_p.h"

namespace widgets {

void TCanvas::FillRect(const TRect& rect) {
  painter_.fillRect(detail::ToQRect(rect), detail::ToQColor(brushColor_));
}

void TCanvas::DrawText(const std::string& ansiText, const TRect& rect, unsigned format) {
  if (ansiText.empty() || rect.Width() <= 0 || rect.Height() <= 0) return;
  const QString text = detail::CharsetToQString(ansiText, font_.Charset());
  const QFont font = detail::ToQFont(font_);
  const QFontMetrics metrics(font);
  int x = rect.Left;
  if (format & DT_CENTER) x += (rect.Width() - metrics.horizontalAdvance(text)) / 2;
  painter_.save();
  painter_.setClipRect(detail::ToQRect(rect), Qt::IntersectClip);
  painter_.setFont(font);
  painter_.setPen(detail::ToQColor(font_.Color()));
  // Drawn at a point, not into a rectangle: no mnemonic "&", no line breaks,
  // every character of the text on the one line.
  painter_.drawText(QPoint(x, rect.Top + metrics.ascent()), text);
  painter_.restore();
}

}  // namespace widgets
