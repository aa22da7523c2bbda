// The form's rules that do not depend on the toolkit: its controls, the
// close query and the creation handler. The window is the backend's
// (qt/form.cpp, win32/form.cpp).
#include "widgets/form.h"

#include <algorithm>

#include "widgets/application.h"
#include "widgets/statusbar.h"
#include "widgets/stringgrid.h"

namespace widgets {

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
