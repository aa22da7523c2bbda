// Menu items and the popup menu's shortcut search, the same on every
// backend; the backend (qt/, win32/) shows the menu (TPopupMenu::Popup).
#include "widgets/menu.h"

#include "widgets/application.h"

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
