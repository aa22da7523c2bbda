#pragma once
// The window's look as designed: what its font and grid start with, and what
// a missing setting reads as (settings/schema.h). The component layer's own
// defaults are these too, so that a component made without settings looks as
// the window does.

#include "platform/charsets.h"
#include "platform/color.h"

namespace platform {

// "ＭＳ Ｐゴシック" in code page 932.
inline constexpr const char* kDesignFontName =
    "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";
inline constexpr int kDesignFontCharset = CharsetNumber(FontCharset::kShiftJis);
inline constexpr TColor kDesignFontColor = clWindowText;
// Negative: the character height in pixels.
inline constexpr int kDesignFontHeight = -12;
inline constexpr TColor kDesignGridColor = clWindow;
inline constexpr TColor kDesignFixedColor = clBtnFace;

}  // namespace platform
