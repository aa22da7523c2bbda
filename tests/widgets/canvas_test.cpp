// The canvas a draw-cell handler paints with: rectangle fill and the text
// routine, which draws every byte (a zero byte included) through the code
// page of the font's character set, "&" as itself, centred on request,
// clipped to its rectangle.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <functional>

#include "support/pixels.h"
#include "widgets/canvas.h"
#include "widgets/qt/painttarget_p.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {
namespace {

const QColor kPaper(255, 255, 255);

TFont BlackFont() {
  TFont font;
  font.SetName("IPAPGothic");
  font.SetColor(platform::clBlack);
  font.SetHeight(-12);
  return font;
}

// A white 120 x 40 image with `draw` applied on a canvas over it.
QImage Draw(const std::function<void(TCanvas&)>& draw) {
  QImage image(120, 40, QImage::Format_RGB32);
  image.fill(kPaper);
  QPainter painter(&image);
  detail::PaintTarget target(painter);
  TCanvas canvas(target);
  canvas.SetFont(BlackFont());
  draw(canvas);
  return image;
}

QImage DrawTextIn(const std::string& text, const TRect& rect, TextAlign align) {
  return Draw([&](TCanvas& canvas) { canvas.DrawTextIn(text, rect, align); });
}

// Where anything was drawn on the paper.
QRect Ink(const QImage& image) { return testing_support::InkBounds(image, image.rect(), kPaper); }

const TRect kWide{0, 0, 120, 40};

TEST(Canvas, FillRectFillsExactlyTheRectangleWithTheBrush) {
  const QImage image = Draw([](TCanvas& canvas) {
    canvas.SetBrushColor(platform::clBlue);
    canvas.FillRect(TRect{10, 5, 20, 15});
  });
  EXPECT_EQ(Ink(image), QRect(QPoint(10, 5), QPoint(19, 14)));
  EXPECT_EQ(image.pixelColor(10, 5), QColor(0, 0, 255));
}

TEST(Canvas, AZeroByteDoesNotEndTheText) {
  const QRect before = Ink(DrawTextIn("A", kWide, TextAlign::kLeft));
  const QRect whole = Ink(DrawTextIn(std::string("A\0B", 3), kWide, TextAlign::kLeft));
  ASSERT_FALSE(before.isEmpty());
  EXPECT_GT(whole.right(), before.right() + 3) << "the B after the zero byte was drawn";
}

TEST(Canvas, AnAmpersandIsDrawnAsItself) {
  EXPECT_FALSE(Ink(DrawTextIn("&", kWide, TextAlign::kLeft)).isEmpty());
  EXPECT_GT(Ink(DrawTextIn("&A", kWide, TextAlign::kLeft)).width(),
            Ink(DrawTextIn("A", kWide, TextAlign::kLeft)).width());
}

// The ink of a centred text leaves the same space on both sides of the
// cell, up to the pixel the halving rounds away and the glyphs' own bearings.
TEST(Canvas, CentredTextHasEqualSpaceOnBothSides) {
  for (const char* text : {"NUL", "W", "SOH", "!"}) {
    const TRect cell{30, 0, 90, 40};
    const QRect ink = Ink(DrawTextIn(text, cell, TextAlign::kCenter));
    ASSERT_FALSE(ink.isEmpty()) << text;
    const int left = ink.left() - cell.Left;
    const int right = cell.Right - 1 - ink.right();
    EXPECT_NEAR(left, right, 2) << text << ": " << left << " left, " << right << " right";
  }
}

TEST(Canvas, TheLineTopIsTheRectanglesTop) {
  const QRect high = Ink(DrawTextIn("Wg", TRect{0, 0, 120, 40}, TextAlign::kLeft));
  const QRect low = Ink(DrawTextIn("Wg", TRect{0, 10, 120, 40}, TextAlign::kLeft));
  EXPECT_EQ(low, high.translated(0, 10));
  const QFontMetrics metrics(detail::ToQFont(BlackFont()));
  EXPECT_LE(high.bottom(), metrics.height()) << "the whole line lies below the top";
}

TEST(Canvas, TextIsClippedToItsRectangle) {
  const QImage image = DrawTextIn("WWWWWWWW", TRect{10, 10, 30, 20}, TextAlign::kLeft);
  const QRect ink = Ink(image);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(QRect(QPoint(10, 10), QPoint(29, 19)).contains(ink)) << "ink at " << ink.x();
}

TEST(Canvas, BytesAreReadInTheCodePageOfTheFontsCharacterSet) {
  // 0x82 0xA0 is one character (U+3042) in code page 932, two in code page
  // 1252 (U+201A, U+00A0).
  const std::string bytes = "\x82\xA0";
  auto drawIn = [&](int charset) {
    return Draw([&](TCanvas& canvas) {
      TFont font = BlackFont();
      font.SetCharset(charset);
      canvas.SetFont(font);
      canvas.DrawTextIn(bytes, kWide, TextAlign::kLeft);
    });
  };
  // The characters drawn by Qt itself, anywhere on the paper.
  auto drawUnicode = [&](const QString& text) {
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    painter.setFont(detail::ToQFont(BlackFont()));
    painter.setPen(Qt::black);
    painter.drawText(QPoint(20, 30), text);
    return image;
  };
  // The same glyphs, wherever each drawing put them.
  auto glyphs = [](const QImage& image) { return image.copy(Ink(image)); };
  EXPECT_EQ(glyphs(drawIn(CharsetNumber(FontCharset::kShiftJis))),
            glyphs(drawUnicode(QString::fromUtf8("\u3042"))));
  EXPECT_EQ(glyphs(drawIn(CharsetNumber(FontCharset::kAnsi))),
            glyphs(drawUnicode(QString::fromUtf8("\u201A\u00A0"))));
  EXPECT_NE(glyphs(drawIn(CharsetNumber(FontCharset::kShiftJis))),
            glyphs(drawIn(CharsetNumber(FontCharset::kAnsi))));
}

}  // namespace
}  // namespace widgets
