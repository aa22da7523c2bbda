#pragma once
// Internal to the component layer: a menu item as assistive technology sees
// it. The toolkit's own item interface reads the action's text whole, so a
// screen reader would hear the shortcut column ("H) 41 tab Ctrl+H") and lose
// an ampersand that the menu shows as a mnemonic marker ("S) &" would become
// "S) "). This one names the item by its caption as the user reads it and
// gives the shortcut as the item's key binding.

#include <QAccessibleInterface>
#include <QPointer>

#include "widgets/qt/accessibility/accessible_p.h"

class QAction;
class QMenu;

namespace widgets::detail {

// The action property that marks an option item (TMenuItem::Checkable): read
// as a check box, checked or not, though only a checked one shows a mark.
inline constexpr char kOptionItemProperty[] = "charthosOptionItem";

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
  bool IsOption() const;
  QString ShortCutText() const;

  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
};

}  // namespace widgets::detail
