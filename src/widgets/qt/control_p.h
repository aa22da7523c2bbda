#pragma once
// Internal to the component layer: the toolkit widget behind a control, and
// where the rest of the layer (dialog owners, the form's arrangement) and the
// tests reach the widgets of the components.

#include <QFrame>

#include "widgets/control.h"

namespace widgets {
class TForm;
}

namespace widgets::detail {

// The widget that draws a control: a frame (without one unless the control
// sets a style) that opens the control's popup menu on the right button's
// release, inside the widget, at the mouse. The toolkit's context-menu event
// comes with the press; it is taken and dropped. The control's hint shows as
// a tooltip; it is not the widget's tool tip property, which assistive
// technology would read as the control's description at every announcement.
class ControlWidget : public QFrame {
  Q_OBJECT
 public:
  ControlWidget(TControl& control, QWidget* parent);

  TControl& Control() const { return control_; }

  // The widget of `control`.
  static ControlWidget& Of(const TControl& control) { return *control.widget_; }

 protected:
  bool event(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TControl& control_;
};

// The toolkit widgets of a control and of a form.
QWidget& QtWidget(const TControl& control);
QWidget& QtWidget(const TForm& form);

// The widget of `owner`, as the parent of a dialog or a control; null for none.
QWidget* QtWidgetOrNull(const TForm* owner);

}  // namespace widgets::detail
