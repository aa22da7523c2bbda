// The canvas on GDI: the text decoded through the font's code page and drawn
// in a font of the stored character set, with the canvas's own marks for the
// bytes that are no character the font should draw.
#include "widgets/win32/painttarget_p.h"

#include <vector>

#include "platform/ansi.h"
#include "platform/charsets.h"
#include "widgets/canvas.h"

namespace widgets {

namespace {

// - a control byte (C0, DEL, C1): an outlined box in the text colour;
// - an unassigned byte of the font's code page: the same box dotted and
//   dimmed;
// - a lead byte without its trail: a dimmed box open on its right, where
//   the character it opens would go on.
enum class Mark { None, Control, NoCharacter, LeadByte };

// Stands, between decoding and drawing, for a byte that is no character. A
// noncharacter of Unicode: no code page decodes to it.
constexpr wchar_t kNoCharacter = 0xFFFF;

Mark MarkOf(wchar_t c) {
  if (c == kNoCharacter) return Mark::NoCharacter;
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return Mark::Control;
  return Mark::None;
}

struct Piece {
  std::wstring text;  // empty for a mark
  Mark mark = Mark::None;
};

std::vector<Piece> Pieces(const std::wstring& text) {
  std::vector<Piece> pieces;
  for (const wchar_t c : text) {
    const Mark mark = MarkOf(c);
    if (mark != Mark::None) {
      pieces.push_back({{}, mark});
    } else if (!pieces.empty() && pieces.back().mark == Mark::None) {
      pieces.back().text += c;
    } else {
      pieces.push_back({std::wstring(1, c), Mark::None});
    }
  }
  return pieces;
}

int TextAdvance(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return static_cast<int>(size.cx);
}

// A mark takes the advance of a digit, as a character of the font would.
int MarkAdvance(HDC dc) { return TextAdvance(dc, L"0"); }

int Advance(HDC dc, const Piece& piece) {
  return piece.mark == Mark::None ? TextAdvance(dc, piece.text) : MarkAdvance(dc);
}

COLORREF Blend(COLORREF front, COLORREF back, int frontPercent) {
  auto mix = [frontPercent](int f, int b) {
    return (f * frontPercent + b * (100 - frontPercent)) / 100;
  };
  return RGB(mix(GetRValue(front), GetRValue(back)), mix(GetGValue(front), GetGValue(back)),
             mix(GetBValue(front), GetBValue(back)));
}

// The box stands on the baseline, as high as three quarters of the ascent,
// with a pixel of space on either side; the dotted one at 60 % of the colour.
void DrawMark(HDC dc, Mark mark, int x, int baseline, int ascent, COLORREF color,
              COLORREF background) {
  const int width = MarkAdvance(dc) - 3;
  const int height = ascent * 3 / 4;
  if (width < 1 || height < 1) return;
  const bool dotted = mark == Mark::NoCharacter;
  const bool dimmed = mark != Mark::Control;
  HPEN pen =
      CreatePen(dotted ? PS_DOT : PS_SOLID, 1, dimmed ? Blend(color, background, 60) : color);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  const int left = x + 1;
  const int top = baseline - height;
  const int right = left + width;
  if (mark == Mark::LeadByte) {
    const POINT corners[] = {{right, top}, {left, top}, {left, baseline}, {right + 1, baseline}};
    Polyline(dc, corners, 4);
  } else {
    Rectangle(dc, left, top, right + 1, baseline + 1);
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

}  // namespace

void TCanvas::FillRect(const TRect& rect) {
  const RECT box{rect.Left, rect.Top, rect.Right, rect.Bottom};
  HDC dc = target_.Dc();
  SetBkColor(dc, detail::ToColorRef(brushColor_));
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
}

void TCanvas::DrawText(const std::string& ansiText, const TRect& rect, unsigned format) {
  if (ansiText.empty() || rect.Width() <= 0 || rect.Height() <= 0) return;
  const std::wstring text = detail::Utf8ToWide(platform::DecodeToUtf8(
      ansiText, platform::CodePageOfCharset(font_.Charset()), core::Utf8Text("\xEF\xBF\xBF")));
  std::vector<Piece> pieces = Pieces(text);
  // The marks of the bytes that are no character, told apart: lead bytes
  // from unassigned bytes.
  const std::vector<bool> lead =
      platform::ReplacedBytesAreLead(ansiText, platform::CodePageOfCharset(font_.Charset()));
  std::size_t next = 0;
  for (Piece& piece : pieces) {
    if (piece.mark != Mark::NoCharacter) continue;
    if (next >= lead.size()) break;  // the decoder went its own way: plain marks
    if (lead[next++]) piece.mark = Mark::LeadByte;
  }
  HDC dc = target_.Dc();
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
  SelectObject(dc, detail::FontHandle(font_));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  int x = rect.Left;
  if (format & DT_CENTER) {
    int width = 0;
    for (const Piece& piece : pieces) width += Advance(dc, piece);
    x += (rect.Width() - width) / 2;
  }
  const int baseline = rect.Top + metrics.tmAscent;
  const COLORREF color = detail::ToColorRef(font_.Color());
  SetTextColor(dc, color);
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
  for (const Piece& piece : pieces) {
    if (piece.mark == Mark::None) {
      // Drawn at a point: no mnemonic "&", no line breaks.
      TextOutW(dc, x, baseline, piece.text.data(), static_cast<int>(piece.text.size()));
    } else {
      DrawMark(dc, piece.mark, x, baseline, metrics.tmAscent, color,
               detail::ToColorRef(brushColor_));
    }
    x += Advance(dc, piece);
  }
  RestoreDC(dc, saved);
}

}  // namespace widgets
