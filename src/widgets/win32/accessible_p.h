#pragma once
// Internal to the Win32 backend: what the grid tells assistive technology
// (screen readers listen for WinEvents). The grid's cells are its children,
// numbered as accessiblenames.h numbers them; a WinEvent's child id is that
// index + 1 (0 is the grid itself).

#include "widgets/win32/windows_p.h"

#include <string>

#include "widgets/shared/accessiblenames.h"

namespace widgets::detail {

// The current cell moved from child `oldIndex` (-1: a cell no longer in the
// grid) to child `newIndex`; it takes the focus when the grid has it.
void AnnounceCurrentCell(HWND grid, int oldIndex, int newIndex);
// The grid (which has the focus) shows `index` as its focused cell.
void AnnounceFocusedCell(HWND grid, int index);
// The grid's row or column count changed.
void AnnounceGridReset(HWND grid);
// The name assistive technology gives the grid as a whole (UTF-8).
void SetAccessibleGridName(HWND grid, const std::string& utf8Name);
std::string AccessibleGridName(HWND grid);

}  // namespace widgets::detail

namespace widgets {
class TStringGrid;
}

namespace widgets::detail {

// The answer to WM_GETOBJECT for the grid's client object: the grid as a
// table whose children are its cells; 0 when it cannot be made.
LRESULT GridAccessibleObject(const TStringGrid& grid, HWND window, WPARAM flags);

}  // namespace widgets::detail
