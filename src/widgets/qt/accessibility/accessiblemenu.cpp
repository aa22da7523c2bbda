#include "widgets/qt/accessibility/accessiblemenu_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace widgets::detail {

QString SpokenCaption(const QString& caption) {
  return QString::fromStdString(SpokenCaption(caption.toStdString()));
}

MenuItemAccessible::MenuItemAccessible(QMenu* menu, QAction* action)
    : menu_(menu), action_(action) {}

bool MenuItemAccessible::isValid() const { return menu_ != nullptr && action_ != nullptr; }

QObject* MenuItemAccessible::object() const { return action_; }

QAccessibleInterface* MenuItemAccessible::parent() const {
  return menu_ != nullptr ? QAccessible::queryAccessibleInterface(menu_) : nullptr;
}

// A submenu's item has the submenu as its one child.
int MenuItemAccessible::childCount() const {
  return action_ != nullptr && action_->menu() != nullptr ? 1 : 0;
}

QAccessibleInterface* MenuItemAccessible::child(int index) const {
  if (index != 0 || childCount() == 0) return nullptr;
  return QAccessible::queryAccessibleInterface(action_->menu());
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child != nullptr && childCount() == 1 && child->object() == action_->menu() ? 0 : -1;
}

// The action's text is the caption, then a tab and the shortcut when the
// item has one.
QString MenuItemAccessible::Caption() const {
  return action_ != nullptr ? action_->text().section(u'\t', 0, 0) : QString();
}

QString MenuItemAccessible::ShortCutText() const {
  return action_ != nullptr ? action_->text().section(u'\t', 1) : QString();
}

QString MenuItemAccessible::text(QAccessible::Text type) const {
  switch (type) {
    case QAccessible::Name: return SpokenCaption(Caption());
    case QAccessible::Accelerator: return ShortCutText();
    default: return {};
  }
}

QRect MenuItemAccessible::rect() const {
  if (!isValid()) return {};
  return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
}

// An option item is a check box: the AT-SPI bridge of Qt 6.4 has no
// check-menu-item role, and a plain menu item with a checked state reads as a
// command.
QAccessible::Role MenuItemAccessible::role() const {
  if (action_ == nullptr) return QAccessible::MenuItem;
  if (action_->isSeparator()) return QAccessible::Separator;
  return IsOption() ? QAccessible::CheckBox : QAccessible::MenuItem;
}

bool MenuItemAccessible::IsOption() const {
  return action_ != nullptr && action_->property(kOptionItemProperty).toBool();
}

QAccessible::State MenuItemAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  if (!menu_->isVisible() || !action_->isVisible()) state.invisible = true;
  if (action_->isSeparator() || !action_->isEnabled()) state.disabled = true;
  if (!state.disabled) state.focusable = true;
  state.focused = menu_->activeAction() == action_;
  state.checkable = action_->isCheckable() || IsOption();
  state.checked = action_->isChecked();
  if (action_->menu() != nullptr) state.hasPopup = true;
  return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList MenuItemAccessible::actionNames() const {
  if (!isValid() || action_->isSeparator()) return {};
  return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
}

// The same path as a user's Enter in the open menu, so that a command runs
// once the menu has closed and a submenu opens as it does from the keyboard.
void MenuItemAccessible::doAction(const QString& actionName) {
  if (!isValid() || !action_->isEnabled() || !actionNames().contains(actionName)) return;
  menu_->setActiveAction(action_);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(menu_, &enter);
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString& actionName) const {
  const QString shortCut = ShortCutText();
  if (shortCut.isEmpty() || !actionNames().contains(actionName)) return {};
  return {shortCut};
}

}  // namespace widgets::detail
