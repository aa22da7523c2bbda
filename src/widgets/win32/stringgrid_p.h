#pragma once
// Internal to the Win32 backend: the window that draws a string grid with
// GDI and turns Windows' keys and mouse into the grid's key path and moves
// (the shared stringgrid.cpp).

#include "widgets/win32/control_p.h"

#include <functional>
#include <vector>

#include "widgets/canvas.h"
#include "widgets/stringgrid.h"

namespace widgets::detail {

class GridFrame : public ControlWidget {
 public:
  GridFrame(TStringGrid& grid, HWND parent);

  TStringGrid& Grid() const { return grid_; }

  // What the grid tells assistive technology (accessible_p.h), by reading
  // indexes. A change of shape is announced once the program has finished
  // it (a rebuild changes both counts and moves the current cell); the
  // moves meanwhile are part of it.
  void AnnounceMove(int from, int to);
  void AnnounceReset();
  // Runs `action` once the paint in progress is over (a posted message).
  void RunAfterPainting(std::function<void()> action);

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint();
  void RaiseMouseDown(TMouseButton button, WPARAM keys, LPARAM at, TShiftState extra = 0);
  void Key(WPARAM key);

  TStringGrid& grid_;
  bool resetPending_ = false;
  std::vector<std::function<void()>> afterPainting_;
};

}  // namespace widgets::detail
