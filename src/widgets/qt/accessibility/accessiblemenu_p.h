#pragma once
// Internal to the component layer: a menu item as assistive technology sees
// it. The toolkit's own item interface reads the action's text whole, so a
// screen reader would hear the shortcut column ("H) 41 tab Ctrl+H") and lose
// an ampersand that the menu shows as a mnemonic marker ("S) &" would become
// "S) "). This one names the item by its caption as the user reads it and
// gives the mnemonic and the shortcut as the item's key binding, in the form
// "<mnemonic>;<path>;<shortcut>" that screen readers read while walking the
// items. An item that opens a submenu has a popup and says so in its
// description; an on/off option is a check box, checked or not, whether or
// not the menu shows its check mark.

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include "widgets/qt/accessibility/accessible_p.h"

class QAction;
class QMenu;

namespace widgets::detail {

// Marks `action` as an on/off option (TMenuItem::Checkable).
void MarkAsOption(QAction& action);

// Tells assistive technology that `action`, the current item of the open
// `menu`, has the focus.
void AnnounceFocusedMenuItem(QMenu& menu, QAction& action);

// A menu as assistive technology sees it: its children are its actions'
// items (MenuItemAccessible), found again by their action whatever their
// role; a submenu's parent is the item that opens it.
class PopupMenuAccessible : public QAccessibleWidget {
 public:
  explicit PopupMenuAccessible(QMenu* menu);

  QAccessibleInterface* parent() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text type) const override;

 private:
  QMenu* Menu() const;
};

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QMenu* menu, QAction* action);

  bool isValid() const override;
  QObject* object() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleActionInterface: "press" (or "showMenu" for a submenu) works
  // the item as the Enter key does in the open menu.
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  QString Caption() const;
  QString ShortCutText() const;
  QString Mnemonic() const;

  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
};

}  // namespace widgets::detail
