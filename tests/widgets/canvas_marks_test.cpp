// Bytes that the window font cannot show as a character of their own: every
// control byte of raw-code mode is drawn as one and the same box, tab and
// line breaks included; every byte that is no character in code page 932 of
// 8-bit mode as a dimmed mark of its own, never as the replacement character:
// a lone lead byte as one mark, an unassigned byte as another.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

#include "widgets/canvas.h"
#include "widgets/qt/painttarget_p.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {
namespace {

const QColor kPaper(255, 255, 255);
const TRect kCell{0, 0, 40, 20};

TFont CellFont() {
  TFont font;
  font.SetName("IPAPGothic");
  font.SetCharset(CharsetNumber(FontCharset::kShiftJis));
  font.SetColor(platform::clBlack);
  font.SetHeight(-12);
  return font;
}

// A cell's text as the chart holds it for a byte: blank, byte, blank.
std::string BlankByteBlank(int byte) { return std::string(" ") + char(byte) + " "; }

QImage DrawCell(const std::string& text) {
  QImage image(kCell.Width(), kCell.Height(), QImage::Format_RGB32);
  image.fill(kPaper);
  QPainter painter(&image);
  detail::PaintTarget target(painter);
  TCanvas canvas(target);
  canvas.SetFont(CellFont());
  canvas.DrawTextIn(text, kCell, TextAlign::kCenter);
  return image;
}

// The same cell drawn from Unicode text, as the font shows it.
QImage DrawUnicode(const QString& text) {
  QImage image(kCell.Width(), kCell.Height(), QImage::Format_RGB32);
  image.fill(kPaper);
  QPainter painter(&image);
  const QFont font = detail::ToQFont(CellFont());
  const QFontMetrics metrics(font);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPoint((kCell.Width() - metrics.horizontalAdvance(text)) / 2, metrics.ascent()),
                   text);
  return image;
}

struct InkSeen {
  QRect box;
  int darkest = 255;  // the lowest grey level of any inked pixel
};

InkSeen Ink(const QImage& image) {
  InkSeen ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel == kPaper) continue;
      ink.box |= QRect(x, y, 1, 1);
      ink.darkest = std::min(ink.darkest, qGray(pixel.rgb()));
    }
  }
  return ink;
}

std::vector<int> ControlBytes() {
  std::vector<int> bytes;
  for (int b = 0x00; b < 0x20; ++b) bytes.push_back(b);
  bytes.push_back(0x7F);
  return bytes;
}

// 0x80, 0xA0 and 0xFD-0xFF are unassigned in code page 932; 0x81-0x9F and
// 0xE0-0xFC open a double-byte character and are nothing alone.
std::vector<int> UnassignedBytes() { return {0x80, 0xA0, 0xFD, 0xFE, 0xFF}; }

std::vector<int> LeadBytes() {
  std::vector<int> bytes;
  for (int b = 0x81; b <= 0x9F; ++b) bytes.push_back(b);
  for (int b = 0xE0; b <= 0xFC; ++b) bytes.push_back(b);
  return bytes;
}

TEST(CanvasMarks, EveryControlByteShowsTheSameVisibleMark) {
  const QImage mark = DrawCell(BlankByteBlank(0x01));
  const InkSeen ink = Ink(mark);
  ASSERT_FALSE(ink.box.isEmpty()) << "the mark is invisible";
  EXPECT_LT(ink.darkest, 64) << "the mark is drawn in the text colour";
  for (const int byte : ControlBytes()) {
    EXPECT_EQ(DrawCell(BlankByteBlank(byte)), mark) << "control byte " << byte;
  }
}

TEST(CanvasMarks, TheControlMarkIsCentredInTheCell) {
  const QRect box = Ink(DrawCell(BlankByteBlank(0x0A))).box;
  EXPECT_NEAR(box.left() - kCell.Left, kCell.Right - 1 - box.right(), 2);
}

// Lead bytes and unassigned bytes each have a dimmed mark of their own: the
// one can be told from the other, and neither looks like a control byte or
// the replacement character.
TEST(CanvasMarks, LeadBytesAndUnassignedBytesShowDimmedMarksThatDiffer) {
  const QImage unassigned = DrawCell(BlankByteBlank(0x80));
  const QImage lead = DrawCell(BlankByteBlank(0x81));
  for (const QImage& mark : {unassigned, lead}) {
    const InkSeen ink = Ink(mark);
    ASSERT_FALSE(ink.box.isEmpty()) << "the mark is invisible";
    EXPECT_GT(ink.darkest, 64) << "the mark is dimmed";
    EXPECT_NE(mark, DrawUnicode(QString::fromUtf8(" \uFFFD ")));
    EXPECT_NE(mark, DrawCell(BlankByteBlank(0x01))) << "looks like a control byte";
  }
  EXPECT_NE(lead, unassigned);
  for (const int byte : UnassignedBytes())
    EXPECT_EQ(DrawCell(BlankByteBlank(byte)), unassigned) << "byte " << byte;
  for (const int byte : LeadBytes())
    EXPECT_EQ(DrawCell(BlankByteBlank(byte)), lead) << "byte " << byte;
}

// A lead byte followed by its trail is the character they make, no mark.
TEST(CanvasMarks, ALeadByteWithItsTrailIsTheCharacterTheyMake) {
  EXPECT_EQ(DrawCell("\x82\xA0"), DrawUnicode(QString::fromUtf8("あ")));
}

TEST(CanvasMarks, CharactersOfTheCodePageAreDrawnByTheFont) {
  // 0xB1 is the half-width katakana A; 0x41 the letter A.
  EXPECT_EQ(DrawCell(BlankByteBlank(0xB1)), DrawUnicode(QString::fromUtf8(" ｱ ")));
  EXPECT_EQ(DrawCell(BlankByteBlank(0x41)), DrawUnicode(" A "));
}

}  // namespace
}  // namespace widgets
