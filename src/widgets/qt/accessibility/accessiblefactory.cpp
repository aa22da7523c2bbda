// Which interface each component shows to assistive technology.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>

#include "widgets/qt/accessibility/accessible_p.h"
#include "widgets/qt/accessibility/accessiblegrid_p.h"
#include "widgets/qt/accessibility/accessiblemenu_p.h"
#include "widgets/qt/accessibility/accessiblestatusbar_p.h"
#include "widgets/qt/form_p.h"
#include "widgets/qt/statusbar_p.h"
#include "widgets/qt/stringgrid_p.h"

namespace widgets::detail {

namespace {

// The menu an action is shown in, if any.
QMenu* MenuShowing(QAction& action) {
  for (QObject* shownIn : action.associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(shownIn)) return menu;
  }
  return nullptr;
}

// The toolkit asks once per class of the object, most derived first; the
// first answer counts, so the checks look at the object itself.
QAccessibleInterface* CreateInterface(const QString& /*className*/, QObject* object) {
  if (auto* grid = qobject_cast<GridFrame*>(object)) return new GridAccessible(grid, &grid->Grid());
  if (auto* bar = qobject_cast<StatusBarWidget*>(object))
    return new StatusBarAccessible(bar, &bar->Bar());
  // A top-level window, not the anonymous pane a plain widget would be.
  if (auto* window = qobject_cast<FormWindow*>(object))
    return new QAccessibleWidget(window, QAccessible::Window);
  if (auto* menu = qobject_cast<QMenu*>(object)) return new PopupMenuAccessible(menu);
  if (auto* action = qobject_cast<QAction*>(object)) {
    if (QMenu* menu = MenuShowing(*action)) return new MenuItemAccessible(menu, action);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(CreateInterface);
}

}  // namespace widgets::detail
