#pragma once
// A font as the program stores and passes it: the face name as ANSI bytes,
// the Windows character set, colour, height (negative: character height in
// pixels; positive: cell height), pitch (0 default, 1 variable, 2 fixed) and
// style bits. Copying a TFont copies all attributes.

#include <string>

#include "platform/charsets.h"
#include "platform/color.h"
#include "platform/design.h"

namespace widgets {

constexpr int fsBold = 1;
constexpr int fsItalic = 2;
constexpr int fsUnderline = 4;
constexpr int fsStrikeOut = 8;

// A font's character set is a number; these name the common ones.
using platform::CharsetNumber;
using platform::FontCharset;

class TFont {
 public:
  const std::string& Name() const { return name_; }
  // An empty name leaves the face as it is; a longer one is cut to 31 bytes,
  // the longest face name the program stores.
  void SetName(const std::string& ansiName);
  int Charset() const { return charset_; }
  void SetCharset(int charset) { charset_ = charset; }
  platform::TColor Color() const { return color_; }
  void SetColor(platform::TColor color) { color_ = color; }
  int Height() const { return height_; }
  void SetHeight(int height) { height_ = height; }
  int Pitch() const { return pitch_; }
  void SetPitch(int pitch) { pitch_ = pitch; }
  int Style() const { return style_; }
  void SetStyle(int style) { style_ = style; }
  bool operator==(const TFont&) const = default;

 private:
  std::string name_;
  int charset_ = CharsetNumber(FontCharset::kDefault);
  platform::TColor color_ = platform::kDesignFontColor;
  int height_ = platform::kDesignFontHeight;
  int pitch_ = 0;
  int style_ = 0;
};

// The largest height a font is drawn with, character or cell height, in
// pixels at 96 dpi (scaled as every size is). A stored height beyond it is
// kept as it is but drawn at this one: a font of thousands of pixels would
// ask for a window of gigabytes, and measuring it would stall the program.
inline constexpr int kMaxDrawnFontHeight = 128;

// The height a font of height `height` is drawn with, the same on every
// backend: its sign (character or cell height) kept, its size at most
// kMaxDrawnFontHeight.
int DrawnFontHeight(int height);

// The height of a line of text in `font` (ascent + descent), in pixels. It is
// the same for every text: `ansiText`, the text a caller sizes for ("gW"), is
// not measured.
int TextHeight(const TFont& font, const std::string& ansiText);
// The sum of the advance widths of `ansiText` in `font`, in pixels.
int TextWidth(const TFont& font, const std::string& ansiText);

// True when `font`'s face draws the characters `a` and `b` alike: with one
// glyph, or (where the toolkit can tell) with glyphs of the same outline. A
// Japanese face may draw U+005C REVERSE SOLIDUS as the yen sign U+00A5. False
// when the face has either character not at all.
bool DrawsAlike(const TFont& font, char32_t a, char32_t b);

// The explicit colour (0x00BBGGRR) a colour stands for now: system colours
// resolve through the application palette, explicit ones stay as they are.
platform::TColor ColorToRGB(platform::TColor color);

}  // namespace widgets
