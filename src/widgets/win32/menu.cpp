// The popup menu as a Windows menu, built afresh at each opening from the
// items' present captions, check marks and enabled states.
#include "widgets/win32/windows_p.h"

#include <vector>

#include "widgets/application.h"
#include "widgets/menu.h"

namespace widgets {

namespace {

// The item's text: the caption verbatim, so that "&" marks the mnemonic as
// Windows shows it, and the shortcut after a tab. The tab form only displays
// the shortcut; Windows never acts on it, the program's search does.
std::wstring ItemText(const TMenuItem& item) {
  std::wstring text = detail::AnsiToWide(item.Caption());
  const std::string shortCut = ShortCutToText(item.ShortCut());
  if (!shortCut.empty()) text += L"\t" + detail::Utf8ToWide(shortCut);
  return text;
}

// Command ids are 1 + the item's index in `items`.
HMENU BuildMenu(TMenuItem& parent, std::vector<TMenuItem*>& items) {
  HMENU menu = CreatePopupMenu();
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem& item = *parent.Items(i);
    if (item.IsLine()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    UINT flags = MF_STRING;
    if (item.Checked()) flags |= MF_CHECKED;
    if (!item.Enabled()) flags |= MF_GRAYED;
    const std::wstring text = ItemText(item);
    if (item.Count() > 0) {
      HMENU submenu = BuildMenu(item, items);
      AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), text.c_str());
    } else {
      items.push_back(&item);
      AppendMenuW(menu, flags, items.size(), text.c_str());
    }
  }
  return menu;
}

}  // namespace

void TPopupMenu::Popup(int screenX, int screenY) {
  if (open_) return;
  std::vector<TMenuItem*> items;
  HMENU menu = BuildMenu(root_, items);
  HWND owner = GetActiveWindow();
  open_ = true;
  const UINT chosen = static_cast<UINT>(TrackPopupMenuEx(
      menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, screenX,
      screenY, owner, nullptr));
  open_ = false;
  DestroyMenu(menu);  // with its submenus
  if (chosen == 0 || chosen > items.size()) return;
  TMenuItem* item = items[chosen - 1];
  Dispatch([item] { item->Click(); });
}

}  // namespace widgets
