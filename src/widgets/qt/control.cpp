#include "widgets/control.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

#include "widgets/form.h"
#include "widgets/menu.h"
#include "widgets/qt/control_p.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {

void TControl::SetName(const std::string& name) {
  widget_->setObjectName(QString::fromStdString(name));
}

void TControl::SetHint(const std::string& ansiHint) { hint_ = ansiHint; }

namespace detail {

void DeleteControlWidget(ControlWidget* widget) { delete widget; }

ControlWidget::ControlWidget(TControl& control, QWidget* parent)
    : QFrame(parent), control_(control) {}

bool ControlWidget::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    if (control_.hint_.empty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), AnsiToQString(control_.hint_), this);
    }
    return true;
  }
  return QFrame::event(event);
}

void ControlWidget::mouseReleaseEvent(QMouseEvent* event) {
  TPopupMenu* menu = control_.popupMenu_;
  if (event->button() == Qt::RightButton && menu != nullptr &&
      rect().contains(event->position().toPoint())) {
    const QPoint at = event->globalPosition().toPoint();
    menu->Popup(at.x(), at.y());
    return;
  }
  QFrame::mouseReleaseEvent(event);
}

// The toolkit asks for a context menu with the right button's press (and
// for the menu key before the key press): the popup opens on the release
// instead, and from the grid's key path for the menu key.
void ControlWidget::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

QWidget& QtWidget(const TControl& control) { return ControlWidget::Of(control); }

QWidget* QtWidgetOrNull(const TForm* owner) {
  return owner != nullptr ? &QtWidget(*owner) : nullptr;
}

}  // namespace detail

}  // namespace widgets
