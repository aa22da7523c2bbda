#pragma once
// Internal to the Win32 backend: the top-level window behind a form.

#include "widgets/win32/windows_p.h"

#include <functional>
#include <vector>

#include "widgets/form.h"
#include "widgets/screenplacement.h"

namespace widgets::detail {

// A fixed-size window: caption, system menu and minimise box, no sizing
// border and no maximise box. Every way of closing it (the close box, Alt+F4,
// the system menu, Close) asks the form's close query; the end of the
// Windows session asks it once (WM_QUERYENDSESSION).
class FormWindow {
 public:
  explicit FormWindow(TForm& form);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  static FormWindow& Of(const TForm& form) { return *form.window_; }
  HWND Handle() const { return window_; }
  TForm& Form() const { return form_; }

  SIZE ClientSize() const { return clientSize_; }
  // Sizes the outer frame so that the client area is `size`.
  void SetClientSize(SIZE size);
  // Moves the outer frame's top-left corner to `topLeft`.
  void MoveTo(POINT topLeft);
  // The outer frame on the screen.
  RECT Frame() const;

  // Until the window is first shown, its size and position are only
  // recorded, and Windows is given them in one move as it appears (and the
  // controls their places, PlaceOnAMonitor): the program sizes and places the
  // window several times while it starts, and every move of a window costs
  // Windows a round of frame measuring and messages.
  bool Placed() const { return placed_; }

  // The form whose window closing ends the message loop.
  static void SetMainForm(TForm* form);

  // The outer frame's position, or where it would be brought back to when
  // its title bar is on no monitor's work area.
  POINT Position() const;

  // Gives Windows the recorded size and position at once, moved where the
  // title bar can be reached when it is on no monitor's work area (a
  // position stored on a monitor that is gone). Once: later calls do nothing.
  void PlaceOnAMonitor();

  // Posts itself a message that runs `action` (TForm::RunLater).
  void RunLater(std::function<void()> action);

 private:
  // The frame the placement rules judge (WindowFrame of screenplacement.h).
  WindowFrame PlacementFrame() const;
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  TForm& form_;
  HWND window_ = nullptr;
  SIZE clientSize_{0, 0};
  POINT topLeft_{0, 0};  // while not placed
  bool placed_ = false;
  std::vector<std::function<void()>> later_;  // posted, not run yet
};

}  // namespace widgets::detail
