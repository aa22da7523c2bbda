#pragma once
// A top-level window as the program describes it: caption, fixed single
// border with system menu and minimise box only, position and client size,
// a window font that its controls use unless they have their own, a show
// handler that runs before the window is first visible, and a close query
// asked by every way of closing. The controls created on a form belong to
// it and are deleted with it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "widgets/font.h"
#include "widgets/screenplacement.h"
#include "widgets/types.h"

namespace widgets {

class TControl;
class TForm;
class TStringGrid;
class TStatusBar;

namespace detail {
class FormWindow;
// The backend makes and deletes a form's window.
FormWindow* NewFormWindow(TForm& form);
void DeleteFormWindow(FormWindow* window);
}  // namespace detail

class TForm {
 public:
  TForm();
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& ansiCaption);

  // Position of the window's outer frame, in screen pixels.
  int Left() const;
  int Top() const;
  void SetLeft(int left);
  void SetTop(int top);

  // The client area; the user cannot resize the window, so this is always
  // the size last set.
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientWidth(int width);
  void SetClientHeight(int height);

  // The largest client area whose window lies whole inside the work area of
  // the screen the window is on (before its first show: the one it will be
  // placed on), title bar and borders taken off.
  ScreenSize LargestClientSize() const;

  // The window font. Controls that have no font of their own follow every
  // change of it.
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);

  // Arranges the two controls: `bottom` along the bottom edge at its height,
  // `client` filling the rest.
  void SetClientControls(TStringGrid* client, TStatusBar* bottom);

  // Runs OnShow the first time (while the window is still hidden), then makes
  // the window visible and gives the keyboard focus to the client control.
  void Show();

  // The close operation: asks OnCloseQuery, then closes (which ends the
  // application when this is its main window).
  void Close();

  // Runs `action` through Dispatch once the event loop has dealt with what
  // waits now: asked before or during the first show, it runs once the
  // window has appeared, so that a box about the start opens over it.
  void RunLater(std::function<void()> action);

  // Runs OnCreate; the derived window calls it at the end of its constructor,
  // once its components exist and its handlers are bound.
  void Create();

  // Asks OnCloseQuery (through Dispatch) whether the window may close. A
  // handler that fails lets the close proceed: a settings file that cannot be
  // written must not keep the user from leaving.
  bool AskCloseQuery();

  // The close query put by the session manager at log-off. When it agrees,
  // the close that ends the session follows without asking again, so the
  // settings are written once; coming back to the window (a log-off that
  // was cancelled) makes the next close ask as usual.
  bool AskCloseQueryForSessionEnd();

  std::function<void()> OnCreate;
  std::function<void()> OnShow;
  std::function<void(bool& canClose)> OnCloseQuery;
  // The window was sized at start-up with measurements kept from an earlier
  // run (TApplication::KeepMeasurementsBetweenRuns) that the fonts, loaded
  // for the first paint, no longer give: the window should fit itself again.
  std::function<void()> OnMeasurementsCorrected;

 private:
  friend class TControl;
  friend class detail::FormWindow;

  // The status bar along the bottom, the grid filling the rest
  // (form.cpp); a backend places a control's widget (PlaceControl).
  void ArrangeControls();
  void PlaceControl(TControl& control, const TRect& rect);

  // What the backend does for the rules of form.cpp: show the caption, let
  // the controls see a new font, give the window a client size; before a
  // show, give the window its size and (the first time) keep it on a
  // monitor; make it visible and active; give a control the keyboard focus.
  void ShowCaption();
  void ShowFont();
  void ResizeClient(int width, int height);
  void PlaceForShow(bool first);
  void ShowAndActivate();
  void FocusControl(TControl& control);
  // A control of this form is being deleted.
  void ForgetControl(const TControl& control);

  std::unique_ptr<detail::FormWindow, void (*)(detail::FormWindow*)> window_;
  std::string caption_;
  TFont font_;
  bool shown_ = false;
  bool sessionEndAgreed_ = false;
  std::vector<TControl*> controls_;  // created on this form, deleted with it
  TStringGrid* client_ = nullptr;
  TStatusBar* bottom_ = nullptr;
};

}  // namespace widgets
