/*
 * Sends the WinEvents that tell screen readers of the grid's current cell, focus, reset and name,
 * each naming a cell by child id, and keeps each grid window's accessible name in a process-wide
 * map keyed by its HWND.
 */
#include "widgets/win32/accessible_p.h"

#include <map>

namespace widgets::detail {

namespace {

// Child id 0 is the grid itself, so reading index 0 becomes id 1.
LONG ChildId(int index) { return static_cast<LONG>(index) + 1; }

std::map<HWND, std::string>& GridNames() {
  static std::map<HWND, std::string> names;
  return names;
}

}  // namespace

void AnnounceCurrentCell(HWND grid, int oldIndex, int newIndex) {
  // Index -1 is a cell no longer in the grid, so no selection is removed.
  if (oldIndex >= 0)
    NotifyWinEvent(EVENT_OBJECT_SELECTIONREMOVE, grid, OBJID_CLIENT, ChildId(oldIndex));
  NotifyWinEvent(EVENT_OBJECT_SELECTION, grid, OBJID_CLIENT, ChildId(newIndex));
  // The focus event goes out only while the grid has the keyboard focus.
  if (GetFocus() == grid) AnnounceFocusedCell(grid, newIndex);
}

void AnnounceFocusedCell(HWND grid, int index) {
  NotifyWinEvent(EVENT_OBJECT_FOCUS, grid, OBJID_CLIENT, ChildId(index));
}

// A screen reader reads the table anew, then the cell it is on.
void AnnounceGridReset(HWND grid, int current) {
  NotifyWinEvent(EVENT_OBJECT_REORDER, grid, OBJID_CLIENT, CHILDID_SELF);
  NotifyWinEvent(EVENT_OBJECT_SELECTION, grid, OBJID_CLIENT, ChildId(current));
  if (GetFocus() == grid) AnnounceFocusedCell(grid, current);
}

void SetAccessibleGridName(HWND grid, const std::string& utf8Name) {
  GridNames()[grid] = utf8Name;
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, grid, OBJID_CLIENT, CHILDID_SELF);
}

std::string AccessibleGridName(HWND grid) {
  const auto found = GridNames().find(grid);
  // find, not operator[], so asking about an unnamed grid adds no entry and returns an empty
  // string.
  return found != GridNames().end() ? found->second : std::string();
}

}  // namespace widgets::detail
