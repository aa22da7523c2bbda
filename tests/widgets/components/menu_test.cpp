// The popup menu on every backend: captions with mnemonics and shortcut
// texts, check marks, disabled items and a submenu, as the toolkit shows
// them at each opening; and the command the keys choose, run only once the
// menu has closed.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "driver.h"
#include "widgets/form.h"
#include "widgets/menu.h"

namespace widgets {
namespace {

using testing_support::ShownItem;

// "&J) " and the Shift-JIS bytes of "ゼロ".
const std::string kJapaneseCaption = "&J) \x83\x5B\x83\x8D";

// Fixture shared with PopupChoice: a 200 by 100 form is made the active window, then a popup menu
// is built whose top-level order fixes the indices that every test reads.
class PopupMenu : public testing::Test {
 protected:
  void SetUp() override {
    // A menu opens over the active window.
    form_.SetCaption("Menu");
    form_.SetClientWidth(200);
    form_.SetClientHeight(100);
    testing_support::Activate(form_);

    TMenuItem& top = menu_.Items();
    // Top-level indices are 0 HexCmd, 1 StrCmd, 2 JpnCmd, 3 ChrCmd, 4 the separator, 5 Preference
    // and 6 VersionCmd; changing this order breaks the index checks and the Down-arrow case.
    Add(top, "HexCmd", "&H) 41", scCtrl | 'H');
    // The caption ends in a lone ampersand after the "&S" mnemonic; the shown text keeps both, and
    // 'S' still chooses this item.
    Add(top, "StrCmd", "&S) &", scCtrl | 'S');
    Add(top, "JpnCmd", kJapaneseCaption, scCtrl | 'J');
    // Disabled here so that pressing 'C' in the open menu runs no command.
    Add(top, "ChrCmd", "&C) ", scCtrl | 'C')->SetEnabled(false);
    // A "-" caption is shown as a separator at index 4.
    Add(top, "N1", "-");
    // Has no shortcut of its own; its two children form the submenu reached with 'P'.
    TMenuItem* preference = Add(top, "PreferenceCmd", "&Preference");
    Add(*preference, "VerticalCmd", "&Vertical", scCtrl | 'V')->SetChecked(true);
    Add(*preference, "EightBitsCmd", "8 b&its", scCtrl | 'I');
    Add(top, "VersionCmd", "Charthos v1.20");
  }

  // Hands ownership of the new item to `parent` and returns a raw pointer so callers can disable
  // or check it; every item, the separator too, gets a click handler that logs its name.
  TMenuItem* Add(TMenuItem& parent, const char* name, const std::string& caption,
                 TShortCut sc = 0) {
    TMenuItem* item = parent.Add(std::make_unique<TMenuItem>(name, caption, sc));
    item->OnClick = [this](TMenuItem& sender) {
      clicked_.push_back(sender.Name());
      // Captures whether a menu was still open when the command ran; tests read this only after at
      // least one click.
      openDuringClick_ = testing_support::MenuIsOpen();
    };
    return item;
  }

  TForm form_;
  TPopupMenu menu_;
  std::vector<std::string> clicked_;
  bool openDuringClick_ = true;
};

TEST_F(PopupMenu, ShowsCaptionsShortcutsChecksAndStates) {
  // With an empty key list the menu is only opened and its shown items read; nothing is chosen.
  const testing_support::OpenedMenu opened = testing_support::OpenMenu(menu_, 40, 30, {});
  EXPECT_EQ(opened.at, (ScreenPoint{40, 30}));
  const std::vector<ShownItem>& top = opened.items;
  ASSERT_EQ(top.size(), 7u);
  // The shown text is the caption, a tab, then the shortcut text built from `scCtrl | 'H'`.
  EXPECT_EQ(top[0].text, "&H) 41\tCtrl+H");
  EXPECT_EQ(top[1].text, "&S) &\tCtrl+S");
  // The caption is stored as Shift-JIS bytes, but the shown text is expected as the converted
  // characters, not the raw bytes.
  EXPECT_EQ(top[2].text, "&J) ゼロ\tCtrl+J");
  EXPECT_EQ(top[3].text, "&C) \tCtrl+C");
  EXPECT_FALSE(top[3].enabled);
  EXPECT_TRUE(top[0].enabled);
  EXPECT_TRUE(top[4].separator);
  EXPECT_EQ(top[5].text, "&Preference");
  EXPECT_EQ(top[6].text, "Charthos v1.20");
  // The only checked item is inside the submenu, so no top-level item shows a check.
  for (const ShownItem& s : top) EXPECT_FALSE(s.checked) << s.text;
  const std::vector<ShownItem>& sub = top[5].submenu;
  ASSERT_EQ(sub.size(), 2u);
  EXPECT_EQ(sub[0].text, "&Vertical\tCtrl+V");
  EXPECT_TRUE(sub[0].checked);
  EXPECT_EQ(sub[1].text, "8 b&its\tCtrl+I");
  EXPECT_FALSE(sub[1].checked);
  EXPECT_TRUE(clicked_.empty());
}

// Changes made after SetUp must show on the next opening, so the shown menu is taken from the
// items' state each time.
TEST_F(PopupMenu, ShowsTheItemsAsTheyAreAtEachOpening) {
  menu_.Items().Items(0)->SetCaption("&H) 7F");
  menu_.Items().Items(5)->Items(0)->SetChecked(false);
  menu_.Items().Items(3)->SetEnabled(true);
  const std::vector<ShownItem> top = testing_support::OpenMenu(menu_, 0, 0, {}).items;
  ASSERT_EQ(top.size(), 7u);
  EXPECT_EQ(top[0].text, "&H) 7F\tCtrl+H");
  EXPECT_TRUE(top[3].enabled);
  ASSERT_EQ(top[5].submenu.size(), 2u);
  EXPECT_FALSE(top[5].submenu[0].checked);
}

// How the user works the open menu from the keyboard, and which command
// that runs.
struct ChoiceCase {
  const char* name;
  std::vector<Word> keys;
  const char* runs;  // "" for none
};
// Lets gtest print a case by its name on failure.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

constexpr Word kDown = KeyCode(VirtualKey::kDown);
constexpr Word kEnter = KeyCode(VirtualKey::kReturn);
constexpr Word kEscape = KeyCode(VirtualKey::kEscape);

// In the first case the two Downs end on StrCmd at index 1; in the fourth, 'P' opens Preference
// and 'I' picks "8 b&its".
const ChoiceCase kChoiceCases[] = {
    {"DownArrowThenEnter", {kDown, kDown, kEnter}, "StrCmd"},
    {"MnemonicBeforeALoneAmpersand", {'S'}, "StrCmd"},
    {"MnemonicOfAJapaneseCaption", {'J'}, "JpnCmd"},
    {"SubmenuItemByMnemonics", {'P', 'I'}, "EightBitsCmd"},
    {"DisabledItemCannotBeChosen", {'C'}, ""},
    {"EscapeChoosesNothing", {kEscape}, ""},
};

class PopupChoice : public PopupMenu, public testing::WithParamInterface<ChoiceCase> {};

// The key list is fed to the open menu; ProcessEvents then lets the chosen command run, which
// happens only once the menu has closed.
TEST_P(PopupChoice, RunsTheChosenCommandAfterTheMenuHasClosed) {
  testing_support::OpenMenu(menu_, 20, 20, GetParam().keys);
  testing_support::ProcessEvents();
  EXPECT_FALSE(testing_support::MenuIsOpen());
  // An empty `runs` string means no command is expected, so the expected log is empty.
  const std::vector<std::string> expected =
      *GetParam().runs ? std::vector<std::string>{GetParam().runs} : std::vector<std::string>{};
  EXPECT_EQ(clicked_, expected);
  if (!clicked_.empty()) {
    EXPECT_FALSE(openDuringClick_);
  }
}

// Each instantiated test takes its case's name.
INSTANTIATE_TEST_SUITE_P(Cases, PopupChoice, testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace widgets
