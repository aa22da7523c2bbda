// "Keys" (F1): the window's keys, from the same list as the README's table
// and the man page, in a window of its own that a screen reader reads line
// by line.

#include <string_view>

#include "ui/charthosmain.h"
#include "ui/menuitems.h"
#include "widgets/messagebox.h"

namespace ui {

namespace {

#include "ui/keyshelp.inc"

}  // namespace

void TCharthosMain::CreateKeysItem(widgets::TMenuItem& top) {
  KeysCmd = AddItem(top, "KeysCmd", "&Keys", widgets::KeyCode(widgets::VirtualKey::kF1));
}

void TCharthosMain::KeysCmdClick(widgets::TMenuItem& /*Sender*/) {
  widgets::ShowTextWindow(this, core::Utf8Text("Charthos: keys"),
                          core::Utf8Text(std::string(kKeysHelp)));
}

}  // namespace ui
