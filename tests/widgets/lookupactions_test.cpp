// Actions in the lookup box: items after the choices that are done in the
// box (a copy) rather than taken. Enter, OK or a double-click on one hands
// it to OnAct with the line's text, and the box stays open as it was; a
// choice still closes it.

#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/open_watcher.h"
#include "widgets/lookupdialog.h"
#include "widgets/shared/lookuptexts.h"

namespace widgets {
namespace {

class LookupActions : public testing::Test {
 protected:
  void SetUp() override {
    dialog_.Caption = core::Utf8Text("Go to code");
    dialog_.TextLabel = core::Utf8Text("&Code or notation:");
    dialog_.ChoicesLabel = core::Utf8Text("&Readings:");
    // Each letter a choice, then two actions on the whole text.
    dialog_.OnLookup = [](const core::Utf8Text& text) {
      TLookupChoices choices;
      for (char c : text.Units()) choices.Items.push_back(core::Utf8Text(std::string(1, c)));
      choices.FirstAction = choices.Items.size();
      choices.Items.push_back(core::Utf8Text("Copy as upper: ") + text);
      choices.Items.push_back(core::Utf8Text("Copy as lower: ") + text);
      return choices;
    };
    dialog_.OnAct = [this](const core::Utf8Text& text, int index) {
      acted_.emplace_back(text.Units(), index);
    };
  }

  bool Run(const std::function<void(QDialog&)>& work) {
    bool ok = false;
    testing_support::WithModal<QDialog>([&] { ok = dialog_.Execute(nullptr); },
                                        [&work](QDialog& box) {
                                          EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
                                          work(box);
                                          if (box.isVisible()) box.reject();
                                        });
    return ok;
  }

  static QLineEdit& Line(QDialog& box) { return *box.findChild<QLineEdit*>("LookupText"); }
  static QListWidget& List(QDialog& box) { return *box.findChild<QListWidget*>("LookupChoices"); }
  static void Down(QDialog& box, int times) {
    for (int i = 0; i < times; ++i) QTest::keyClick(&Line(box), Qt::Key_Down);
  }

  TLookupDialog dialog_;
  std::vector<std::pair<std::string, int>> acted_;
};

TEST_F(LookupActions, EnterOnAnActionDoesItAndTheBoxStaysOpen) {
  dialog_.SetText(core::Utf8Text("ab"));
  std::vector<bool> openAfter;
  std::string textAfter;
  const bool taken = Run([&](QDialog& box) {
    Down(box, 2);  // "Copy as upper: ab"
    QTest::keyClick(&Line(box), Qt::Key_Return);
    openAfter.push_back(box.isVisible());
    Down(box, 1);
    box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    openAfter.push_back(box.isVisible());
    textAfter = Line(box).text().toStdString();
    // A choice after the actions still closes the box with it.
    QTest::keyClick(&Line(box), Qt::Key_Up);
    QTest::keyClick(&Line(box), Qt::Key_Up);
    QTest::keyClick(&Line(box), Qt::Key_Up);
    QTest::keyClick(&Line(box), Qt::Key_Return);
  });
  EXPECT_EQ(openAfter, (std::vector<bool>{true, true}));
  EXPECT_EQ(textAfter, "ab");
  EXPECT_EQ(acted_, (std::vector<std::pair<std::string, int>>{{"ab", 2}, {"ab", 3}}));
  EXPECT_TRUE(taken);
  EXPECT_EQ(dialog_.ItemIndex(), 0);
}

TEST_F(LookupActions, ADoubleClickOnAnActionDoesIt) {
  dialog_.SetText(core::Utf8Text("x"));
  bool open = false;
  const bool taken = Run([&](QDialog& box) {
    QListWidget& list = List(box);
    const QRect row = list.visualItemRect(list.item(2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
    open = box.isVisible();
  });
  EXPECT_TRUE(open);
  EXPECT_FALSE(taken);
  EXPECT_EQ(acted_, (std::vector<std::pair<std::string, int>>{{"x", 2}}));
}

// Without an OnAct an action does nothing, and the box still stays open.
TEST_F(LookupActions, AnActionWithoutAHandlerLeavesTheBoxOpen) {
  dialog_.OnAct = nullptr;
  dialog_.SetText(core::Utf8Text("x"));
  bool open = false;
  Run([&](QDialog& box) {
    Down(box, 1);
    QTest::keyClick(&Line(box), Qt::Key_Return);
    open = box.isVisible();
  });
  EXPECT_TRUE(open);
}

TEST(IsAction, CountsTheRowsFromTheFirstAction) {
  struct Case {
    std::size_t firstAction;
    int row;
    bool action;
  };
  const Case cases[] = {{2, 1, false}, {2, 2, true},   {2, 5, true},
                        {0, 0, true},  {0, -1, false}, {static_cast<std::size_t>(-1), 100, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(detail::IsAction(c.firstAction, c.row), c.action) << c.firstAction << " " << c.row;
  }
}

}  // namespace
}  // namespace widgets
