/*
 * Converts a colour value to its settings text and back. Both directions search the same two
 * tables in the same order: first the basic colours of platform::kBasicColors, whose names get a
 * "cl" prefix here, then the local table of the other named colours. A value with no name is
 * written in hex, and StringToColor reads that hex back through ParseInteger, so each text that
 * ColorToString produces reads back as the same value.
 */
#include "settings/colortext.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform/ansi.h"
#include "settings/integertext.h"

namespace settings {

namespace {

// One row of the table below: a colour value and the exact text written for it.
struct NamedColor {
  platform::TColor value;
  std::string_view name;
};

// The named colours besides the 16 basic ones (platform::kBasicColors).
constexpr std::array<NamedColor, 26> kNamedColors{{
    {platform::clScrollBar, "clScrollBar"},
    {platform::clBackground, "clBackground"},
    {platform::clActiveCaption, "clActiveCaption"},
    {platform::clInactiveCaption, "clInactiveCaption"},
    {platform::clMenu, "clMenu"},
    {platform::clWindow, "clWindow"},
    {platform::clWindowFrame, "clWindowFrame"},
    {platform::clMenuText, "clMenuText"},
    {platform::clWindowText, "clWindowText"},
    {platform::clCaptionText, "clCaptionText"},
    {platform::clActiveBorder, "clActiveBorder"},
    {platform::clInactiveBorder, "clInactiveBorder"},
    {platform::clAppWorkSpace, "clAppWorkSpace"},
    {platform::clHighlight, "clHighlight"},
    {platform::clHighlightText, "clHighlightText"},
    {platform::clBtnFace, "clBtnFace"},
    {platform::clBtnShadow, "clBtnShadow"},
    {platform::clGrayText, "clGrayText"},
    {platform::clBtnText, "clBtnText"},
    {platform::clInactiveCaptionText, "clInactiveCaptionText"},
    {platform::clBtnHighlight, "clBtnHighlight"},
    {platform::cl3DDkShadow, "cl3DDkShadow"},
    {platform::cl3DLight, "cl3DLight"},
    {platform::clInfoText, "clInfoText"},
    {platform::clInfoBk, "clInfoBk"},
    {platform::clNone, "clNone"},
}};

}  // namespace

std::string ColorToString(platform::TColor color) {
  for (const platform::BasicColor& basic : platform::kBasicColors) {
    // The basic colours are searched first, so a value that also appears in kNamedColors is
    // written with its basic name.
    if (basic.color == color) return std::string("cl") + basic.name;
  }
  for (const NamedColor& named : kNamedColors) {
    if (named.value == color) return std::string(named.name);
  }
  char text[10];
  // Ten bytes hold exactly the "$", the eight digits and the terminating NUL.
  std::snprintf(text, sizeof text, "$%08X", static_cast<std::uint32_t>(color));
  return text;
}

platform::TColor StringToColor(const std::string& text) {
  for (const platform::BasicColor& basic : platform::kBasicColors) {
    if (platform::SameTextIgnoringCase(std::string("cl") + basic.name, text)) return basic.color;
  }
  for (const NamedColor& named : kNamedColors) {
    if (platform::SameTextIgnoringCase(named.name, text)) return named.value;
  }
  // This calls ParseInteger and not ParseIntegerValue, so "0x80" fails here; the empty text also
  // fails and throws.
  if (const auto value = ParseInteger(text)) return *value;
  throw NotAnIntegerError(text);
}

}  // namespace settings
