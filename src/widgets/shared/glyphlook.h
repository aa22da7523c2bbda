#pragma once
// Whether two glyphs look alike, judged by their drawings, not by identity:
// a Japanese face may draw U+005C with a glyph of its own shaped as the yen
// sign, which neither shares the glyph nor the outline of U+00A5. The
// backends render the glyphs; the judgement is made here, once.

#include <cstdint>
#include <vector>

namespace widgets::detail {

// A glyph's drawing: `width` × `height` coverage values (0 none, 255 full),
// row by row.
struct GlyphImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

// True when both glyphs have ink and their inked shapes, each cropped to its
// ink and brought to one size, coincide: nearly every inked spot of each has
// ink of the other within a stroke's wobble. Their proportions must agree
// too, so that a sign is not taken for a stretched other sign.
bool LookAlike(const GlyphImage& a, const GlyphImage& b);

}  // namespace widgets::detail
