// Measuring text and resolving colours with GDI.
#include "widgets/win32/windows_p.h"

#include <algorithm>
#include <vector>

#include "platform/ansi.h"
#include "platform/charsets.h"
#include "widgets/font.h"
#include "widgets/shared/glyphlook.h"

namespace widgets {

namespace {

// A screen-compatible context with the font selected, for measuring.
class MeasuringDc {
 public:
  explicit MeasuringDc(const TFont& font) : dc_(CreateCompatibleDC(nullptr)) {
    SelectObject(dc_, detail::FontHandle(font));
  }
  ~MeasuringDc() { DeleteDC(dc_); }
  MeasuringDc(const MeasuringDc&) = delete;
  MeasuringDc& operator=(const MeasuringDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace

int TextHeight(const TFont& font, const std::string& /*ansiText*/) {
  const MeasuringDc dc(font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.get(), &metrics);
  return static_cast<int>(metrics.tmHeight);
}

// Measured as TCanvas::DrawTextIn draws it: through the font's code page.
int TextWidth(const TFont& font, const std::string& ansiText) {
  const std::wstring text = detail::Utf8ToWide(
      platform::DecodeToUtf8(ansiText, platform::CodePageOfCharset(font.Charset())));
  const MeasuringDc dc(font);
  SIZE size{};
  GetTextExtentPoint32W(dc.get(), text.data(), static_cast<int>(text.size()), &size);
  return static_cast<int>(size.cx);
}

namespace {

// The height glyphs are compared at: large enough that a stroke's rounding
// does not decide, whatever size the window font has.
constexpr int kComparedHeight = -48;

// The glyph of `c` as drawn (GGO_GRAY8_BITMAP: 65 levels, rows on DWORD
// boundaries); empty when GDI draws none.
detail::GlyphImage GlyphImageOf(HDC dc, wchar_t c) {
  const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  GLYPHMETRICS metrics{};
  const DWORD size = GetGlyphOutlineW(dc, c, GGO_GRAY8_BITMAP, &metrics, 0, nullptr, &identity);
  if (size == GDI_ERROR || size == 0) return {};
  std::vector<BYTE> bits(size);
  if (GetGlyphOutlineW(dc, c, GGO_GRAY8_BITMAP, &metrics, size, bits.data(), &identity) ==
      GDI_ERROR)
    return {};
  const int width = static_cast<int>(metrics.gmBlackBoxX);
  const int height = static_cast<int>(metrics.gmBlackBoxY);
  const int pitch = (width + 3) & ~3;
  detail::GlyphImage image{width, height, {}};
  image.coverage.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * pitch + x;
      const int level = at < bits.size() ? bits[at] : 0;
      image.coverage.push_back(static_cast<std::uint8_t>(std::min(255, level * 255 / 64)));
    }
  }
  return image;
}

}  // namespace

// One glyph, or two glyphs whose drawings look alike.
bool DrawsAlike(const TFont& font, char32_t a, char32_t b) {
  if (a > 0xFFFF || b > 0xFFFF) return false;
  const wchar_t chars[2] = {static_cast<wchar_t>(a), static_cast<wchar_t>(b)};
  WORD glyphs[2] = {};
  TFont large = font;
  large.SetHeight(kComparedHeight);
  const MeasuringDc dc(large);
  if (GetGlyphIndicesW(dc.get(), chars, 2, glyphs, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
    return false;
  if (glyphs[0] == 0xFFFF || glyphs[1] == 0xFFFF) return false;
  if (glyphs[0] == glyphs[1]) return true;
  return detail::LookAlike(GlyphImageOf(dc.get(), chars[0]), GlyphImageOf(dc.get(), chars[1]));
}

platform::TColor ColorToRGB(platform::TColor color) {
  if (!platform::IsSystemColor(color)) return color;
  return static_cast<platform::TColor>(detail::ToColorRef(color));
}

}  // namespace widgets
