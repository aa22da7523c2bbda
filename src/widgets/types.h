#pragma once
// The small value types the window is written in: virtual-key codes, shift
// states, shortcuts, rectangles and alignments, with the values and meanings
// the program's key handling and menu description use.

#include <cstdint>
#include <string>

namespace widgets {

using Word = std::uint16_t;

// Virtual-key codes (letters and digits are their upper-case ASCII codes).
// Scoped, so that no platform header's macros of the same meaning can clash
// with them; a key event carries the code as a Word (KeyCode).
enum class VirtualKey : Word {
  kBack = 0x08,
  kTab = 0x09,
  kReturn = 0x0D,
  kEscape = 0x1B,
  kSpace = 0x20,
  kPageUp = 0x21,
  kPageDown = 0x22,
  kEnd = 0x23,
  kHome = 0x24,
  kLeft = 0x25,
  kUp = 0x26,
  kRight = 0x27,
  kDown = 0x28,
  kInsert = 0x2D,
  kDelete = 0x2E,
  kApps = 0x5D,  // the menu key
  kF1 = 0x70,
  kF10 = 0x79,
};
constexpr Word KeyCode(VirtualKey key) { return static_cast<Word>(key); }
constexpr bool operator==(Word code, VirtualKey key) { return code == KeyCode(key); }

// Modifier and button state of a key or mouse event.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
constexpr TShiftState ssLeft = 8;
constexpr TShiftState ssRight = 16;
constexpr TShiftState ssMiddle = 32;
// The press is the second of a double-click.
constexpr TShiftState ssDouble = 64;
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

// How TCanvas::DrawTextIn places a line in its rectangle (the values are the
// format numbers the program's cell drawing passes).
enum class TextAlign : unsigned { kLeft = 0, kCenter = 1 };

}  // namespace widgets
