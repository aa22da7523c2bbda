#include "widgets/qt/accessibility/accessiblemenu_p.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace widgets::detail {

namespace {

// The dynamic property that marks an on/off option's action.
constexpr char kOption[] = "charthosOption";

bool IsOption(const QAction& action) { return action.property(kOption).toBool(); }

}  // namespace

void MarkAsOption(QAction& action) { action.setProperty(kOption, true); }

void AnnounceFocusedMenuItem(QMenu& menu, QAction& action) {
  if (!QAccessible::isActive()) return;
  const int index = static_cast<int>(menu.actions().indexOf(&action));
  if (index < 0) return;
  QAccessibleEvent event(&menu, QAccessible::Focus);
  event.setChild(index);
  QAccessible::updateAccessibility(&event);
}

QString SpokenCaption(const QString& caption) {
  return QString::fromStdString(SpokenCaption(caption.toStdString()));
}

PopupMenuAccessible::PopupMenuAccessible(QMenu* menu)
    : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

QMenu* PopupMenuAccessible::Menu() const { return static_cast<QMenu*>(object()); }

QAccessibleInterface* PopupMenuAccessible::parent() const {
  QAction* opener = Menu()->menuAction();
  for (QObject* shownIn : opener->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(shownIn); menu != nullptr && menu != Menu())
      return QAccessible::queryAccessibleInterface(opener);
  }
  return QAccessibleWidget::parent();
}

int PopupMenuAccessible::childCount() const { return static_cast<int>(Menu()->actions().size()); }

QAccessibleInterface* PopupMenuAccessible::child(int index) const {
  QAction* action = Menu()->actions().value(index);
  return action != nullptr ? QAccessible::queryAccessibleInterface(action) : nullptr;
}

int PopupMenuAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  return static_cast<int>(Menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
}

QAccessibleInterface* PopupMenuAccessible::childAt(int x, int y) const {
  QAction* action = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
  return action != nullptr ? QAccessible::queryAccessibleInterface(action) : nullptr;
}

QString PopupMenuAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Name) return SpokenCaption(Menu()->title().section(u'\t', 0, 0));
  return QAccessibleWidget::text(type);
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

// The letter after the "&" that is no "&&".
QString MenuItemAccessible::Mnemonic() const {
  const QString caption = Caption();
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return caption[i + 1].toUpper();
    ++i;
  }
  return {};
}

QString MenuItemAccessible::text(QAccessible::Text type) const {
  switch (type) {
    case QAccessible::Name: return SpokenCaption(Caption());
    case QAccessible::Accelerator: return ShortCutText();
    // The bridge does not pass the has-popup state on; a screen reader
    // speaks the description after the name.
    case QAccessible::Description:
      return action_ != nullptr && action_->menu() != nullptr ? QStringLiteral("submenu")
                                                              : QString();
    default: return {};
  }
}

QRect MenuItemAccessible::rect() const {
  if (!isValid()) return {};
  return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role MenuItemAccessible::role() const {
  if (action_ == nullptr) return QAccessible::MenuItem;
  if (action_->isSeparator()) return QAccessible::Separator;
  // The bridge has no check menu item: a check box is what a screen reader
  // reads with its state, checked or not.
  return IsOption(*action_) ? QAccessible::CheckBox : QAccessible::MenuItem;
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
  state.checkable = action_->isCheckable() || IsOption(*action_);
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

// The bridge joins the list with ";": "H;;Ctrl+H", the mnemonic, no path
// (the menu is no menu bar's) and the shortcut.
QStringList MenuItemAccessible::keyBindingsForAction(const QString& actionName) const {
  const QString shortCut = ShortCutText();
  const QString mnemonic = Mnemonic();
  if ((shortCut.isEmpty() && mnemonic.isEmpty()) || !actionNames().contains(actionName)) return {};
  return {mnemonic, QString(), shortCut};
}

}  // namespace widgets::detail
