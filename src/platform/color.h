#pragma once
// Colours as the program stores and passes them: a signed 32-bit value that is
// either an explicit colour 0x00BBGGRR (red in the low byte) or, with the top
// bit set, 0x80000000 + n for the desktop's system colour number n.

#include <array>
#include <cstdint>

namespace platform {

using TColor = std::int32_t;

constexpr TColor SystemColor(int index) {
  return static_cast<TColor>(0x80000000u | static_cast<std::uint32_t>(index));
}
constexpr bool IsSystemColor(TColor c) { return c < 0; }
constexpr int SystemColorIndex(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr int RedOf(TColor c) { return c & 0xFF; }
constexpr int GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(TColor c) { return (c >> 16) & 0xFF; }

constexpr TColor clBlack = 0x00000000;
constexpr TColor clMaroon = 0x00000080;
constexpr TColor clGreen = 0x00008000;
constexpr TColor clOlive = 0x00008080;
constexpr TColor clNavy = 0x00800000;
constexpr TColor clPurple = 0x00800080;
constexpr TColor clTeal = 0x00808000;
constexpr TColor clGray = 0x00808080;
constexpr TColor clSilver = 0x00C0C0C0;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clLime = 0x0000FF00;
constexpr TColor clYellow = 0x0000FFFF;
constexpr TColor clBlue = 0x00FF0000;
constexpr TColor clFuchsia = 0x00FF00FF;
constexpr TColor clAqua = 0x00FFFF00;
constexpr TColor clWhite = 0x00FFFFFF;

// The 16 basic colours with their names ("Maroon"; stored as "clMaroon").
struct BasicColor {
  const char* name;
  TColor color;
};
inline constexpr std::array<BasicColor, 16> kBasicColors{{
    {"Black", clBlack},
    {"Maroon", clMaroon},
    {"Green", clGreen},
    {"Olive", clOlive},
    {"Navy", clNavy},
    {"Purple", clPurple},
    {"Teal", clTeal},
    {"Gray", clGray},
    {"Silver", clSilver},
    {"Red", clRed},
    {"Lime", clLime},
    {"Yellow", clYellow},
    {"Blue", clBlue},
    {"Fuchsia", clFuchsia},
    {"Aqua", clAqua},
    {"White", clWhite},
}};

// The desktop's system colour numbers, as Windows numbers them (25 is
// unused there). The program names 0–24 (the cl… colours below); 26–30 come
// only from a settings file's "$800000nn" values.
namespace syscolor {
enum Number : int {
  ScrollBar = 0,
  Background = 1,
  ActiveCaption = 2,
  InactiveCaption = 3,
  Menu = 4,
  Window = 5,
  WindowFrame = 6,
  MenuText = 7,
  WindowText = 8,
  CaptionText = 9,
  ActiveBorder = 10,
  InactiveBorder = 11,
  AppWorkSpace = 12,
  Highlight = 13,
  HighlightText = 14,
  BtnFace = 15,
  BtnShadow = 16,
  GrayText = 17,
  BtnText = 18,
  InactiveCaptionText = 19,
  BtnHighlight = 20,
  DkShadow3D = 21,
  Light3D = 22,
  InfoText = 23,
  InfoBk = 24,
  HotLight = 26,
  GradientActiveCaption = 27,
  GradientInactiveCaption = 28,
  MenuHighlight = 29,
  MenuBar = 30,
};
}  // namespace syscolor

constexpr TColor clScrollBar = SystemColor(syscolor::ScrollBar);
constexpr TColor clBackground = SystemColor(syscolor::Background);
constexpr TColor clActiveCaption = SystemColor(syscolor::ActiveCaption);
constexpr TColor clInactiveCaption = SystemColor(syscolor::InactiveCaption);
constexpr TColor clMenu = SystemColor(syscolor::Menu);
constexpr TColor clWindow = SystemColor(syscolor::Window);
constexpr TColor clWindowFrame = SystemColor(syscolor::WindowFrame);
constexpr TColor clMenuText = SystemColor(syscolor::MenuText);
constexpr TColor clWindowText = SystemColor(syscolor::WindowText);
constexpr TColor clCaptionText = SystemColor(syscolor::CaptionText);
constexpr TColor clActiveBorder = SystemColor(syscolor::ActiveBorder);
constexpr TColor clInactiveBorder = SystemColor(syscolor::InactiveBorder);
constexpr TColor clAppWorkSpace = SystemColor(syscolor::AppWorkSpace);
constexpr TColor clHighlight = SystemColor(syscolor::Highlight);
constexpr TColor clHighlightText = SystemColor(syscolor::HighlightText);
constexpr TColor clBtnFace = SystemColor(syscolor::BtnFace);
constexpr TColor clBtnShadow = SystemColor(syscolor::BtnShadow);
constexpr TColor clGrayText = SystemColor(syscolor::GrayText);
constexpr TColor clBtnText = SystemColor(syscolor::BtnText);
constexpr TColor clInactiveCaptionText = SystemColor(syscolor::InactiveCaptionText);
constexpr TColor clBtnHighlight = SystemColor(syscolor::BtnHighlight);
constexpr TColor cl3DDkShadow = SystemColor(syscolor::DkShadow3D);
constexpr TColor cl3DLight = SystemColor(syscolor::Light3D);
constexpr TColor clInfoText = SystemColor(syscolor::InfoText);
constexpr TColor clInfoBk = SystemColor(syscolor::InfoBk);
constexpr TColor clNone = 0x1FFFFFFF;

// The 16 custom-colour slots of the colour dialog, each an explicit colour
// 0x00BBGGRR or kUnsetCustomColor for a slot that holds none (the dialog
// shows it white).
constexpr std::uint32_t kUnsetCustomColor = 0xFFFFFFFF;
using CustomColorSlots = std::array<std::uint32_t, 16>;

}  // namespace platform
