// Shortcut values, their menu texts, and the search that offers a key to the
// popup menu before the window sees it.

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/error.h"
#include "support/open_watcher.h"
#include "widgets/application.h"
#include "widgets/menu.h"

namespace widgets {
namespace {

struct ShortCutCase {
  const char* name;
  Word key;
  TShiftState shift;
  TShortCut expected;
};
void PrintTo(const ShortCutCase& c, std::ostream* os) { *os << c.name; }

// The expected values show the packing. The key sits in the low byte, with Shift at 0x2000, Ctrl
// at 0x4000 and Alt at 0x8000: Ctrl+'H' is 0x4048 = 16456, and Shift+F10 is 0x2079. Mouse-button
// bits are dropped rather than packed. A key wider than a byte gives 0 instead of being truncated.
const ShortCutCase kShortCutCases[] = {
    {"CtrlH", 'H', ssCtrl, 16456},
    {"PlainLetter", 'H', 0, 0x48},
    {"AllModifiers", 'H', ssShift | ssCtrl | ssAlt, 0xE048},
    {"MouseButtonsAreNoModifiers", 'H', ssCtrl | ssLeft | ssRight | ssMiddle, 16456},
    {"ShiftF10", KeyCode(VirtualKey::kF10), ssShift, 0x2079},
    {"KeyWiderThanAByteMakesNone", 0x148, ssCtrl, 0},
};

class ShortCutValue : public testing::TestWithParam<ShortCutCase> {};

TEST_P(ShortCutValue, CombinesKeyAndModifiers) {
  EXPECT_EQ(ShortCut(GetParam().key, GetParam().shift), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortCutValue, testing::ValuesIn(kShortCutCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
  const char* name;
  TShortCut shortCut;
  const char* expected;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// Modifiers are always written Shift, Ctrl, Alt, whatever order the value was built in. Some keys
// are abbreviated, such as Del and PgDn. F12 is reached as F1 + 11, so the function keys are
// consecutive. A key without a name gives "" even when modifiers are set, never a bare "Ctrl+". A
// shortcut of 0 also gives "".
const TextCase kTextCases[] = {
    {"CtrlLetter", scCtrl | 'H', "Ctrl+H"},
    {"ModifiersInMenuOrder", scShift | scCtrl | KeyCode(VirtualKey::kF10), "Shift+Ctrl+F10"},
    {"AltLetter", scAlt | 'X', "Alt+X"},
    {"CtrlShiftLetter", scCtrl | scShift | 'H', "Shift+Ctrl+H"},
    {"Digit", scCtrl | '0', "Ctrl+0"},
    {"F1", KeyCode(VirtualKey::kF1), "F1"},
    {"F12", KeyCode(VirtualKey::kF1) + 11, "F12"},
    {"Arrow", scCtrl | KeyCode(VirtualKey::kLeft), "Ctrl+Left"},
    {"Down", KeyCode(VirtualKey::kDown), "Down"},
    {"Delete", scShift | KeyCode(VirtualKey::kDelete), "Shift+Del"},
    {"PageDown", KeyCode(VirtualKey::kPageDown), "PgDn"},
    {"None", 0, ""},
    {"KeyWithoutName", scCtrl | 0xBA, ""},
};

class ShortCutText : public testing::TestWithParam<TextCase> {};

TEST_P(ShortCutText, ReadsAsMenusShowIt) {
  EXPECT_EQ(ShortCutToText(GetParam().shortCut), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortCutText, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A menu in the shape of the program's: representation items, two items
// sharing a shortcut, a submenu with a disabled item, and a disabled submenu.
class ShortCutSearch : public testing::Test {
 protected:
  // The order of items matters: "First" comes before "Second", which shares Ctrl+D with it.
  // "Generate" is disabled inside an enabled submenu, while "Inner" is enabled inside the disabled
  // "Locked".
  void SetUp() override {
    TMenuItem& top = menu_.Items();
    Add(top, "Hex", "&H) 41", scCtrl | 'H');
    Add(top, "First", "&D) 65", scCtrl | 'D');
    Add(top, "Second", "&E) 66", scCtrl | 'D');
    Add(top, "N1", "-");
    TMenuItem* preference = Add(top, "Preference", "&Preference");
    Add(*preference, "Vertical", "&Vertical", scCtrl | 'V');
    Add(*preference, "Generate", "&Generate", scCtrl | 'G')->SetEnabled(false);
    TMenuItem* locked = Add(top, "Locked", "&Locked");
    locked->SetEnabled(false);
    Add(*locked, "Inner", "&Inner", scCtrl | 'K');
    Add(top, "Exit", "E&xit", scCtrl | 'X');
  }

  // The parent takes ownership of the item, and the returned pointer stays owned by it. Each
  // item's handler records its name in clicked_, which is how a case sees what ran.
  TMenuItem* Add(TMenuItem& parent, const char* name, const char* caption, TShortCut sc = 0) {
    TMenuItem* item = parent.Add(std::make_unique<TMenuItem>(name, caption, sc));
    item->OnClick = [this](TMenuItem& sender) { clicked_.push_back(sender.Name()); };
    return item;
  }

  TPopupMenu menu_;
  std::vector<std::string> clicked_;
};

struct SearchCase {
  const char* name;
  Word key;
  TShiftState shift;
  bool consumed;
  // Must be non-null: the test dereferences it to tell "" from a name.
  const char* runs;  // the item whose handler runs, "" for none
};
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

// Modifiers must match exactly, so Ctrl+Shift+H does not match Ctrl+H, yet held mouse buttons are
// ignored. Items are searched in menu order, submenus included, and the first match wins. A
// disabled item, or any item under a disabled submenu, still consumes its key but runs nothing, so
// the key is not passed on to the window.
const SearchCase kSearchCases[] = {
    {"ExactMatchRuns", 'H', ssCtrl, true, "Hex"},
    {"WithoutCtrlGoesOn", 'H', 0, false, ""},
    {"CtrlShiftMatchesNothing", 'H', ssCtrl | ssShift, false, ""},
    {"CtrlAltMatchesNothing", 'H', ssCtrl | ssAlt, false, ""},
    {"HeldMouseButtonDoesNotCount", 'H', ssCtrl | ssLeft, true, "Hex"},
    {"FirstOfTwoWins", 'D', ssCtrl, true, "First"},
    {"SubmenuItemFound", 'V', ssCtrl, true, "Vertical"},
    {"DisabledItemConsumesSilently", 'G', ssCtrl, true, ""},
    {"ItemOfDisabledSubmenuConsumesSilently", 'K', ssCtrl, true, ""},
    {"LastItemFound", 'X', ssCtrl, true, "Exit"},
    {"UnknownKeyGoesOn", 'Q', ssCtrl, false, ""},
    {"ShiftF10GoesOn", KeyCode(VirtualKey::kF10), ssShift, false, ""},
};

class ShortCutSearchCases : public ShortCutSearch,
                            public testing::WithParamInterface<SearchCase> {};

TEST_P(ShortCutSearchCases, ConsumesAndRunsAsChosenFromTheMenu) {
  const SearchCase& c = GetParam();
  // IsShortCut runs the handler before it returns, so clicked_ can be checked straight after.
  EXPECT_EQ(menu_.IsShortCut(c.key, c.shift), c.consumed);
  const std::vector<std::string> expected =
      *c.runs ? std::vector<std::string>{c.runs} : std::vector<std::string>{};
  EXPECT_EQ(clicked_, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortCutSearchCases, testing::ValuesIn(kSearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A platform::Error thrown by the handler is caught and shown in an error box. The box is titled
// with the application title, and a full stop is added to the text. IsShortCut still reports the
// key as consumed.
TEST_F(ShortCutSearch, ErrorOfTheCommandIsShownAndTheKeyStaysConsumed) {
  TApplication::Instance().SetTitle("Charthos");
  Add(menu_.Items(), "Failing", "&Failing", scCtrl | 'F')->OnClick = [](TMenuItem&) {
    throw platform::Error("cannot do it");
  };
  testing_support::ErrorBoxSeen box;
  // The watcher answers the box and fills box; it must outlive the IsShortCut call.
  const auto watcher = testing_support::AnswerErrorBox(box);

  EXPECT_TRUE(menu_.IsShortCut('F', ssCtrl));
  EXPECT_EQ(box.text, "cannot do it.");
  EXPECT_EQ(box.title, "Charthos");
  // The program carries on: the next shortcut works.
  EXPECT_TRUE(menu_.IsShortCut('H', ssCtrl));
  // Only "Hex" is recorded because the failing handler replaced the recording one.
  EXPECT_EQ(clicked_, std::vector<std::string>{"Hex"});
}

TEST_F(ShortCutSearch, NoShortcutActsWhileTheMenuIsOpen) {
  // This starts true, so the test passes only if the callback ran and IsShortCut returned false
  // while the popup was open.
  bool consumedWhileOpen = true;
  const auto watcher = testing_support::WhenPopupOpens([&](QWidget& popup) {
    consumedWhileOpen = menu_.IsShortCut('H', ssCtrl);
    popup.close();
  });
  menu_.Popup(10, 10);

  // This confirms the callback ran; otherwise the later checks would say nothing about the open
  // menu.
  EXPECT_TRUE(watcher->Seen());
  EXPECT_FALSE(consumedWhileOpen);
  EXPECT_TRUE(clicked_.empty());
}

}  // namespace
}  // namespace widgets
