#pragma once
// How the window's parts add their menu items.

#include <memory>
#include <string>
#include <utility>

#include "widgets/menu.h"

namespace ui {

// A new item `name` with `caption` and `shortCut` at the end of `parent`'s
// items.
inline widgets::TMenuItem* AddItem(widgets::TMenuItem& parent, std::string name,
                                   std::string caption, widgets::TShortCut shortCut = 0) {
  return parent.Add(
      std::make_unique<widgets::TMenuItem>(std::move(name), std::move(caption), shortCut));
}

}  // namespace ui
