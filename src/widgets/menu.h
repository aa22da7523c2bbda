#pragma once
// Popup menu and menu items. Captions are ANSI bytes kept verbatim ("&"
// marks the mnemonic when shown, "-" is a separator); shortcuts are shown
// right-aligned ("Ctrl+H") but handled by the program's own search, never by
// the toolkit, so that they act exactly while no menu, dialog or box is open.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "widgets/types.h"

namespace widgets {

class TMenuItem {
 public:
  TMenuItem(std::string name, std::string caption, TShortCut shortCut = 0);
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  // The item's name in the window's description ("HexCmd"), also the object
  // name of its action while the menu shows, by which tools find it.
  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& ansiCaption) { caption_ = ansiCaption; }
  TShortCut ShortCut() const { return shortCut_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }
  // An on/off option: assistive technology reads it as checked or not
  // checked, while the menu shows a check mark only when it is on.
  bool Checkable() const { return checkable_; }
  void SetCheckable(bool checkable) { checkable_ = checkable; }
  bool IsLine() const { return caption_ == "-"; }

  // Appends a child (making this item a submenu) and returns it.
  TMenuItem* Add(std::unique_ptr<TMenuItem> child);
  int Count() const { return static_cast<int>(children_.size()); }
  TMenuItem* Items(int index) const { return children_.at(index).get(); }

  // Runs OnClick when set, as a choice from the menu does.
  void Click();

  std::function<void(TMenuItem& sender)> OnClick;

 private:
  std::string name_;
  std::string caption_;
  TShortCut shortCut_;
  bool enabled_ = true;
  bool checked_ = false;
  bool checkable_ = false;
  std::vector<std::unique_ptr<TMenuItem>> children_;
};

class TPopupMenu {
 public:
  TPopupMenu();
  ~TPopupMenu();

  // The menu's top level.
  TMenuItem& Items() { return root_; }

  // Opens the menu, modal, with its top-left corner at a screen point. The
  // chosen item's OnClick runs after the menu has closed (through Dispatch).
  void Popup(int screenX, int screenY);

  // Opens the menu for `item` (a rectangle in screen pixels: the current cell
  // when the menu is opened from the keyboard) beside it, never over it, as
  // a list opens its context menu at the focused item.
  void PopupClearOf(const TRect& item);

  // Looks for the first item, depth first in menu order, whose shortcut is
  // exactly `key` with the modifiers of `shift`. A match consumes the key:
  // its OnClick runs (through Dispatch) when the item is enabled; a disabled
  // item does nothing. Returns whether the key matched.
  bool IsShortCut(Word key, TShiftState shift);

 private:
  // Opens the menu at (screenX, screenY), or clear of `clearOf` when given.
  void Open(int screenX, int screenY, const TRect* clearOf);

  TMenuItem root_;
  bool open_ = false;
};

}  // namespace widgets
