// The grid's Win32 side: its window, painting with GDI, keys and mouse,
// repaints and announcements. The model, geometry, moves and key path are the
// shared stringgrid.cpp.
#include "widgets/win32/stringgrid_p.h"

#include <algorithm>

#include "platform/ansi.h"
#include "platform/error.h"
#include "widgets/application.h"
#include "widgets/form.h"
#include "widgets/win32/accessible_p.h"
#include "widgets/win32/painttarget_p.h"

namespace widgets {

namespace detail {

namespace {

constexpr const wchar_t* kClassName = L"CharthosGrid";
// Posted to show a draw-cell error once the paint is over.
constexpr UINT kShowDrawError = WM_APP + 1;
// kSelectCellMessage (accessible_p.h) is WM_APP + 2.
// Posted to announce a change of shape once the program has finished it.
constexpr UINT kAnnounceReset = WM_APP + 3;

HWND CreateGridWindow(HWND parent) {
  RegisterOnce(kClassName, DefWindowProcW, CS_DBLCLKS, -1, ClassIcon::kNone);
  // A sunken edge two pixels wide on each side.
  return CreateWindowExW(WS_EX_CLIENTEDGE, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0,
                         0, 0, 0, parent, nullptr, Instance(), nullptr);
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  SetBkColor(dc, color);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

POINT PointOf(LPARAM lParam) {
  return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

}  // namespace

GridFrame::GridFrame(TStringGrid& grid, HWND parent)
    : ControlWidget(grid, CreateGridWindow(parent)), grid_(grid) {}

LRESULT GridFrame::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers every pixel
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      Key(wParam);
      // The menu key's release would ask for a context menu, which the key
      // path has opened already.
      return 0;
    case WM_KEYUP:
      if (wParam == VK_APPS) return 0;
      break;
    case WM_SYSKEYDOWN:
      // Alt combinations take the key path too, and then Windows' own way
      // (Alt+F4 closes, Alt+Space opens the system menu; Shift+F10 asks for
      // the context menu).
      Key(wParam);
      break;
    case WM_LBUTTONDOWN: {
      SetFocus(Handle());
      SetCapture(Handle());
      const POINT at = PointOf(lParam);
      Dispatch([this, at, wParam, lParam] {
        int col = -1;
        int row = -1;
        grid_.MouseToCell(at.x, at.y, col, row);
        // A press on a data cell selects it even when it is the current
        // cell; a press on a header selects nothing and starts no drag.
        if (col >= grid_.FixedCols() && row >= grid_.FixedRows()) {
          leftDragging_ = true;
          grid_.SelectAndMove(col, row);
        }
        RaiseMouseDown(TMouseButton::mbLeft, wParam, lParam);
      });
      return 0;
    }
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      // The second press of a double-click moves nothing, but it is a press.
      Dispatch([this, message, wParam, lParam] {
        RaiseMouseDown(message == WM_LBUTTONDBLCLK   ? TMouseButton::mbLeft
                       : message == WM_RBUTTONDBLCLK ? TMouseButton::mbRight
                                                     : TMouseButton::mbMiddle,
                       wParam, lParam);
      });
      return 0;
    case WM_RBUTTONDOWN:
      SetFocus(Handle());
      Dispatch([this, wParam, lParam] { RaiseMouseDown(TMouseButton::mbRight, wParam, lParam); });
      return 0;
    case WM_MBUTTONDOWN:
      Dispatch([this, wParam, lParam] { RaiseMouseDown(TMouseButton::mbMiddle, wParam, lParam); });
      return 0;
    case WM_MOUSEMOVE: {
      if (!leftDragging_ || (wParam & MK_LBUTTON) == 0) break;
      const POINT at = PointOf(lParam);
      int col = -1;
      int row = -1;
      grid_.MouseToCell(at.x, at.y, col, row);
      if (col < grid_.FixedCols() || row < grid_.FixedRows() ||
          (col == grid_.Col() && row == grid_.Row())) {
        break;
      }
      Dispatch([this, col, row] { grid_.SelectAndMove(col, row); });
      return 0;
    }
    case WM_LBUTTONUP:
      leftDragging_ = false;
      ReleaseCapture();
      return 0;
    case WM_SETFOCUS:
      hadFocus_ = true;
      grid_.RepaintCell(grid_.Col(), grid_.Row());
      AnnounceFocusedCell(Handle(), AccessibleReadingIndex(grid_, grid_.Col(), grid_.Row()));
      return 0;
    case WM_KILLFOCUS: grid_.RepaintCell(grid_.Col(), grid_.Row()); return 0;
    case WM_GETOBJECT:
      if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (const LRESULT result = GridAccessibleObject(grid_, Handle(), wParam)) return result;
      }
      break;
    case kSelectCellMessage:  // a screen reader selected a cell (accSelect)
      Dispatch([this, lParam] {
        grid_.SelectAndMove(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      });
      return 0;
    case kAnnounceReset:
      resetPending_ = false;
      AnnounceGridReset(Handle(), AccessibleReadingIndex(grid_, grid_.Col(), grid_.Row()));
      return 0;
    case kShowDrawError: {
      const std::string error = drawError_;
      Dispatch([&error] { throw platform::Error(error); });
      drawErrorPending_ = false;
      return 0;
    }
    default: break;
  }
  return ControlWidget::OnMessage(message, wParam, lParam);
}

void GridFrame::AnnounceMove(int from, int to) {
  if (!resetPending_) AnnounceCurrentCell(Handle(), from, to);
}

void GridFrame::AnnounceReset() {
  if (resetPending_) return;
  resetPending_ = true;
  PostMessageW(Handle(), kAnnounceReset, 0, 0);
}

void GridFrame::Key(WPARAM key) {
  if (key > 0xFFFF) return;
  const auto code = static_cast<Word>(key);
  const TShiftState shift = KeyShiftState();
  Dispatch([this, code, shift] { grid_.HandleKey(code, shift); });
}

void GridFrame::RaiseMouseDown(TMouseButton button, WPARAM keys, LPARAM at) {
  if (!grid_.OnMouseDown) return;
  const POINT point = PointOf(at);
  grid_.OnMouseDown(button, MouseShiftState(keys), point.x, point.y);
}

// Into a bitmap first, so that a move, which repaints two cells, never
// flickers.
void GridFrame::Paint() {
  PAINTSTRUCT paint{};
  HDC windowDc = BeginPaint(Handle(), &paint);
  RECT client{};
  GetClientRect(Handle(), &client);
  HDC dc = CreateCompatibleDC(windowDc);
  HBITMAP bitmap =
      CreateCompatibleBitmap(windowDc, std::max(1L, client.right), std::max(1L, client.bottom));
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  IntersectClipRect(dc, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right,
                    paint.rcPaint.bottom);

  // The area beyond the last column and row shows the grid's colour.
  FillSolid(dc, client, ToColorRef(grid_.Color()));
  const bool focused = GetFocus() == Handle();
  PaintTarget target(dc);
  TCanvas canvas(target);
  grid_.canvas_ = &canvas;
  for (int row = 0; row < grid_.RowCount(); ++row) {
    if (!grid_.IsShownRow(row)) continue;
    for (int col = 0; col < grid_.ColCount(); ++col) {
      if (!grid_.IsShownCol(col)) continue;
      const TRect cell = grid_.CellWithLines(col, row);
      const RECT box{cell.Left, cell.Top, cell.Right, cell.Bottom};
      if (!RectVisible(dc, &box)) continue;
      PaintCell(canvas, col, row, focused);
      PaintCellEdges(dc, col, row, focused);
    }
  }
  grid_.canvas_ = nullptr;

  BitBlt(windowDc, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
         paint.rcPaint.bottom - paint.rcPaint.top, dc, paint.rcPaint.left, paint.rcPaint.top,
         SRCCOPY);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  EndPaint(Handle(), &paint);
}

// The cell's content as every backend paints it; the edges (PaintCellEdges)
// go on top.
void GridFrame::PaintCell(TCanvas& canvas, int col, int row, bool focused) {
  if (auto error = grid_.PaintCellContent(canvas, col, row, focused))
    ShowErrorAfterPainting(*error);
}

// A message box must not open inside WM_PAINT (the grid would be painted
// again while this paint is unfinished): the first error of a painting is
// shown once it is over, and no further one is piled onto it meanwhile.
void GridFrame::ShowErrorAfterPainting(const std::string& message) {
  if (drawErrorPending_) return;
  drawErrorPending_ = true;
  drawError_ = message;
  PostMessageW(Handle(), kShowDrawError, 0, 0);
}

// A header's raised edge, the focus rectangle around the current cell, and
// the grid lines that follow each cell, to its right and below.
void GridFrame::PaintCellEdges(HDC dc, int col, int row, bool focused) {
  const TRect cell = grid_.CellRect(col, row);
  const bool fixed = col < grid_.FixedCols() || row < grid_.FixedRows();
  const bool current = col == grid_.Col() && row == grid_.Row();
  RECT box{cell.Left, cell.Top, cell.Right, cell.Bottom};
  if (fixed && cell.Width() > 0 && cell.Height() > 0) {
    FillSolid(dc, RECT{box.left, box.top, box.right, box.top + 1}, GetSysColor(COLOR_BTNHIGHLIGHT));
    FillSolid(dc, RECT{box.left, box.top, box.left + 1, box.bottom},
              GetSysColor(COLOR_BTNHIGHLIGHT));
    FillSolid(dc, RECT{box.left, box.bottom - 1, box.right, box.bottom},
              GetSysColor(COLOR_BTNSHADOW));
    FillSolid(dc, RECT{box.right - 1, box.top, box.right, box.bottom},
              GetSysColor(COLOR_BTNSHADOW));
  }
  if (current && hadFocus_ && focused && cell.Width() > 0 && cell.Height() > 0) {
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    DrawFocusRect(dc, &box);
  }
  const COLORREF color = ToColorRef(grid_.GridLineColorAfter(col, row));
  const int width = grid_.GridLineWidth();
  FillSolid(dc, RECT{cell.Right, cell.Top, cell.Right + width, cell.Bottom + width}, color);
  FillSolid(dc, RECT{cell.Left, cell.Bottom, cell.Right, cell.Bottom + width}, color);
}

}  // namespace detail

TStringGrid::TStringGrid(TForm* owner)
    : TControl(owner, new detail::GridFrame(*this, detail::ParentWindow(owner))) {
  cells_.resize(static_cast<std::size_t>(colCount_),
                std::vector<std::string>(static_cast<std::size_t>(rowCount_)));
}

TStringGrid::~TStringGrid() = default;

detail::GridFrame& TStringGrid::Frame() const {
  return static_cast<detail::GridFrame&>(detail::ControlWidget::Of(*this));
}

// A grid not on the screen yet is painted whole when it appears; asking
// Windows to repaint its cells one by one while the program fills them
// before the first show would only cost a round trip each.
void TStringGrid::RepaintRect(const TRect& clientRect) {
  if (!IsWindowVisible(Frame().Handle())) return;
  const RECT rect{clientRect.Left, clientRect.Top, clientRect.Right, clientRect.Bottom};
  InvalidateRect(Frame().Handle(), &rect, FALSE);
}

void TStringGrid::RepaintAll() {
  if (!IsWindowVisible(Frame().Handle())) return;
  InvalidateRect(Frame().Handle(), nullptr, FALSE);
}

void TStringGrid::AnnounceReset() { Frame().AnnounceReset(); }

void TStringGrid::AnnounceMove(int fromIndex, int toIndex) {
  Frame().AnnounceMove(fromIndex, toIndex);
}

TPoint TStringGrid::ClientExtent() const {
  RECT client{};
  GetClientRect(Frame().Handle(), &client);
  return TPoint{client.right, client.bottom};
}

void TStringGrid::SetAccessibleName(const std::string& ansiName) {
  detail::SetAccessibleGridName(Frame().Handle(), platform::AnsiToUtf8(ansiName).Units());
}

int TStringGrid::FrameWidth() const { return GetSystemMetrics(SM_CXEDGE); }

TPoint TStringGrid::ClientToScreen(TPoint point) const {
  POINT at{point.X, point.Y};
  ::ClientToScreen(Frame().Handle(), &at);
  return TPoint{at.x, at.y};
}

}  // namespace widgets
