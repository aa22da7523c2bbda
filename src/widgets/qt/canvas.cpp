/*
 * Draws onto the painter of the canvas's target: a filled rectangle in the brush colour, a dotted
 * focus border, and one line of text clipped to a rectangle. DrawTextIn decodes the text's bytes
 * through the canvas code page, with a fixed character in place of bytes that do not decode. It
 * then has the shared layout split the line into positioned pieces, measuring each piece with the
 * same font metrics that draw it. Plain runs are drawn as text, and marked pieces as outlined
 * boxes one digit wide.
 */
#include "widgets/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <vector>

#include "platform/ansi.h"
#include "widgets/qt/painttarget_p.h"
#include "widgets/qt/qtconvert_p.h"
#include "widgets/shared/canvasmarks.h"

namespace widgets {

namespace {

using detail::CanvasMark;

// A mark takes the advance of a digit, as a character of the font would.
int MarkAdvance(const QFontMetrics& metrics) { return metrics.horizontalAdvance(QLatin1Char('0')); }

// A mark's piece may stand for any number of characters, but it always takes one digit's width.
// Layout and drawing both measure through this function, so the two agree.
int Advance(const QString& text, const detail::TextPiece& piece, const QFontMetrics& metrics) {
  return piece.mark == CanvasMark::None
             ? metrics.horizontalAdvance(text.mid(static_cast<qsizetype>(piece.start),
                                                  static_cast<qsizetype>(piece.length)))
             : MarkAdvance(metrics);
}

void DrawMark(QPainter& painter, CanvasMark mark, int x, int baseline, const QFontMetrics& metrics,
              const QColor& color) {
  const detail::MarkBox box =
      detail::MarkBoxAt(x, baseline, MarkAdvance(metrics), metrics.ascent());
  // With a very small font the box can come out empty, and then nothing is drawn.
  if (box.width < 1 || box.height < 1) return;
  QColor pen = color;
  Qt::PenStyle style = Qt::SolidLine;
  // Marks other than Control are drawn at 60% of the text's opacity, so an opaque colour gives
  // 0.6.
  if (mark != CanvasMark::Control) pen.setAlphaF(0.6F * color.alphaF());
  if (mark == CanvasMark::NoCharacter) style = Qt::DotLine;
  painter.setPen(QPen(pen, 1, style));
  painter.setBrush(Qt::NoBrush);
  const QRect outline(box.left, box.top, box.width, box.height);
  // The right side is left open: the polyline runs from top-right to top-left, down the left side,
  // then along the bottom.
  if (mark == CanvasMark::LeadByte) {
    const QPoint corners[] = {outline.topRight(), outline.topLeft(), outline.bottomLeft(),
                              outline.bottomRight()};
    painter.drawPolyline(corners, 4);
  } else {
    painter.drawRect(outline);
  }
}

}  // namespace

// Every other pixel of the border, from its top-left corner on: the dotted
// look of a focus rectangle. (A dashed QPen would start its pattern half a
// pixel off and miss the corners.)
void TCanvas::DrawFocusRect(const TRect& rect) {
  const QRect box = detail::ToQRect(rect);
  QPolygon dots;
  for (int x = box.left(); x <= box.right(); ++x) {
    for (int y : {box.top(), box.bottom()}) {
      // A pixel is kept where its offsets from the corner sum to an even number. Corner (0,0) is
      // kept and (1,0) is skipped, so the pattern alternates around the border.
      if ((x - box.left() + y - box.top()) % 2 == 0) dots << QPoint(x, y);
    }
  }
  // The top and bottom rows already hold both corners of each side, so only the rows between them
  // are added here.
  for (int y = box.top() + 1; y < box.bottom(); ++y) {
    for (int x : {box.left(), box.right()}) {
      if ((x - box.left() + y - box.top()) % 2 == 0) dots << QPoint(x, y);
    }
  }
  QPainter& painter = target_.Painter();
  painter.setPen(detail::ToQColor(platform::clHighlightText));
  painter.drawPoints(dots);
}

void TCanvas::FillRect(const TRect& rect) {
  target_.Painter().fillRect(detail::ToQRect(rect), detail::ToQColor(brushColor_));
}

void TCanvas::DrawTextIn(const std::string& ansiText, const TRect& rect, TextAlign align) {
  // Empty text or an empty rectangle draws nothing and leaves the painter's state unchanged.
  if (ansiText.empty() || rect.Width() <= 0 || rect.Height() <= 0) return;
  // The replacement for undecodable bytes is handed over as UTF-8, the form the decoder takes.
  const QString text = detail::Utf8ToQString(platform::DecodeToUtf8(
      ansiText, CodePage(), detail::QStringToUtf8(QString(QChar(detail::kNoCharacter)))));
  const QFont font = detail::ToQFont(font_);
  const QFontMetrics metrics(font);
  const detail::LineLayout line = detail::LayOutLine(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size())),
      ansiText, CodePage(), rect, align, metrics.ascent(),
      [&](const detail::TextPiece& piece) { return Advance(text, piece, metrics); });
  const QColor color = detail::ToQColor(font_.Color());
  QPainter& painter = target_.Painter();
  painter.save();
  // Intersecting keeps any clip that the target had already set. The text is cut at whichever edge
  // is narrower.
  painter.setClipRect(detail::ToQRect(rect), Qt::IntersectClip);
  painter.setFont(font);
  for (const auto& [piece, x] : line.pieces) {
    if (piece.mark == CanvasMark::None) {
      painter.setPen(color);
      // Drawn at a point, not into a rectangle: no mnemonic "&", no line
      // breaks, every character of the run on the one line.
      painter.drawText(QPoint(x, line.baseline), text.mid(static_cast<qsizetype>(piece.start),
                                                          static_cast<qsizetype>(piece.length)));
    } else {
      DrawMark(painter, piece.mark, x, line.baseline, metrics, color);
    }
  }
  // This restores the clip, font and pen, so later drawing on the same target does not inherit
  // them.
  painter.restore();
}

}  // namespace widgets
