// The form's rules that do not depend on the toolkit: its controls and
// their arrangement, the close query and the creation handler. The window is the backend's
// (qt/form.cpp, win32/form.cpp).
#include "widgets/form.h"

#include <algorithm>

#include "widgets/application.h"
#include "widgets/statusbar.h"
#include "widgets/stringgrid.h"

namespace widgets {

TControl::TControl(TForm* owner, detail::ControlWidget* widget) : owner_(owner), widget_(widget) {
  if (owner_ != nullptr) owner_->controls_.push_back(this);
}

// Runs also when a derived constructor fails, so that the form never keeps a
// control that does not exist.
TControl::~TControl() {
  if (owner_ != nullptr) owner_->ForgetControl(*this);
  detail::DeleteControlWidget(widget_);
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
