#pragma once
// The drawing surface handed to a draw-cell handler: the brush and font the
// grid chose for the cell, a rectangle fill and the text routine.

#include <string>

#include "platform/charsets.h"
#include "platform/color.h"
#include "widgets/font.h"
#include "widgets/types.h"

namespace widgets {

namespace detail {
class PaintTarget;  // the backend's drawing surface for one paint
}

class TCanvas {
 public:
  explicit TCanvas(detail::PaintTarget& target) : target_(target) {}

  // The brush and font the grid chose for the cell; a handler reads them to
  // draw in the grid's colours.
  platform::TColor BrushColor() const { return brushColor_; }
  void SetBrushColor(platform::TColor color) { brushColor_ = color; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font) { font_ = font; }

  // The code page DrawText decodes through: the one set, else (0, the
  // default) that of the font's character set.
  int CodePage() const {
    return codePage_ != 0 ? codePage_ : platform::CodePageOfCharset(font_.Charset());
  }
  void SetCodePage(int codePage) { codePage_ = codePage; }

  // Fills `rect` with the brush colour.
  void FillRect(const TRect& rect);

  // Draws all bytes of `ansiText` (a zero byte included) in the font and its
  // colour, clipped to `rect`: kCenter centres it horizontally, its line's
  // top at the top of `rect`. The text is decoded through CodePage(); "&"
  // is drawn as itself. Every control byte
  // shows as one outlined box, and every byte that is no character of its
  // own in the code page (a lone lead byte, an unassigned byte) as that box
  // dotted and dimmed: never as a blank or a replacement character.
  void DrawTextIn(const std::string& ansiText, const TRect& rect, TextAlign align);

  // The platform's dotted focus rectangle along the inside of `rect`, in the
  // highlight colours.
  void DrawFocusRect(const TRect& rect);

 private:
  detail::PaintTarget& target_;
  platform::TColor brushColor_ = platform::clWindow;
  TFont font_;
  int codePage_ = 0;
};

}  // namespace widgets
