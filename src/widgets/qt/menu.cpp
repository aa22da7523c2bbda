// The popup menu shown as a Qt menu; the items and the shortcut search are
// the shared menu.cpp.
#include "widgets/menu.h"

#include <map>

#include <QAction>
#include <QMenu>

#include "widgets/application.h"
#include "widgets/qt/accessibility/accessiblemenu_p.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {

namespace {

// Which item each action of the open menu stands for.
using ActionItems = std::map<const QAction*, TMenuItem*>;

// The action's text: the caption verbatim, so that "&" marks the mnemonic as
// the toolkit shows it, and the shortcut after a tab. The tab form only
// displays the shortcut; the toolkit never acts on it, our search does.
QString ActionText(const TMenuItem& item) {
  QString text = detail::AnsiToQString(item.Caption());
  const std::string shortCut = ShortCutToText(item.ShortCut());
  if (!shortCut.empty()) text += '\t' + QString::fromLatin1(shortCut.c_str());
  return text;
}

void AddItems(QMenu& menu, TMenuItem& parent, ActionItems& items) {
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem& item = *parent.Items(i);
    if (item.IsLine()) {
      menu.addSeparator();
      continue;
    }
    QAction* action = nullptr;
    if (item.Count() > 0) {
      QMenu* submenu = menu.addMenu(ActionText(item));
      AddItems(*submenu, item, items);
      action = submenu->menuAction();
    } else {
      action = menu.addAction(ActionText(item));
      items[action] = &item;
    }
    action->setObjectName(QString::fromStdString(item.Name()));
    // Only a checked item is checkable, so that the others look like plain
    // commands rather than empty check boxes.
    action->setCheckable(item.Checked());
    action->setChecked(item.Checked());
    action->setProperty(detail::kOptionItemProperty, item.Checkable());
    action->setEnabled(item.Enabled());
  }
}

}  // namespace

void TPopupMenu::Popup(int screenX, int screenY) {
  if (open_) return;
  // Built afresh at each opening, so it always shows the items' present
  // captions, check marks and enabled states.
  QMenu menu;
  ActionItems items;
  AddItems(menu, root_, items);

  open_ = true;
  const QAction* chosen = menu.exec(QPoint(screenX, screenY));
  open_ = false;

  const auto found = items.find(chosen);
  if (found == items.end()) return;
  TMenuItem* item = found->second;
  Dispatch([item] { item->Click(); });
}

}  // namespace widgets
