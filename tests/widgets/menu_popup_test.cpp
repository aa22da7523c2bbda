// The popup menu with Qt: only checked items checkable, the mouse and Enter
// on the active item, the items' names for tools, and no memory kept by an
// opening. Captions, states and the keys on every backend:
// components/menu_test.cpp.

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include "support/menus.h"
#include "support/open_watcher.h"
#include "widgets/menu.h"

namespace widgets {
namespace {

using testing_support::FindAction;

// Answers the popup menu, once it is open, with `work`.
std::unique_ptr<testing_support::OpenWatcher> WhenMenuOpen(std::function<void(QMenu&)> work) {
  return testing_support::WhenPopupOpens<QMenu>(std::move(work));
}

// "&J) " and the Shift-JIS bytes of "ゼロ".
const std::string kJapaneseCaption = "&J) \x83\x5B\x83\x8D";

class PopupMenu : public testing::Test {
 protected:
  void SetUp() override {
    TMenuItem& top = menu_.Items();
    Add(top, "HexCmd", "&H) 41", scCtrl | 'H');
    Add(top, "StrCmd", "&S) &", scCtrl | 'S');
    Add(top, "JpnCmd", kJapaneseCaption, scCtrl | 'J');
    Add(top, "ChrCmd", "&C) ", scCtrl | 'C')->SetEnabled(false);
    Add(top, "N1", "-");
    TMenuItem* preference = Add(top, "PreferenceCmd", "&Preference");
    Add(*preference, "VerticalCmd", "&Vertical", scCtrl | 'V')->SetChecked(true);
    Add(*preference, "EightBitsCmd", "8 b&its", scCtrl | 'I');
    Add(top, "VersionCmd", "Charthos v1.20");
  }

  TMenuItem* Add(TMenuItem& parent, const char* name, const std::string& caption,
                 TShortCut sc = 0) {
    TMenuItem* item = parent.Add(std::make_unique<TMenuItem>(name, caption, sc));
    item->OnClick = [this](TMenuItem& sender) {
      clicked_.push_back(sender.Name());
      openDuringClick_ = QApplication::activePopupWidget() != nullptr;
    };
    return item;
  }

  TPopupMenu menu_;
  std::vector<std::string> clicked_;
  bool openDuringClick_ = true;
};

// Only an item that has a check mark is shown checkable: the others keep
// no room for one. Captions, shortcuts and states on every backend:
// components/menu_test.cpp.
TEST_F(PopupMenu, OnlyACheckedItemIsCheckable) {
  std::vector<std::pair<QString, bool>> checkable;
  const auto watcher = WhenMenuOpen([&](QMenu& menu) {
    for (QAction* a : menu.actions()) checkable.emplace_back(a->text(), a->isCheckable());
    for (QAction* a : FindAction(menu, "&Preference")->menu()->actions())
      checkable.emplace_back(a->text(), a->isCheckable());
    QTest::keyClick(&menu, Qt::Key_Escape);
  });
  menu_.Popup(40, 30);
  EXPECT_TRUE(watcher->Seen()) << "the menu did not open";
  ASSERT_EQ(checkable.size(), 9u);
  for (std::size_t i = 0; i < checkable.size(); ++i) {
    EXPECT_EQ(checkable[i].second, checkable[i].first.startsWith("&Vertical"))
        << checkable[i].first.toStdString();
  }
}

// How the user works the open menu, and which command that runs.
struct ChoiceCase {
  const char* name;
  std::function<void(QMenu&)> choose;
  const char* runs;  // "" for none
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

void Click(QMenu& menu, const QString& textStart, Qt::MouseButton button) {
  QAction* action = FindAction(menu, textStart);
  ASSERT_NE(action, nullptr);
  QTest::mouseClick(&menu, button, {}, menu.actionGeometry(action).center());
}

const ChoiceCase kChoiceCases[] = {
    {"EnterOnTheActiveItem",
     [](QMenu& m) {
       m.setActiveAction(FindAction(m, "&H)"));
       QTest::keyClick(&m, Qt::Key_Return);
     },
     "HexCmd"},
    {"LeftClick", [](QMenu& m) { Click(m, "&H)", Qt::LeftButton); }, "HexCmd"},
    {"RightClick", [](QMenu& m) { Click(m, "&J)", Qt::RightButton); }, "JpnCmd"},
    {"ItemWithoutMnemonic", [](QMenu& m) { Click(m, "Charthos", Qt::LeftButton); }, "VersionCmd"},
    {"DisabledItemCannotBeChosen",
     [](QMenu& m) {
       Click(m, "&C)", Qt::LeftButton);
       QTest::keyClick(&m, Qt::Key_Escape);
     },
     ""},
};

class PopupChoice : public PopupMenu, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(PopupChoice, RunsTheChosenCommandAfterTheMenuHasClosed) {
  const auto watcher = WhenMenuOpen(GetParam().choose);
  menu_.Popup(20, 20);
  EXPECT_TRUE(watcher->Seen()) << "the menu did not open";

  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  const std::vector<std::string> expected =
      *GetParam().runs ? std::vector<std::string>{GetParam().runs} : std::vector<std::string>{};
  EXPECT_EQ(clicked_, expected);
  if (!clicked_.empty()) {
    EXPECT_FALSE(openDuringClick_);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PopupChoice, testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Tools (tests, assistive technology) find the shown items by their names.
TEST_F(PopupMenu, ShownItemsCarryTheirNames) {
  QString hexText, eightBitsText;
  const auto watcher = WhenMenuOpen([&](QMenu& menu) {
    if (const auto* hex = menu.findChild<QAction*>("HexCmd")) hexText = hex->text();
    if (const auto* eightBits = menu.findChild<QAction*>("EightBitsCmd")) {
      eightBitsText = eightBits->text();
    }
    QTest::keyClick(&menu, Qt::Key_Escape);
  });
  menu_.Popup(0, 0);
  EXPECT_TRUE(watcher->Seen()) << "the menu did not open";

  EXPECT_EQ(hexText, "&H) 41\tCtrl+H");
  EXPECT_EQ(eightBitsText, "8 b&its\tCtrl+I");
}

// Opens the menu, then its submenu, lets both paint, and closes them, as a
// user who looks into the submenu and changes their mind.
void OpenSubmenuAndClose(TPopupMenu& popup) {
  const auto watcher = WhenMenuOpen([](QMenu& menu) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QTest::keyClick(&menu, Qt::Key_P);
    auto* submenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(submenu != nullptr && submenu != &menu) << "the submenu did not open";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(submenu));
    QApplication::processEvents();  // paints both, the submenu's item highlighted
    QTest::keyClick(submenu, Qt::Key_Escape);
    QTest::keyClick(&menu, Qt::Key_Escape);
  });
  popup.Popup(20, 20);
  ASSERT_TRUE(watcher->Seen()) << "the menu did not open";
  QApplication::processEvents();
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Everything an opening creates goes when the menu closes: a menu opened all
// day keeps the memory of the first few openings. Each opening used to leave
// about 1 KB behind; the margin allows a few dozen bytes.
TEST_F(PopupMenu, OpeningTheSubmenuAgainAndAgainKeepsNoMemory) {
  for (int i = 0; i < 20; ++i) {
    ASSERT_NO_FATAL_FAILURE(OpenSubmenuAndClose(menu_));
  }
  const std::size_t before = HeapInUse();
  constexpr int kOpenings = 300;
  for (int i = 0; i < kOpenings; ++i) {
    ASSERT_NO_FATAL_FAILURE(OpenSubmenuAndClose(menu_));
  }
  const std::size_t after = HeapInUse();
  const std::size_t grown = after > before ? after - before : 0;
  EXPECT_LT(grown, std::size_t{kOpenings} * 100) << "bytes kept per opening: " << grown / kOpenings;
}

}  // namespace
}  // namespace widgets
