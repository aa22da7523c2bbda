// The form's rules that do not depend on the toolkit: its controls and
// their arrangement, caption, client size and font, the order of a show, the
// close query and the creation handler. The window is the backend's
// (qt/form.cpp, win32/form.cpp).
#include "widgets/form.h"

#include <algorithm>

#include "widgets/application.h"
#include "widgets/statusbar.h"
#include "widgets/stringgrid.h"

namespace widgets {

TForm::TForm() : window_(detail::NewFormWindow(*this), detail::DeleteFormWindow) {}

// The controls go first: their widgets are children of the window.
TForm::~TForm() {
  while (!controls_.empty()) delete controls_.back();
}

void TForm::SetCaption(const std::string& ansiCaption) {
  caption_ = ansiCaption;
  ShowCaption();
}

// The controls are arranged for the new size at once.
void TForm::SetClientWidth(int width) {
  ResizeClient(width, ClientHeight());
  ArrangeControls();
}

void TForm::SetClientHeight(int height) {
  ResizeClient(ClientWidth(), height);
  ArrangeControls();
}

void TForm::SetFont(const TFont& font) {
  font_ = font;
  ShowFont();
}

// The show handler runs once, before the window is first visible; the
// window then takes its size and place, its controls are arranged, and it
// shows, active, with the keyboard focus on the client control.
void TForm::Show() {
  const bool first = !shown_;
  if (first) {
    shown_ = true;
    if (OnShow) Dispatch(OnShow);
  }
  PlaceForShow(first);
  ArrangeControls();
  ShowAndActivate();
  if (client_ != nullptr) FocusControl(*client_);
}

void TForm::ArrangeControls() {
  const int width = ClientWidth();
  const int height = ClientHeight();
  const int bottomHeight = bottom_ != nullptr ? bottom_->Height() : 0;
  if (bottom_ != nullptr) PlaceControl(*bottom_, TRect{0, height - bottomHeight, width, height});
  if (client_ != nullptr) PlaceControl(*client_, TRect{0, 0, width, height - bottomHeight});
}

void TForm::ForgetControl(const TControl& control) {
  std::erase(controls_, &control);
  if (static_cast<const TControl*>(client_) == &control) client_ = nullptr;
  if (static_cast<const TControl*>(bottom_) == &control) bottom_ = nullptr;
}

void TForm::SetClientControls(TStringGrid* client, TStatusBar* bottom) {
  client_ = client;
  bottom_ = bottom;
  ArrangeControls();
}

void TForm::Create() {
  if (OnCreate) Dispatch(OnCreate);
}

bool TForm::AskCloseQuery() {
  bool canClose = true;
  Dispatch([this, &canClose] {
    if (!OnCloseQuery) return;
    try {
      OnCloseQuery(canClose);
    } catch (...) {
      canClose = true;
      throw;
    }
  });
  return canClose;
}

bool TForm::AskCloseQueryForSessionEnd() {
  sessionEndAgreed_ = AskCloseQuery();
  return sessionEndAgreed_;
}

}  // namespace widgets
