// The popup menu as a Windows menu, built afresh at each opening from the
// items' present captions, check marks and enabled states. While it is open,
// its windows answer screen readers with the items as the program names
// them.
#include "widgets/win32/windows_p.h"

#include <map>
#include <vector>

#include "widgets/application.h"
#include "widgets/menu.h"
#include "widgets/shared/accessiblenames.h"
#include "widgets/win32/accessible_p.h"
#include "widgets/win32/msaa_p.h"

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

// The menus of the open popup menu and the items they show, for the
// screen reader's questions to their windows.
std::map<HMENU, const TMenuItem*>& ShownMenus() {
  static std::map<HMENU, const TMenuItem*> menus;
  return menus;
}

// Windows' message to a menu window for the menu it shows.
constexpr UINT kGetMenuHandle = 0x01E1;  // MN_GETHMENU

// A menu window for screen readers: a popup menu whose children are its
// items (separators included, as Windows counts them), named by their
// captions without the mnemonic marker, the shortcut read apart.
class ItemList final : public detail::AccessibleList {
 public:
  ItemList(const TMenuItem& parent, HMENU menu) : parent_(parent), menu_(menu) {}

  long Role() const override { return ROLE_SYSTEM_MENUPOPUP; }
  std::string Name() const override { return {}; }
  int Count() const override { return parent_.Count(); }
  std::string ChildName(int index) const override {
    const TMenuItem& item = *parent_.Items(index);
    return item.IsLine() ? std::string() : detail::AccessibleMenuItemName(item);
  }
  long ChildRole(int index) const override {
    return parent_.Items(index)->IsLine() ? ROLE_SYSTEM_SEPARATOR : ROLE_SYSTEM_MENUITEM;
  }
  long ChildState(int index) const override {
    const TMenuItem& item = *parent_.Items(index);
    long state = 0;
    if (item.Checked()) state |= STATE_SYSTEM_CHECKED;
    if (!item.Enabled()) state |= STATE_SYSTEM_UNAVAILABLE;
    if (item.Count() > 0) state |= STATE_SYSTEM_HASPOPUP;
    const UINT shown = GetMenuState(menu_, static_cast<UINT>(index), MF_BYPOSITION);
    if (shown != static_cast<UINT>(-1) && (shown & MF_HILITE) != 0)
      state |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_HOTTRACKED;
    return state | STATE_SYSTEM_FOCUSABLE;
  }
  std::string ChildShortcut(int index) const override {
    return ShortCutToText(parent_.Items(index)->ShortCut());
  }
  RECT ChildRect(int index) const override {
    RECT rect{};
    GetMenuItemRect(nullptr, menu_, static_cast<UINT>(index), &rect);
    return rect;
  }

 private:
  const TMenuItem& parent_;
  HMENU menu_;
};

// `tie` (the subclass's data, made with it) ties the menu window to the
// accessible objects it gave out: they read items that live only while the
// menu is open, and are disconnected when the window goes.
LRESULT CALLBACK MenuWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR tie) {
  auto& objectsTie = *reinterpret_cast<std::shared_ptr<detail::AccessibleTie>*>(tie);
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, kGetMenuHandle, 0, 0));
    const auto shown = ShownMenus().find(menu);
    if (shown != ShownMenus().end()) {
      if (const LRESULT result = detail::ListAccessibleObject(
              std::make_unique<ItemList>(*shown->second, menu), window, objectsTie, wParam))
        return result;
    }
  }
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, &MenuWindowProcedure, id);
    objectsTie->Disconnect();
    delete &objectsTie;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

// Sees the menu windows this thread creates while the menu is open.
LRESULT CALLBACK WatchMenuWindows(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    const auto window = reinterpret_cast<HWND>(wParam);
    wchar_t className[16] = L"";
    GetClassNameW(window, className, 16);
    if (lstrcmpW(className, L"#32768") == 0) {
      auto* tie =
          new std::shared_ptr<detail::AccessibleTie>(std::make_shared<detail::AccessibleTie>());
      if (!SetWindowSubclass(window, &MenuWindowProcedure, 1, reinterpret_cast<DWORD_PTR>(tie)))
        delete tie;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Command ids are 1 + the item's index in `items`.
HMENU BuildMenu(TMenuItem& parent, std::vector<TMenuItem*>& items) {
  HMENU menu = CreatePopupMenu();
  ShownMenus()[menu] = &parent;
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

void TPopupMenu::Popup(int screenX, int screenY) { Open(screenX, screenY, nullptr); }

void TPopupMenu::PopupClearOf(const TRect& item) { Open(item.Left, item.Bottom, &item); }

// Clear of an item, Windows keeps the menu off the excluded rectangle itself
// (below it, else above it), as its own lists do.
void TPopupMenu::Open(int screenX, int screenY, const TRect* clearOf) {
  if (open_) return;
  std::vector<TMenuItem*> items;
  HMENU menu = BuildMenu(root_, items);
  HWND owner = GetActiveWindow();
  open_ = true;
  HHOOK watch = SetWindowsHookExW(WH_CBT, &WatchMenuWindows, nullptr, GetCurrentThreadId());
  TPMPARAMS clear{};
  clear.cbSize = sizeof clear;
  if (clearOf != nullptr)
    clear.rcExclude = RECT{clearOf->Left, clearOf->Top, clearOf->Right, clearOf->Bottom};
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenuEx(menu,
                       TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD |
                           TPM_NONOTIFY | (clearOf != nullptr ? TPM_VERTICAL : 0u),
                       screenX, screenY, owner, clearOf != nullptr ? &clear : nullptr));
  if (watch != nullptr) UnhookWindowsHookEx(watch);
  open_ = false;
  ShownMenus().clear();
  DestroyMenu(menu);  // with its submenus
  if (chosen == 0 || chosen > items.size()) return;
  TMenuItem* item = items[chosen - 1];
  Dispatch([item] { item->Click(); });
}

}  // namespace widgets
