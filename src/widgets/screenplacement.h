#pragma once
// Where a top-level window or a dialog may stand on the screens, without the
// toolkit: both backends ask these rules with the work areas of their
// screens (the screen less its panels and task bars), so that a window is
// never put, or remembered, where the user cannot take hold of it.

#include <span>

namespace widgets {

// A rectangle in screen pixels; right and bottom lie just outside it.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct ScreenPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// A window's outer frame (title bar and borders included) at `topLeft`, and
// how tall its title bar is.
struct WindowFrame {
  ScreenPoint topLeft;
  ScreenSize size;
  int titleHeight = 0;
};

// How much of a title bar's width must lie on one screen for the user to
// drag it: all of a narrower one.
inline constexpr int kTitleGrip = 48;

// Whether the user can take hold of the window's title bar: one work area
// holds the title bar's whole height across at least kTitleGrip pixels of its
// width. A title bar above or below every screen, or sticking out beyond
// every edge by all but a few pixels, cannot be reached.
bool TitleBarReachable(const WindowFrame& frame, std::span<const ScreenRect> workAreas);

// Where the frame's top-left corner belongs: where it is when its title bar
// can be reached; otherwise moved onto the work area nearest to its title
// bar, as little as will put the whole frame inside (its top-left corner,
// when the frame is larger than the area). With no work area known, where
// it is.
ScreenPoint KeptOnScreen(const WindowFrame& frame, std::span<const ScreenRect> workAreas);

// The top-left corner of a dialog's outer frame of `dialog` size, centred
// over its owner's outer frame `owner` and then moved, as little as
// needed, into `workArea` (the area of the owner's screen).
ScreenPoint CentredOver(const ScreenRect& owner, ScreenSize dialog, const ScreenRect& workArea);

// The top-left corner of the outer frame of a dialog without an owner:
// centred across `workArea` (the primary screen's) with a third of the free
// height above it; at the area's left or top edge when the dialog is wider
// or taller than the area, so that its title bar stays in reach.
ScreenPoint PlacedWithoutOwner(ScreenSize dialog, const ScreenRect& workArea);

// The top-left corner of a popup menu of `menu` size opened from the keyboard
// for `item` (the current cell, in screen pixels): at the item's bottom-left
// corner, so that the menu covers not the item it describes; above the item
// when there is no room below it in `workArea` (the area of the item's
// screen); moved left (and, when neither fits, up) as little as will put
// it inside the work area.
ScreenPoint MenuClearOf(const ScreenRect& item, ScreenSize menu, const ScreenRect& workArea);

}  // namespace widgets
