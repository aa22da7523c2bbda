#include "widgets/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <string>
#include <vector>

#include "platform/ansi.h"
#include "platform/charsets.h"

#include "widgets/qt/painttarget_p.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {

namespace {

// Bytes that the font cannot show as a character of their own are drawn as
// marks of the canvas's own, the same in every font, instead of whatever the
// font has (an empty advance for a tab or a line break, a box for other
// control characters, "�" for a lone lead byte):
// - a control byte (C0, DEL, C1): an outlined box in the text colour;
// - an unassigned byte of the font's code page: the same box dotted and
//   dimmed;
// - a lead byte without its trail: a dimmed box open on its right, where
//   the character it opens would go on.
enum class Mark { None, Control, NoCharacter, LeadByte };

// Stands, between decoding and drawing, for a byte that is no character. A
// noncharacter of Unicode: no code page decodes to it.
constexpr QChar kNoCharacter(0xFFFF);

Mark MarkOf(QChar c) {
  if (c == kNoCharacter) return Mark::NoCharacter;
  if (c.category() == QChar::Other_Control) return Mark::Control;
  return Mark::None;
}

// A text cut into runs of characters the font draws and single marks.
struct Piece {
  QString text;  // empty for a mark
  Mark mark = Mark::None;
};

std::vector<Piece> Pieces(const QString& text) {
  std::vector<Piece> pieces;
  for (const QChar c : text) {
    const Mark mark = MarkOf(c);
    if (mark != Mark::None) {
      pieces.push_back({{}, mark});
    } else if (!pieces.empty() && pieces.back().mark == Mark::None) {
      pieces.back().text += c;
    } else {
      pieces.push_back({QString(c), Mark::None});
    }
  }
  return pieces;
}

// A mark takes the advance of a digit, as a character of the font would.
int MarkAdvance(const QFontMetrics& metrics) { return metrics.horizontalAdvance(QLatin1Char('0')); }

int Advance(const Piece& piece, const QFontMetrics& metrics) {
  return piece.mark == Mark::None ? metrics.horizontalAdvance(piece.text) : MarkAdvance(metrics);
}

// The box stands on the baseline, as high as three quarters of the ascent,
// with a pixel of space on either side.
void DrawMark(QPainter& painter, Mark mark, int x, int baseline, const QFontMetrics& metrics,
              const QColor& color) {
  const int width = MarkAdvance(metrics) - 3;
  const int height = metrics.ascent() * 3 / 4;
  if (width < 1 || height < 1) return;
  QColor pen = color;
  Qt::PenStyle style = Qt::SolidLine;
  if (mark != Mark::Control) pen.setAlphaF(0.6F * color.alphaF());
  if (mark == Mark::NoCharacter) style = Qt::DotLine;
  painter.setPen(QPen(pen, 1, style));
  painter.setBrush(Qt::NoBrush);
  const QRect box(x + 1, baseline - height, width, height);
  if (mark == Mark::LeadByte) {
    const QPoint corners[] = {box.topRight(), box.topLeft(), box.bottomLeft(), box.bottomRight()};
    painter.drawPolyline(corners, 4);
  } else {
    painter.drawRect(box);
  }
}

// The marks of the bytes that are no character, told apart: lead bytes
// from unassigned bytes.
void MarkLeadBytes(std::vector<Piece>& pieces, const std::string& ansiText, int charset) {
  const std::vector<bool> lead =
      platform::ReplacedBytesAreLead(ansiText, platform::CodePageOfCharset(charset));
  std::size_t next = 0;
  for (Piece& piece : pieces) {
    if (piece.mark != Mark::NoCharacter) continue;
    if (next >= lead.size()) return;  // the decoder went its own way: plain marks
    if (lead[next++]) piece.mark = Mark::LeadByte;
  }
}

}  // namespace

void TCanvas::FillRect(const TRect& rect) {
  target_.Painter().fillRect(detail::ToQRect(rect), detail::ToQColor(brushColor_));
}

void TCanvas::DrawText(const std::string& ansiText, const TRect& rect, unsigned format) {
  if (ansiText.empty() || rect.Width() <= 0 || rect.Height() <= 0) return;
  std::vector<Piece> pieces =
      Pieces(detail::CharsetToQString(ansiText, font_.Charset(), kNoCharacter));
  MarkLeadBytes(pieces, ansiText, font_.Charset());
  const QFont font = detail::ToQFont(font_);
  const QFontMetrics metrics(font);
  int x = rect.Left;
  if (format & DT_CENTER) {
    int width = 0;
    for (const Piece& piece : pieces) width += Advance(piece, metrics);
    x += (rect.Width() - width) / 2;
  }
  const int baseline = rect.Top + metrics.ascent();
  const QColor color = detail::ToQColor(font_.Color());
  QPainter& painter = target_.Painter();
  painter.save();
  painter.setClipRect(detail::ToQRect(rect), Qt::IntersectClip);
  painter.setFont(font);
  for (const Piece& piece : pieces) {
    if (piece.mark == Mark::None) {
      painter.setPen(color);
      // Drawn at a point, not into a rectangle: no mnemonic "&", no line
      // breaks, every character of the run on the one line.
      painter.drawText(QPoint(x, baseline), piece.text);
    } else {
      DrawMark(painter, piece.mark, x, baseline, metrics, color);
    }
    x += Advance(piece, metrics);
  }
  painter.restore();
}

}  // namespace widgets
