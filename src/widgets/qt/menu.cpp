#include "widgets/menu.h"

#include <map>

#include <QAction>
#include <QMenu>

#include "widgets/application.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {

TMenuItem::TMenuItem(std::string name, std::string caption, TShortCut shortCut)
    : name_(std::move(name)), caption_(std::move(caption)), shortCut_(shortCut) {}

TMenuItem* TMenuItem::Add(std::unique_ptr<TMenuItem> child) {
  children_.push_back(std::move(child));
  return children_.back().get();
}

void TMenuItem::Click() {
  if (OnClick) OnClick(*this);
}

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
    action->setEnabled(item.Enabled());
  }
}

// The first item, depth first in menu order, with shortcut `value`;
// `enabled` tells whether it can be chosen (its submenus enabled too).
TMenuItem* FindShortCut(TMenuItem& parent, TShortCut value, bool parentEnabled, bool& enabled) {
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem& item = *parent.Items(i);
    const bool itemEnabled = parentEnabled && item.Enabled();
    if (item.ShortCut() == value) {
      enabled = itemEnabled;
      return &item;
    }
    if (TMenuItem* found = FindShortCut(item, value, itemEnabled, enabled)) return found;
  }
  return nullptr;
}

}  // namespace

TPopupMenu::TPopupMenu() : root_("", "") {}

TPopupMenu::~TPopupMenu() = default;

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

bool TPopupMenu::IsShortCut(Word key, TShiftState shift) {
  if (open_) return false;
  const TShortCut value = ShortCut(key, shift & ssModifiers);
  if (value == 0) return false;
  bool enabled = false;
  TMenuItem* item = FindShortCut(root_, value, true, enabled);
  if (item == nullptr) return false;
  if (enabled) Dispatch([item] { item->Click(); });
  return true;
}

}  // namespace widgets
