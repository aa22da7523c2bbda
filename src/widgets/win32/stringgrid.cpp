// The grid's Win32 side: its window, the surface and exposed area of its
// painting, Windows' keys and mouse turned into the grid's calls, repaints
// and announcements. What is painted where and what a key or a click does
// are the shared stringgrid.cpp and stringgrid_paint.cpp.
#include "widgets/win32/stringgrid_p.h"

#include <algorithm>

#include "platform/ansi.h"
#include "widgets/application.h"
#include "widgets/win32/accessible_p.h"
#include "widgets/win32/painttarget_p.h"

namespace widgets {

namespace detail {

namespace {

constexpr const wchar_t* kClassName = L"CharthosGrid";

HWND CreateGridWindow(HWND parent) {
  RegisterOnce(kClassName, DefWindowProcW, CS_DBLCLKS, -1, ClassIcon::kNone);
  // A sunken edge two pixels wide on each side.
  return CreateWindowExW(WS_EX_CLIENTEDGE, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0,
                         0, 0, 0, parent, nullptr, Instance(), nullptr);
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
        grid_.LeftButtonDown(at.x, at.y);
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
                       wParam, lParam, ssDouble);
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
      if ((wParam & MK_LBUTTON) == 0) break;
      const POINT at = PointOf(lParam);
      Dispatch([this, at] { grid_.LeftButtonDragTo(at.x, at.y); });
      return 0;
    }
    case WM_LBUTTONUP:
      grid_.LeftButtonUp();
      ReleaseCapture();
      return 0;
    case WM_SETFOCUS:
      grid_.FocusEntered();
      AnnounceFocusedCell(Handle(), AccessibleReadingIndex(grid_, grid_.Col(), grid_.Row()));
      return 0;
    case WM_GETOBJECT:
      if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (const LRESULT result = GridAccessibleObject(grid_, Handle(), Tie(), wParam))
          return result;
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
    case kRunAfterPainting: {
      std::vector<std::function<void()>> actions;
      actions.swap(afterPainting_);
      for (const auto& action : actions) action();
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

void GridFrame::RaiseMouseDown(TMouseButton button, WPARAM keys, LPARAM at, TShiftState extra) {
  if (!grid_.OnMouseDown) return;
  const POINT point = PointOf(at);
  grid_.OnMouseDown(button, MouseShiftState(keys) | extra, point.x, point.y);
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

  PaintTarget target(dc);
  TCanvas canvas(target);
  grid_.PaintClient(canvas, [dc](const TRect& cell) {
    const RECT box{cell.Left, cell.Top, cell.Right, cell.Bottom};
    return RectVisible(dc, &box) != FALSE;
  });

  BitBlt(windowDc, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
         paint.rcPaint.bottom - paint.rcPaint.top, dc, paint.rcPaint.left, paint.rcPaint.top,
         SRCCOPY);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  EndPaint(Handle(), &paint);
}

void GridFrame::RunAfterPainting(std::function<void()> action) {
  afterPainting_.push_back(std::move(action));
  if (afterPainting_.size() == 1) PostMessageW(Handle(), kRunAfterPainting, 0, 0);
}

}  // namespace detail

TStringGrid::TStringGrid(TForm* owner)
    : TControl(owner, new detail::GridFrame(*this, detail::ParentWindow(owner))) {}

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

void TStringGrid::RunAfterPainting(std::function<void()> action) {
  Frame().RunAfterPainting(std::move(action));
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
