// Measuring text and resolving colours with GDI.
#include "widgets/win32/windows_p.h"

#include "platform/ansi.h"
#include "platform/charsets.h"
#include "widgets/font.h"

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

// GDI tells the glyphs, not their outlines: alike means one glyph.
bool DrawsAlike(const TFont& font, char32_t a, char32_t b) {
  if (a > 0xFFFF || b > 0xFFFF) return false;
  const wchar_t chars[2] = {static_cast<wchar_t>(a), static_cast<wchar_t>(b)};
  WORD glyphs[2] = {};
  const MeasuringDc dc(font);
  if (GetGlyphIndicesW(dc.get(), chars, 2, glyphs, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
    return false;
  return glyphs[0] != 0xFFFF && glyphs[1] != 0xFFFF && glyphs[0] == glyphs[1];
}

platform::TColor ColorToRGB(platform::TColor color) {
  if (!platform::IsSystemColor(color)) return color;
  return static_cast<platform::TColor>(detail::ToColorRef(color));
}

}  // namespace widgets
