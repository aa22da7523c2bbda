#pragma once
// Internal to the Win32 backend: what the grid tells assistive technology
// (screen readers listen for WinEvents). The grid is a table of one column
// whose children are its data cells in reading order (accessiblenames.h): a
// child id is a cell's reading index + 1 (0 is the grid itself).

#include "widgets/win32/windows_p.h"

// After windows.h (windows_p.h): they need it.
#include <ole2.h>
#include <oleacc.h>

#include <memory>
#include <string>

#include "widgets/shared/accessiblenames.h"

namespace widgets::detail {

// What ties a control to the accessible objects a screen reader holds: a
// screen reader keeps COM objects as long as it likes, and may call one
// after its control has gone. The control disconnects the tie when it goes;
// its objects answer CO_E_OBJNOTCONNECTED from then on, touching nothing.
class AccessibleTie {
 public:
  bool Connected() const { return connected_; }
  void Disconnect() { connected_ = false; }

 private:
  bool connected_ = true;
};

// The current cell moved from reading index `oldIndex` (-1: a cell no
// longer in the grid) to `newIndex`; it takes the focus when the grid has it.
void AnnounceCurrentCell(HWND grid, int oldIndex, int newIndex);
// The grid (which has the focus) shows reading index `index` as its focused
// cell.
void AnnounceFocusedCell(HWND grid, int index);
// The grid's shape (its counts, its reading order) changed and is complete
// again: its children are new; the current cell, at reading index
// `current`, is selected, and focused when the grid has the focus.
void AnnounceGridReset(HWND grid, int current);
// The name assistive technology gives the grid as a whole (UTF-8).
void SetAccessibleGridName(HWND grid, const std::string& utf8Name);
std::string AccessibleGridName(HWND grid);

}  // namespace widgets::detail

namespace widgets {
class TStringGrid;
}

namespace widgets::detail {

// The grid as a table whose children are its data cells, for as long as
// `tie` is connected; nullptr when MSAA is not there. One reference, the
// caller's.
IAccessible* NewGridAccessible(const TStringGrid& grid, HWND window,
                               std::shared_ptr<const AccessibleTie> tie);
// The answer to WM_GETOBJECT for the grid's client object (that object); 0
// when it cannot be made.
LRESULT GridAccessibleObject(const TStringGrid& grid, HWND window,
                             std::shared_ptr<const AccessibleTie> tie, WPARAM flags);

}  // namespace widgets::detail

namespace widgets::detail {

// What a screen reader reads of an object whose children are simple
// elements: the status bar's panels, a popup menu's items. Child indices
// run from 0; texts are UTF-8.
class AccessibleList {
 public:
  virtual ~AccessibleList() = default;
  virtual long Role() const = 0;
  virtual std::string Name() const = 0;
  virtual int Count() const = 0;
  virtual std::string ChildName(int index) const = 0;
  virtual long ChildRole(int index) const = 0;
  virtual long ChildState(int index) const = 0;
  // The key that runs the child ("Ctrl+H"), empty when none.
  virtual std::string ChildShortcut(int index) const = 0;
  // The child's rectangle on the screen.
  virtual RECT ChildRect(int index) const = 0;
};

// `window`'s client object read from `list`, which it owns, for as long as
// `tie` is connected; nullptr when MSAA is not there. One reference, the
// caller's.
IAccessible* NewListAccessible(std::unique_ptr<AccessibleList> list, HWND window,
                               std::shared_ptr<const AccessibleTie> tie);
// The answer to WM_GETOBJECT for `window`'s client object (that object); 0
// when it cannot be made.
LRESULT ListAccessibleObject(std::unique_ptr<AccessibleList> list, HWND window,
                             std::shared_ptr<const AccessibleTie> tie, WPARAM flags);

}  // namespace widgets::detail
