#pragma once
// The small value types the window is written in: virtual-key codes, shift
// states, shortcuts, rectangles and alignments, with the values and meanings
// the program's key handling and menu description use.

#include <cstdint>
#include <string>

namespace widgets {

using Word = std::uint16_t;

// Virtual-key codes (letters and digits are their upper-case ASCII codes).
constexpr Word VK_BACK = 0x08;
constexpr Word VK_TAB = 0x09;
constexpr Word VK_RETURN = 0x0D;
constexpr Word VK_ESCAPE = 0x1B;
constexpr Word VK_SPACE = 0x20;
constexpr Word VK_PRIOR = 0x21;  // Page Up
constexpr Word VK_NEXT = 0x22;   // Page Down
constexpr Word VK_END = 0x23;
constexpr Word VK_HOME = 0x24;
constexpr Word VK_LEFT = 0x25;
constexpr Word VK_UP = 0x26;
constexpr Word VK_RIGHT = 0x27;
constexpr Word VK_DOWN = 0x28;
constexpr Word VK_INSERT = 0x2D;
constexpr Word VK_DELETE = 0x2E;
constexpr Word VK_APPS = 0x5D;  // the menu key
constexpr Word VK_F1 = 0x70;
constexpr Word VK_F10 = 0x79;

// Modifier and button state of a key or mouse event.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;
constexpr TShiftState ssModifiers = ssShift | ssAlt | ssCtrl;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// A shortcut: the key code in the low byte, plus these bits for the modifiers
// (Ctrl+H is 0x4048 = 16456).
using TShortCut = Word;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

// The shortcut value of `key` pressed with the modifiers of `shift`.
TShortCut ShortCut(Word key, TShiftState shift);

// The text a menu shows for a shortcut: "Ctrl+H", "Shift+Ctrl+F10", "" for 0.
std::string ShortCutToText(TShortCut shortCut);

struct TPoint {
  int X = 0;
  int Y = 0;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// State of a cell passed to the grid's draw-cell event.
using TGridDrawState = unsigned;
constexpr TGridDrawState gdSelected = 1;
constexpr TGridDrawState gdFocused = 2;
constexpr TGridDrawState gdFixed = 4;

// Format flags of TCanvas::DrawText.
constexpr unsigned DT_LEFT = 0;
constexpr unsigned DT_CENTER = 1;

}  // namespace widgets
