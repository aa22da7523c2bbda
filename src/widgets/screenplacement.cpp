#include "widgets/screenplacement.h"

#include <algorithm>
#include <limits>

namespace widgets {

namespace {

// Stored positions may be anything an int holds, so every sum is made in
// 64 bits and only a result that is a position again goes back to int.
using Wide = long long;

struct WideRect {
  Wide left, top, right, bottom;
};

WideRect Widen(const ScreenRect& r) { return {r.left, r.top, r.right, r.bottom}; }

WideRect TitleBar(const WindowFrame& frame) {
  const Wide left = frame.topLeft.x;
  const Wide top = frame.topLeft.y;
  return {left, top, left + std::max(frame.size.width, 1), top + std::max(frame.titleHeight, 1)};
}

// How far apart two rectangles are, across plus down (0 when they touch or
// overlap).
Wide Gap(const WideRect& a, const WideRect& b) {
  const Wide dx = std::max({Wide{0}, b.left - a.right, a.left - b.right});
  const Wide dy = std::max({Wide{0}, b.top - a.bottom, a.top - b.bottom});
  return dx + dy;
}

// `start` moved as little as puts [start, start + length) inside
// [low, high); `low` when the span is longer than the room.
Wide ClampSpan(Wide start, Wide length, Wide low, Wide high) {
  if (length >= high - low) return low;
  return std::clamp(start, low, high - length);
}

int ToInt(Wide value) {
  return static_cast<int>(
      std::clamp<Wide>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

bool TitleBarReachable(const WindowFrame& frame, std::span<const ScreenRect> workAreas) {
  const WideRect title = TitleBar(frame);
  const Wide grip = std::min<Wide>(kTitleGrip, title.right - title.left);
  return std::any_of(workAreas.begin(), workAreas.end(), [&](const ScreenRect& area) {
    const WideRect a = Widen(area);
    const Wide across = std::min(title.right, a.right) - std::max(title.left, a.left);
    return title.top >= a.top && title.bottom <= a.bottom && across >= grip;
  });
}

ScreenPoint KeptOnScreen(const WindowFrame& frame, std::span<const ScreenRect> workAreas) {
  if (workAreas.empty() || TitleBarReachable(frame, workAreas)) return frame.topLeft;
  const WideRect title = TitleBar(frame);
  const ScreenRect* nearest = &workAreas.front();
  for (const ScreenRect& area : workAreas) {
    if (Gap(title, Widen(area)) < Gap(title, Widen(*nearest))) nearest = &area;
  }
  const WideRect a = Widen(*nearest);
  return {ToInt(ClampSpan(frame.topLeft.x, frame.size.width, a.left, a.right)),
          ToInt(ClampSpan(frame.topLeft.y, frame.size.height, a.top, a.bottom))};
}

ScreenPoint CentredOver(const ScreenRect& owner, ScreenSize dialog, const ScreenRect& workArea) {
  const WideRect o = Widen(owner);
  const WideRect a = Widen(workArea);
  const Wide left = o.left + (o.right - o.left - dialog.width) / 2;
  const Wide top = o.top + (o.bottom - o.top - dialog.height) / 2;
  return {ToInt(ClampSpan(left, dialog.width, a.left, a.right)),
          ToInt(ClampSpan(top, dialog.height, a.top, a.bottom))};
}

ScreenPoint PlacedWithoutOwner(ScreenSize dialog, const ScreenRect& workArea) {
  const WideRect a = Widen(workArea);
  const Wide freeWidth = std::max<Wide>(a.right - a.left - dialog.width, 0);
  const Wide freeHeight = std::max<Wide>(a.bottom - a.top - dialog.height, 0);
  return {ToInt(a.left + freeWidth / 2), ToInt(a.top + freeHeight / 3)};
}

ScreenPoint MenuClearOf(const ScreenRect& item, ScreenSize menu, const ScreenRect& workArea) {
  const WideRect i = Widen(item);
  const WideRect a = Widen(workArea);
  Wide top = i.bottom;
  if (top + menu.height > a.bottom && i.top - menu.height >= a.top) top = i.top - menu.height;
  return {ToInt(ClampSpan(i.left, menu.width, a.left, a.right)),
          ToInt(ClampSpan(top, menu.height, a.top, a.bottom))};
}

}  // namespace widgets
