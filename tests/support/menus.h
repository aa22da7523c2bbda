#pragma once
// Finding items in an open popup menu.

#include <QAction>
#include <QMenu>
#include <QString>

namespace testing_support {

// The first action of `menu` whose text starts with `textStart` ("&H)"), or
// null.
inline QAction* FindAction(const QMenu& menu, const QString& textStart) {
  for (QAction* action : menu.actions()) {
    if (action->text().startsWith(textStart)) return action;
  }
  return nullptr;
}

}  // namespace testing_support
