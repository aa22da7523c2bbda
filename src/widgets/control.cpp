// A control's membership of its form, the same on every backend.
#include "widgets/control.h"

#include "widgets/form.h"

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

}  // namespace widgets
