// The lookup box with Qt: the mouse and the buttons, the line's focus and
// selection, UTF-8 both ways, the labels for assistive technology, wrapped
// choices and the place beside the owner. Typing, the keys, MaxLength,
// pasted line breaks and what a screen reader is given, on every backend:
// components/lookupbox_test.cpp.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/open_watcher.h"
#include "widgets/form.h"
#include "widgets/lookupdialog.h"
#include "widgets/qt/control_p.h"

namespace widgets {
namespace {

// What the box shows, read while it is open.
struct Seen {
  // The line's text, read back from the QLineEdit as UTF-8.
  std::string text;
  // True only when the whole non-empty text is selected.
  bool textSelected = false;
  std::vector<std::string> items;
  // Stays -1 when the list has no current row.
  int currentRow = -1;
  bool okEnabled = false;
  // Defaults to true and is overwritten only when the list has at least one row.
  bool messageSelectable = true;
};

// Fixture that sets the captions and a lookup, then runs the box modally with Run.
class LookupBox : public testing::Test {
 protected:
  void SetUp() override {
    dialog_.Caption = core::Utf8Text("Go to code");
    dialog_.TextLabel = core::Utf8Text("&Code or notation:");
    dialog_.ChoicesLabel = core::Utf8Text("&Readings:");
    dialog_.NothingToTake = core::Utf8Text("Nothing to take");
    // Every letter of the text is a choice; "?" has none.
    dialog_.OnLookup = [this](const core::Utf8Text& text) {
      asked_.push_back(text.Units());
      TLookupChoices choices;
      for (char c : text.Units()) {
        if (c != '?') choices.Items.push_back(core::Utf8Text(std::string("letter ") + c));
      }
      if (choices.Items.empty() && !text.empty()) {
        choices.Message = core::Utf8Text("nothing reads as ") + text;
      }
      return choices;
    };
  }

  // Opens the box; `work` runs inside its modal loop and must close it.
  bool Run(const std::function<void(QDialog&)>& work) {
    bool ok = false;
    // The first lambda opens the box; the second is given the open QDialog.
    testing_support::WithModal<QDialog>([&] { ok = dialog_.Execute(nullptr); },
                                        [&work](QDialog& box) {
                                          EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
                                          work(box);
                                          // Rejecting a box that the work left open ends the modal
                                          // loop, so Execute returns false and the test cannot
                                          // hang.
                                          if (box.isVisible()) box.reject();
                                        });
    return ok;
  }

  // The object names must match those the dialog gives its widgets; the result is dereferenced
  // with no null check.
  static QLineEdit& Line(QDialog& box) { return *box.findChild<QLineEdit*>("LookupText"); }
  static QListWidget& List(QDialog& box) { return *box.findChild<QListWidget*>("LookupChoices"); }
  static QPushButton& Button(QDialog& box, QDialogButtonBox::StandardButton which) {
    return *box.findChild<QDialogButtonBox*>()->button(which);
  }

  static Seen Look(QDialog& box) {
    Seen seen;
    seen.text = Line(box).text().toStdString();
    // hasSelectedText rules out an empty line, where an empty selection would equal the empty
    // text.
    seen.textSelected = Line(box).selectedText() == Line(box).text() && Line(box).hasSelectedText();
    for (int i = 0; i < List(box).count(); ++i)
      seen.items.push_back(List(box).item(i)->text().toStdString());
    seen.currentRow = List(box).currentRow();
    seen.okEnabled = Button(box, QDialogButtonBox::Ok).isEnabled();
    // Row 0's flags tell whether a lone message row can be selected.
    if (List(box).count() > 0)
      seen.messageSelectable = (List(box).item(0)->flags() & Qt::ItemIsSelectable) != 0;
    return seen;
  }

  TLookupDialog dialog_;
  std::vector<std::string> asked_;
};

// With three choices, three Downs reach the last row whichever row was current first, so the Up
// lands on row 1.
TEST_F(LookupBox, DownAndUpInTheLinePickAChoice) {
  dialog_.SetText(core::Utf8Text("xyz"));
  const bool taken = Run([](QDialog& box) {
    QTest::keyClick(&Line(box), Qt::Key_Down);
    QTest::keyClick(&Line(box), Qt::Key_Down);
    QTest::keyClick(&Line(box), Qt::Key_Down);  // stays on the last
    QTest::keyClick(&Line(box), Qt::Key_Up);
    // A failing ASSERT returns only from the lambda; Run then rejects the box.
    ASSERT_TRUE(Line(box).hasFocus());
    QTest::keyClick(&Line(box), Qt::Key_Enter);
  });
  EXPECT_TRUE(taken);
  EXPECT_EQ(dialog_.ItemIndex(), 1);
}

TEST_F(LookupBox, TheMouseCanPickAndOkTake) {
  dialog_.SetText(core::Utf8Text("xyz"));
  const bool taken = Run([](QDialog& box) {
    QListWidget& list = List(box);
    // The click makes row 2 ("letter z") current, and OK then takes it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(2)).center());
    Button(box, QDialogButtonBox::Ok).click();
  });
  EXPECT_TRUE(taken);
  EXPECT_EQ(dialog_.ItemIndex(), 2);
}

TEST_F(LookupBox, ADoubleClickTakesAChoice) {
  dialog_.SetText(core::Utf8Text("xy"));
  const bool taken = Run([](QDialog& box) {
    QListWidget& list = List(box);
    const QPoint at = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    // The double-click follows a single click, as a real double-click does.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  });
  EXPECT_TRUE(taken);
  EXPECT_EQ(dialog_.ItemIndex(), 1);
}

TEST_F(LookupBox, ATextWithoutChoicesShowsTheMessageAndCannotBeTaken) {
  Seen seen;
  const bool taken = Run([&](QDialog& box) {
    QTest::keyClicks(&Line(box), "??");
    seen = Look(box);
    QTest::keyClick(&Line(box), Qt::Key_Return);  // OK is disabled: nothing happens
    EXPECT_TRUE(box.isVisible());
    QTest::keyClick(&Line(box), Qt::Key_Escape);
  });
  EXPECT_FALSE(taken);
  EXPECT_EQ(seen.items, std::vector<std::string>{"nothing reads as ??"});
  EXPECT_FALSE(seen.messageSelectable);
  EXPECT_FALSE(seen.okEnabled);
  // A box closed without a taken choice leaves ItemIndex at -1.
  EXPECT_EQ(dialog_.ItemIndex(), -1);
}

TEST_F(LookupBox, EscAndCancelTakeNothing) {
  dialog_.SetText(core::Utf8Text("abc"));
  // The same dialog is run twice; neither run takes a choice.
  EXPECT_FALSE(Run([](QDialog& box) { QTest::keyClick(&Line(box), Qt::Key_Escape); }));
  EXPECT_FALSE(Run([](QDialog& box) { Button(box, QDialogButtonBox::Cancel).click(); }));
  EXPECT_EQ(dialog_.ItemIndex(), -1);
}

TEST_F(LookupBox, TextIsUtf8BothWays) {
  dialog_.SetText(core::Utf8Text("\xEF\xBD\xB1"));  // ｱ
  std::string shown;
  Run([&](QDialog& box) {
    shown = Look(box).text;
    Line(box).insert(QString::fromUtf8("\xC3\xA9"));  // é, in place of the selected text
    QTest::keyClick(&Line(box), Qt::Key_Escape);
  });
  EXPECT_EQ(shown, "\xEF\xBD\xB1");
  // The edit is kept even though the box was closed with Escape.
  EXPECT_EQ(dialog_.Text(), "\xC3\xA9");
  EXPECT_EQ(asked_.back(), "\xC3\xA9");
}

// A letter with 32,766 combining marks, pasted: the line keeps, and the
// lookup reads, no more than the box's limit; the next opening too.
TEST_F(LookupBox, APasteIsCutToTheLimit) {
  // 32,767 UTF-16 units in all: one 'a' followed by 32,766 combining acute accents.
  QString paste = QStringLiteral("a");
  paste += QString(32766, QChar(0x0301));
  std::string shown;
  Run([&](QDialog& box) {
    Line(box).insert(paste);
    shown = Look(box).text;
    QTest::keyClick(&Line(box), Qt::Key_Escape);
  });
  // left(n) keeps the 'a' and n-1 marks. Each mark is two UTF-8 bytes, so cut is 1 + 2(n-1) bytes
  // long.
  const std::string cut = paste.left(dialog_.MaxLength).toStdString();
  EXPECT_EQ(shown, cut);
  EXPECT_EQ(dialog_.Text().Units(), cut);
  // Every text given to OnLookup while the paste was handled is no longer, in bytes, than the cut
  // text.
  for (const std::string& asked : asked_) EXPECT_LE(asked.size(), cut.size());

  // The full paste set from code is cut in the same way when the box opens next.
  dialog_.SetText(core::Utf8Text(paste.toStdString()));
  // The work leaves the box open, so Run rejects it.
  Run([&](QDialog& box) { shown = Look(box).text; });
  EXPECT_EQ(shown, cut);
  EXPECT_LE(asked_.back().size(), cut.size());
}

TEST_F(LookupBox, TheLabelsNameTheLineAndTheListForAssistiveTechnology) {
  std::string lineName;
  std::string listName;
  std::string title;
  Run([&](QDialog& box) {
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(&Line(box));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&List(box));
    lineName = line->text(QAccessible::Name).toStdString();
    listName = list->text(QAccessible::Name).toStdString();
    title = box.windowTitle().toStdString();
  });
  // The ampersand that marks the mnemonic in each label is absent from the accessible names.
  EXPECT_EQ(lineName, "Code or notation:");
  EXPECT_EQ(listName, "Readings:");
  EXPECT_EQ(title, "Go to code");
}

// The description a screen reader hears while the focus stays in the line
// (the events that announce it reach a listener only through a real bridge:
// tests/desktop/accessibility_test.sh and the Orca tests follow them).
class LookupBoxSpoken : public LookupBox {
 protected:
  // The accessible description of the line, not of the list.
  static std::string Description(QDialog& box) {
    return Line(box).accessibleDescription().toStdString();
  }
};

TEST_F(LookupBoxSpoken, TheLineKeepsTheFocusAndItsDescriptionFollowsTheList) {
  std::vector<std::string> heard;
  bool lineFocused = false;
  Run([&](QDialog& box) {
    QTest::keyClicks(&Line(box), "ab");
    heard.push_back(Description(box));
    QTest::keyClick(&Line(box), Qt::Key_Down);
    heard.push_back(Description(box));
    QTest::keyClick(&Line(box), Qt::Key_Up);
    heard.push_back(Description(box));
    QTest::keyClicks(&Line(box), "c");
    QListWidget& list = List(box);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(2)).center());
    heard.push_back(Description(box));
    lineFocused = QApplication::focusWidget() == &Line(box);
  });
  // Just after typing, the description is the first choice alone. Down and Up add the row's
  // position out of the count. After "c" makes three choices, the click on row 2 gives "3 of 3".
  EXPECT_EQ(heard, (std::vector<std::string>{"letter a", "2 of 2: letter b", "1 of 2: letter a",
                                             "3 of 3: letter c"}));
  EXPECT_TRUE(lineFocused) << "a click in the list leaves the focus in the line";
}

// ---- the box's shape ----

TEST_F(LookupBox, ALongChoiceWrapsInsideTheList) {
  const std::string longChoice =
      "B1 - hexadecimal - a reading long enough to need a second row (8 bits are off: choosing it "
      "turns them on)";
  // Ignores the text; there are always two choices, the second long.
  dialog_.OnLookup = [&](const core::Utf8Text&) {
    TLookupChoices choices;
    choices.Items = {core::Utf8Text("short"), core::Utf8Text(longChoice)};
    return choices;
  };
  QRect shortRow;
  QRect longRow;
  int listWidth = 0;
  bool minimise = true;
  bool maximise = true;
  Run([&](QDialog& box) {
    QListWidget& list = List(box);
    shortRow = list.visualItemRect(list.item(0));
    longRow = list.visualItemRect(list.item(1));
    listWidth = list.viewport()->width();
    // The box's window flags ask for no minimise and no maximise button.
    minimise = box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
    maximise = box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
  });
  // The long row ends inside the viewport, so it wraps rather than scrolling sideways. It must be
  // at least twice the short row's height, less 2 pixels of slack.
  EXPECT_LE(longRow.right(), listWidth);
  EXPECT_GE(longRow.height(), 2 * shortRow.height() - 2);
  EXPECT_FALSE(minimise);
  EXPECT_FALSE(maximise);
}

// The box stands beside the window, clear of the chart, where the screen
// has room for it; else it falls back to the other side.
TEST_F(LookupBox, OpensBesideItsOwnersWindow) {
  // Two owner positions. Each pass has its own TForm, destroyed at the end of the pass.
  for (const int left : {20, 400}) {
    TForm owner;
    owner.SetLeft(left);
    owner.SetTop(30);
    owner.SetClientWidth(300);
    owner.SetClientHeight(200);
    owner.Show();
    QWidget& window = detail::QtWidget(owner);
    // The frame geometry is read only after the owner is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect ownerFrame = window.frameGeometry();
    const QRect area = window.screen()->availableGeometry();
    QRect boxFrame;
    // The owner is passed to Execute for placement; the work records the box's frame and closes it
    // at once.
    testing_support::WithModal<QDialog>([&] { dialog_.Execute(&owner); },
                                        [&](QDialog& box) {
                                          boxFrame = box.frameGeometry();
                                          box.reject();
                                        });
    // The box must not overlap its owner, must lie within the screen's available area, must share
    // the owner's top and must be at most 360 pixels wide.
    EXPECT_FALSE(boxFrame.intersects(ownerFrame)) << left;
    EXPECT_TRUE(area.contains(boxFrame)) << left;
    EXPECT_EQ(boxFrame.top(), ownerFrame.top()) << left;
    EXPECT_LE(boxFrame.width(), 360) << left;
  }
}

}  // namespace
}  // namespace widgets
