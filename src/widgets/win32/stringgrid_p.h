#pragma once
// Internal to the Win32 backend: the window that draws a string grid with
// GDI and turns Windows' keys and mouse into the grid's key path and moves
// (the shared stringgrid.cpp).

#include "widgets/win32/control_p.h"

#include <string>

#include "widgets/canvas.h"
#include "widgets/stringgrid.h"

namespace widgets::detail {

class GridFrame : public ControlWidget {
 public:
  GridFrame(TStringGrid& grid, HWND parent);

  TStringGrid& Grid() const { return grid_; }
  bool HadFocus() const { return hadFocus_; }

  // What the grid tells assistive technology (accessible_p.h), by reading
  // indexes. A change of shape is announced once the program has finished
  // it (a rebuild changes both counts and moves the current cell); the
  // moves meanwhile are part of it.
  void AnnounceMove(int from, int to);
  void AnnounceReset();

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint();
  void PaintCell(TCanvas& canvas, int col, int row, bool focused);
  void PaintCellEdges(HDC dc, int col, int row, bool focused);
  void ShowErrorAfterPainting(const std::string& message);
  void RaiseMouseDown(TMouseButton button, WPARAM keys, LPARAM at);
  void Key(WPARAM key);

  TStringGrid& grid_;
  bool leftDragging_ = false;
  bool hadFocus_ = false;  // the focus rectangle shows from the first focus on
  bool drawErrorPending_ = false;
  bool resetPending_ = false;
  std::string drawError_;
};

}  // namespace widgets::detail
