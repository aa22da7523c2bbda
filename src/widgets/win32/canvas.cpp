// The canvas on GDI: the text decoded through the font's code page and drawn
// in a font of the stored character set, with the canvas's own marks for the
// bytes that are no character the font should draw.
#include "widgets/win32/painttarget_p.h"

#include <vector>

#include "platform/ansi.h"
#include "widgets/canvas.h"
#include "widgets/shared/canvasmarks.h"

namespace widgets {

namespace {

using detail::CanvasMark;

// Gets the width in pixels of `text` in the font selected into `dc`. If the measurement fails, the
// size stays 0.
int TextAdvance(HDC dc, std::wstring_view text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return static_cast<int>(size.cx);
}

// A mark takes the advance of a digit, as a character of the font would.
int MarkAdvance(HDC dc) { return TextAdvance(dc, L"0"); }

// Text pieces are measured as the run they cover. Each mark takes one digit's width whatever bytes
// it stands for.
int Advance(HDC dc, std::wstring_view text, const detail::TextPiece& piece) {
  return piece.mark == CanvasMark::None ? TextAdvance(dc, text.substr(piece.start, piece.length))
                                        : MarkAdvance(dc);
}

// Takes a weighted average per channel, truncated by the integer division. For example, front 200
// and back 100 at 60 % give (12000 + 4000) / 100 = 160.
COLORREF Blend(COLORREF front, COLORREF back, int frontPercent) {
  auto mix = [frontPercent](int f, int b) {
    return (f * frontPercent + b * (100 - frontPercent)) / 100;
  };
  return RGB(mix(GetRValue(front), GetRValue(back)), mix(GetGValue(front), GetGValue(back)),
             mix(GetBValue(front), GetBValue(back)));
}

// The dotted box and the open one at 60 % of the colour.
void DrawMark(HDC dc, CanvasMark mark, int x, int baseline, int ascent, COLORREF color,
              COLORREF background) {
  const detail::MarkBox box = detail::MarkBoxAt(x, baseline, MarkAdvance(dc), ascent);
  // A box of less than one pixel in either direction is not drawn.
  if (box.width < 1 || box.height < 1) return;
  const bool dotted = mark == CanvasMark::NoCharacter;
  // NoCharacter is dotted, Control is solid in the full colour, and every other mark is solid and
  // dimmed.
  const bool dimmed = mark != CanvasMark::Control;
  HPEN pen =
      CreatePen(dotted ? PS_DOT : PS_SOLID, 1, dimmed ? Blend(color, background, 60) : color);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // The hollow stock brush makes Rectangle draw only the outline.
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  const int right = box.left + box.width;
  const int bottom = box.top + box.height;
  if (mark == CanvasMark::LeadByte) {
    const POINT corners[] = {
        {right, box.top}, {box.left, box.top}, {box.left, bottom}, {right + 1, bottom}};
    // A lead byte gets a box open on its right side. The last point is one pixel further because
    // Polyline does not draw the final pixel.
    Polyline(dc, corners, 4);
  } else {
    // Rectangle excludes its right and bottom edges, so the +1 makes the outline reach right and
    // bottom.
    Rectangle(dc, box.left, box.top, right + 1, bottom + 1);
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  // The old objects are selected back first, so the pen is no longer in the DC when it is deleted.
  DeleteObject(pen);
}

}  // namespace

void TCanvas::DrawFocusRect(const TRect& rect) {
  const RECT box{rect.Left, rect.Top, rect.Right, rect.Bottom};
  HDC dc = target_.Dc();
  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
  ::DrawFocusRect(dc, &box);
}

void TCanvas::FillRect(const TRect& rect) {
  const RECT box{rect.Left, rect.Top, rect.Right, rect.Bottom};
  HDC dc = target_.Dc();
  SetBkColor(dc, detail::ToColorRef(brushColor_));
  // ETO_OPAQUE with no text fills the box with the background colour, without creating a brush.
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
}

void TCanvas::DrawTextIn(const std::string& ansiText, const TRect& rect, TextAlign align) {
  // Empty text or an empty or inverted rectangle draws nothing.
  if (ansiText.empty() || rect.Width() <= 0 || rect.Height() <= 0) return;
  // Bytes that decode to no character come out as kNoCharacter, which the layout turns into marks.
  const std::wstring text = detail::Utf8ToWide(platform::DecodeToUtf8(
      ansiText, CodePage(),
      core::Utf8Text(detail::WideToUtf8(std::wstring(1, detail::kNoCharacter)))));
  HDC dc = target_.Dc();
  // The saved state undoes the clip, font, colours, background mode and alignment set below.
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
  SelectObject(dc, detail::FontHandle(font_));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // The layout measures each piece through Advance and puts the baseline one ascent into the
  // rectangle's line.
  const detail::LineLayout line = detail::LayOutLine(
      std::wstring_view(text), ansiText, CodePage(), rect, align, metrics.tmAscent,
      [&](const detail::TextPiece& piece) { return Advance(dc, text, piece); });
  const COLORREF color = detail::ToColorRef(font_.Color());
  SetTextColor(dc, color);
  SetBkMode(dc, TRANSPARENT);
  // With TA_BASELINE, the y passed to TextOutW is the baseline. TA_NOUPDATECP keeps the DC's
  // current position from moving.
  SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
  for (const auto& [piece, x] : line.pieces) {
    if (piece.mark == CanvasMark::None) {
      // Drawn at a point: no mnemonic "&", no line breaks.
      TextOutW(dc, x, line.baseline, text.data() + piece.start, static_cast<int>(piece.length));
    } else {
      DrawMark(dc, piece.mark, x, line.baseline, metrics.tmAscent, color,
               detail::ToColorRef(brushColor_));
    }
  }
  RestoreDC(dc, saved);
}

}  // namespace widgets
