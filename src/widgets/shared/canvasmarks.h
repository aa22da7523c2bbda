#pragma once
// How the canvas cuts a decoded text for drawing, the same on every backend.
// Characters that the font cannot show as a character of their own are drawn
// as marks of the canvas's own, the same in every font, instead of whatever
// the font has (an empty advance for a tab or a line break, a box for other
// control characters, "�" for a lone lead byte):
// - a control character (C0, DEL, C1): an outlined box in the text colour;
// - an unassigned byte of the font's code page: the same box dotted and
//   dimmed;
// - a lead byte without its trail: a dimmed box open on its right, where
//   the character it opens would go on.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/ansi.h"
#include "platform/charsets.h"
#include "widgets/types.h"

namespace widgets::detail {

enum class CanvasMark { None, Control, NoCharacter, LeadByte };

// Stands, between decoding and drawing, for a byte that is no character. A
// noncharacter of Unicode: no code page decodes to it.
inline constexpr char16_t kNoCharacter = 0xFFFF;

constexpr CanvasMark MarkOf(char16_t c) {
  if (c == kNoCharacter) return CanvasMark::NoCharacter;
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return CanvasMark::Control;
  return CanvasMark::None;
}

// A run of characters the font draws (mark None), or one mark: the UTF-16
// units [start, start + length) of the text.
struct TextPiece {
  std::size_t start = 0;
  std::size_t length = 0;
  CanvasMark mark = CanvasMark::None;
};

// The text cut into runs and single marks, in order.
template <class Char>
std::vector<TextPiece> SplitAtMarks(std::basic_string_view<Char> text) {
  std::vector<TextPiece> pieces;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const CanvasMark mark = MarkOf(static_cast<char16_t>(text[i]));
    if (mark == CanvasMark::None && !pieces.empty() && pieces.back().mark == CanvasMark::None) {
      ++pieces.back().length;
    } else {
      pieces.push_back({i, 1, mark});
    }
  }
  return pieces;
}

// Tells the marks of the bytes of `ansiText` that are no character in code
// page `codePage` apart: lead bytes from unassigned bytes. Should the decoder
// have replaced other bytes than expected, the marks stay as they are.
inline void MarkLeadBytes(std::vector<TextPiece>& pieces, std::string_view ansiText, int codePage) {
  const std::vector<bool> lead = platform::ReplacedBytesAreLead(ansiText, codePage);
  std::size_t next = 0;
  for (TextPiece& piece : pieces) {
    if (piece.mark != CanvasMark::NoCharacter) continue;
    if (next >= lead.size()) return;
    if (lead[next++]) piece.mark = CanvasMark::LeadByte;
  }
}

// A mark's box: on the baseline, as high as three quarters of the ascent,
// with a pixel of space on either side within the advance of a digit (the
// advance a mark takes, as a character of the font would). Empty (width or
// height below 1) when the font is too small to show one.
struct MarkBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

constexpr MarkBox MarkBoxAt(int x, int baseline, int digitAdvance, int ascent) {
  const int height = ascent * 3 / 4;
  return MarkBox{x + 1, baseline - height, digitAdvance - 3, height};
}

// A line of text laid out in a rectangle: each piece with the left edge it
// is drawn at, all on one baseline.
struct PlacedPiece {
  TextPiece piece;
  int x = 0;
};
struct LineLayout {
  std::vector<PlacedPiece> pieces;
  int baseline = 0;
};

// How TCanvas::DrawTextIn lays out `text`, the UTF-16 decoding of
// `ansiText` through code page `codePage` (TCanvas::CodePage(); each byte
// that is no character there as kNoCharacter): cut into runs and marks, its
// line's top at the top of `rect`, starting at the left edge or centred
// (kCenter). `advance` measures a piece in the font: a run by its
// characters, a mark as a digit. `ascent` is the font's.
template <class Char, class Advance>
LineLayout LayOutLine(std::basic_string_view<Char> text, std::string_view ansiText, int codePage,
                      const TRect& rect, TextAlign align, int ascent, const Advance& advance) {
  std::vector<TextPiece> pieces = SplitAtMarks(text);
  MarkLeadBytes(pieces, ansiText, codePage);
  LineLayout line;
  line.baseline = rect.Top + ascent;
  int x = rect.Left;
  if (align == TextAlign::kCenter) {
    int width = 0;
    for (const TextPiece& piece : pieces) width += advance(piece);
    x += (rect.Width() - width) / 2;
  }
  for (const TextPiece& piece : pieces) {
    line.pieces.push_back({piece, x});
    x += advance(piece);
  }
  return line;
}

}  // namespace widgets::detail
