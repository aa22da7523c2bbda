/*
 * Ties a grid cell or status panel to its widget: window and parent follow that widget and turn
 * null once it is gone.
 */
#include "widgets/qt/accessibility/accessiblepart_p.h"

#include <QWindow>

namespace widgets::detail {

QWindow* WidgetPartAccessible::window() const {
  return widget_ != nullptr ? widget_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* WidgetPartAccessible::parent() const {
  return widget_ != nullptr ? QAccessible::queryAccessibleInterface(widget_) : nullptr;
}

}  // namespace widgets::detail
