#include "widgets/win32/form_p.h"

#include <vector>

#include "widgets/application.h"
#include "widgets/screenplacement.h"
#include "widgets/statusbar.h"
#include "widgets/stringgrid.h"
#include "widgets/win32/control_p.h"
#include "widgets/win32/statusbar_p.h"

namespace widgets {

namespace detail {

namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
constexpr const wchar_t* kClassName = L"CharthosForm";

TForm* mainForm = nullptr;

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<ScreenRect>*>(areas)->push_back(
        {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom});
  }
  return TRUE;
}

std::vector<ScreenRect> WorkAreas() {
  std::vector<ScreenRect> areas;
  EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

// The window's outer frame; a minimised window's is the one it is restored
// to (Windows parks the minimised one far off every monitor).
WindowFrame FrameOf(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  const int titleHeight = static_cast<int>(client.y - frame.top);
  if (IsIconic(window)) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (GetWindowPlacement(window, &placement)) frame = placement.rcNormalPosition;
  }
  return {
      {frame.left, frame.top}, {frame.right - frame.left, frame.bottom - frame.top}, titleHeight};
}

// The outer frame of a client area of `size` at the origin.
RECT FrameAround(SIZE size) {
  RECT frame{0, 0, size.cx, size.cy};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  return frame;
}

}  // namespace

// Created hidden at once, so that its position and size can be read and set
// before it is shown, as the program's show handler does.
FormWindow::FormWindow(TForm& form) : form_(form) {
  RegisterOnce(kClassName, &FormWindow::Procedure, CS_DBLCLKS, COLOR_BTNFACE, ClassIcon::kProgram);
  CheckedWindow(CreateWindowExW(kExStyle, kClassName, L"", kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, Instance(), this),
                "Cannot create the window");
  RECT client{};
  GetClientRect(window_, &client);
  clientSize_ = SIZE{client.right, client.bottom};
  RECT frame{};
  GetWindowRect(window_, &frame);
  topLeft_ = POINT{frame.left, frame.top};
  if (mainForm == nullptr) SetDpi(WindowDpi(window_));
}

FormWindow::~FormWindow() {
  if (window_ != nullptr) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

void FormWindow::SetMainForm(TForm* form) { mainForm = form; }

void FormWindow::SetClientSize(SIZE size) {
  clientSize_ = size;
  if (!placed_) return;
  const RECT frame = FrameAround(size);
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::MoveTo(POINT topLeft) {
  if (!placed_) {
    topLeft_ = topLeft;
    return;
  }
  SetWindowPos(window_, nullptr, topLeft.x, topLeft.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT FormWindow::Frame() const {
  RECT frame{};
  if (placed_) {
    GetWindowRect(window_, &frame);
    return frame;
  }
  frame = FrameAround(clientSize_);
  OffsetRect(&frame, topLeft_.x - frame.left, topLeft_.y - frame.top);
  return frame;
}

// Placed, the frame as Windows has it; until then, as it will be.
WindowFrame FormWindow::PlacementFrame() const {
  if (placed_) return FrameOf(window_);
  const RECT frame = Frame();
  const RECT around = FrameAround(SIZE{0, 0});
  return {{frame.left, frame.top},
          {frame.right - frame.left, frame.bottom - frame.top},
          static_cast<int>(-around.top)};
}

POINT FormWindow::Position() const {
  const ScreenPoint kept = KeptOnScreen(PlacementFrame(), WorkAreas());
  return {kept.x, kept.y};
}

// The recorded size and position (kept on a monitor) go to Windows in one
// move.
void FormWindow::PlaceOnAMonitor() {
  if (placed_) return;
  const WindowFrame frame = PlacementFrame();
  const ScreenPoint kept = KeptOnScreen(frame, WorkAreas());
  placed_ = true;
  SetWindowPos(window_, nullptr, kept.x, kept.y, frame.size.width, frame.size.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return self->OnMessage(message, wParam, lParam);
}

void FormWindow::RunLater(std::function<void()> action) {
  later_.push_back(std::move(action));
  if (later_.size() == 1) PostMessageW(window_, kRunLater, 0, 0);
}

LRESULT FormWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      if (form_.sessionEndAgreed_ || form_.AskCloseQuery()) {
        ShowWindow(window_, SW_HIDE);
        if (&form_ == mainForm) PostQuitMessage(0);
      }
      return 0;
    case WM_QUERYENDSESSION:
      // The settings are written now, once; the session's end follows.
      return form_.AskCloseQueryForSessionEnd() ? TRUE : FALSE;
    case WM_ENDSESSION:
      if (wParam == FALSE) form_.sessionEndAgreed_ = false;  // the log-off was cancelled
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) {
        form_.sessionEndAgreed_ = false;
        if (form_.client_ != nullptr) SetFocus(ControlWidget::Of(*form_.client_).Handle());
        return 0;
      }
      break;
    case WM_SETFOCUS:
      if (form_.client_ != nullptr) SetFocus(ControlWidget::Of(*form_.client_).Handle());
      return 0;
    case WM_DPICHANGED: {
      // Moved onto a monitor of another DPI: the fonts are made for it, and
      // the window fits itself to them again where Windows suggests.
      SetDpi(HIWORD(wParam));
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      // A font the system cannot make is the program's error, shown here.
      Dispatch([this] {
        if (form_.bottom_ != nullptr) StatusBarWidget::Of(*form_.bottom_).ApplyFont();
      });
      if (form_.OnMeasurementsCorrected) Dispatch(form_.OnMeasurementsCorrected);
      form_.ArrangeControls();
      InvalidateRect(window_, nullptr, TRUE);
      return 0;
    }
    case kArrangeControls: form_.ArrangeControls(); return 0;
    case kRunLater: {
      std::vector<std::function<void()>> actions;
      actions.swap(later_);
      for (const auto& action : actions) Dispatch(action);
      return 0;
    }
    default: break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

HWND FormHandle(const TForm& form) { return FormWindow::Of(form).Handle(); }

FormWindow* NewFormWindow(TForm& form) { return new FormWindow(form); }
void DeleteFormWindow(FormWindow* window) { delete window; }

}  // namespace detail

void TForm::ShowCaption() {
  SetWindowTextW(window_->Handle(), detail::AnsiToWide(caption_).c_str());
}

int TForm::Left() const { return static_cast<int>(window_->Position().x); }
int TForm::Top() const { return static_cast<int>(window_->Position().y); }

void TForm::SetLeft(int left) { window_->MoveTo(POINT{left, window_->Frame().top}); }

void TForm::SetTop(int top) { window_->MoveTo(POINT{window_->Frame().left, top}); }

int TForm::ClientWidth() const { return static_cast<int>(window_->ClientSize().cx); }
int TForm::ClientHeight() const { return static_cast<int>(window_->ClientSize().cy); }

ScreenSize TForm::LargestClientSize() const {
  const RECT frame = window_->Frame();
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(MonitorFromPoint(POINT{frame.left, frame.top}, MONITOR_DEFAULTTONEAREST), &info);
  const RECT around = detail::FrameAround(SIZE{0, 0});
  return {static_cast<int>((info.rcWork.right - info.rcWork.left) - (around.right - around.left)),
          static_cast<int>((info.rcWork.bottom - info.rcWork.top) - (around.bottom - around.top))};
}

void TForm::ResizeClient(int width, int height) { window_->SetClientSize(SIZE{width, height}); }

// The controls read the form's font when they paint; the status bar is
// told of it (it keeps a font of its own until then).
void TForm::ShowFont() {
  if (bottom_ != nullptr) detail::StatusBarWidget::Of(*bottom_).ApplyFont();
  if (client_ != nullptr)
    InvalidateRect(detail::ControlWidget::Of(*client_).Handle(), nullptr, FALSE);
}

// Later shows leave the window where the user has put it.
void TForm::PlaceForShow(bool first) {
  if (first) window_->PlaceOnAMonitor();
}

void TForm::ShowAndActivate() {
  ShowWindow(window_->Handle(), SW_SHOW);
  SetForegroundWindow(window_->Handle());
}

void TForm::FocusControl(TControl& control) {
  SetFocus(detail::ControlWidget::Of(control).Handle());
}

void TForm::Close() { SendMessageW(window_->Handle(), WM_CLOSE, 0, 0); }

void TForm::RunLater(std::function<void()> action) { window_->RunLater(std::move(action)); }

void TForm::PlaceControl(TControl& control, const TRect& rect) {
  if (!window_->Placed()) return;  // placed when the form first shows
  MoveWindow(detail::ControlWidget::Of(control).Handle(), rect.Left, rect.Top, rect.Width(),
             rect.Height(), TRUE);
}

}  // namespace widgets
