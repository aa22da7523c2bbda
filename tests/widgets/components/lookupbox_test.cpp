// The lookup box on every backend, as the user works it: typing updates the
// choices live, Up and Down pick one, Enter takes it, Esc takes none, a text
// without choices shows the program's message with OK disabled, and the
// line is one line of no more than MaxLength. What a screen reader is given as the
// line's description: the program's summary, the pick, and why Enter took
// nothing (NothingToTake).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "driver.h"
#include "widgets/lookupdialog.h"

namespace widgets {
namespace {

using Step = std::function<void(testing_support::LookupBox&)>;

constexpr Word kUp = KeyCode(VirtualKey::kUp);
constexpr Word kDown = KeyCode(VirtualKey::kDown);
constexpr Word kEnter = KeyCode(VirtualKey::kReturn);
constexpr Word kEscape = KeyCode(VirtualKey::kEscape);

Step Press(Word key) {
  return [key](testing_support::LookupBox& box) { box.Key(key); };
}
Step Type(const std::string& text) {
  return [text](testing_support::LookupBox& box) { box.Type(text); };
}

// Each step's input is handled before the next step runs: a step reads what
// the steps before it did.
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

  bool Run(const std::vector<Step>& steps) {
    return testing_support::RunLookupBox(dialog_, nullptr, steps);
  }

  TLookupDialog dialog_;
  std::vector<std::string> asked_;
};

TEST_F(LookupBox, ChoicesFollowTheTextAsItIsTyped) {
  std::vector<std::string> emptyRows{"not read"};
  bool emptyOk = true;
  std::vector<std::string> rows;
  int current = -1;
  bool ok = false;
  Run({[&](testing_support::LookupBox& box) {
         emptyRows = box.Rows();
         emptyOk = box.OkEnabled();
         box.Type("ab");
       },
       [&](testing_support::LookupBox& box) {
         rows = box.Rows();
         current = box.CurrentRow();
         ok = box.OkEnabled();
       }});
  EXPECT_EQ(asked_, (std::vector<std::string>{"", "a", "ab"}));
  EXPECT_TRUE(emptyRows.empty());
  EXPECT_FALSE(emptyOk);
  EXPECT_EQ(rows, (std::vector<std::string>{"letter a", "letter b"}));
  EXPECT_EQ(current, 0);
  EXPECT_TRUE(ok);
}

TEST_F(LookupBox, EnterTakesTheFirstChoice) {
  dialog_.SetText(core::Utf8Text("xyz"));
  EXPECT_TRUE(Run({Press(kEnter)}));
  EXPECT_EQ(dialog_.ItemIndex(), 0);
}

TEST_F(LookupBox, DownAndUpInTheLinePickAChoice) {
  dialog_.SetText(core::Utf8Text("xyz"));
  const bool taken = Run({Press(kDown), Press(kDown), Press(kDown),  // stays on the last
                          Press(kUp), Press(kEnter)});
  EXPECT_TRUE(taken);
  EXPECT_EQ(dialog_.ItemIndex(), 1);
}

TEST_F(LookupBox, ATextWithoutChoicesShowsTheMessageAndCannotBeTaken) {
  std::vector<std::string> rows;
  int current = 0;
  bool ok = true;
  bool openAfterEnter = false;
  const bool taken = Run({Type("??"),
                          [&](testing_support::LookupBox& box) {
                            rows = box.Rows();
                            current = box.CurrentRow();
                            ok = box.OkEnabled();
                            box.Key(kEnter);  // OK is disabled: nothing happens
                          },
                          [&](testing_support::LookupBox& box) {
                            openAfterEnter = box.IsOpen();
                            box.Key(kDown);  // the message is no choice
                          },
                          [&](testing_support::LookupBox& box) {
                            current = box.CurrentRow();
                            box.Key(kEscape);
                          }});
  EXPECT_FALSE(taken);
  EXPECT_EQ(rows, std::vector<std::string>{"nothing reads as ??"});
  EXPECT_EQ(current, -1);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(openAfterEnter);
  EXPECT_EQ(dialog_.ItemIndex(), -1);
}

TEST_F(LookupBox, EscTakesNothingAndTheTextIsKeptForTheNextOpening) {
  dialog_.SetText(core::Utf8Text("abc"));
  EXPECT_FALSE(Run({Type("q?"), Press(kEscape)}));
  EXPECT_EQ(dialog_.ItemIndex(), -1);
  EXPECT_EQ(dialog_.Text(), "q?") << "typing replaced the selected text";
  std::string shown;
  std::vector<std::string> rows;
  Run({[&](testing_support::LookupBox& box) {
    shown = box.Text();
    rows = box.Rows();
  }});
  EXPECT_EQ(shown, "q?");
  EXPECT_EQ(rows, std::vector<std::string>{"letter q"});
}

// The line holds MaxLength UTF-16 code units of whatever is pasted, typed or
// set; the lookup never reads more, nor does the next opening.
TEST_F(LookupBox, TheLineHoldsNoMoreThanMaxLength) {
  dialog_.MaxLength = 8;
  std::string pasted;
  Run({[](testing_support::LookupBox& box) { box.Paste("abcdefghijkl"); },
       [&](testing_support::LookupBox& box) {
         pasted = box.Text();
         box.Type("mn");  // the line is full: nothing more goes in
       },
       Press(kEscape)});
  EXPECT_EQ(pasted, "abcdefgh");
  EXPECT_EQ(dialog_.Text(), "abcdefgh");
  for (const std::string& asked : asked_) EXPECT_LE(asked.size(), 8u) << asked;

  // A letter outside the basic plane counts two and is never cut in half.
  dialog_.SetText(core::Utf8Text("abcdefg\xF0\x9F\x98\x80xyz"));
  std::string shown;
  Run({[&](testing_support::LookupBox& box) { shown = box.Text(); }});
  EXPECT_EQ(shown, "abcdefg");
  EXPECT_EQ(asked_.back(), "abcdefg");
}

TEST_F(LookupBox, APastedTextWithLineBreaksIsOneLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"1B\n", "1B"},
      {"\r\nESC\r\n", "ESC"},
      {"line\r\nfeed", "line feed"},
      {"a\nb\rc\u2028d", "a b c d"},
  };
  for (const auto& [paste, joined] : cases) {
    std::string shown;
    Run({[&paste](testing_support::LookupBox& box) { box.Paste(paste); },
         [&](testing_support::LookupBox& box) { shown = box.Text(); }});
    EXPECT_EQ(shown, joined) << paste;
    EXPECT_EQ(asked_.back(), joined) << paste;
  }
  // Blanks the user types stay.
  Run({Type(" a ")});
  EXPECT_EQ(dialog_.Text(), " a ");
}

// ---- What a screen reader hears through the line's description ----

TEST_F(LookupBox, TheDescriptionFollowsTheChoicesAndThePick) {
  std::vector<std::string> heard;
  const auto hear = [&heard](testing_support::LookupBox& box) {
    heard.push_back(box.Description());
  };
  Run({Type("ab"), hear, Press(kDown), hear, Press(kUp), hear});
  EXPECT_EQ(heard, (std::vector<std::string>{"letter a", "2 of 2: letter b", "1 of 2: letter a"}));
}

TEST_F(LookupBox, EnterWithNothingToTakeSaysWhy) {
  std::string before;
  std::string after;
  bool open = false;
  Run({Type("?"),
       [&](testing_support::LookupBox& box) {
         before = box.Description();
         box.Key(kEnter);
       },
       [&](testing_support::LookupBox& box) {
         after = box.Description();
         open = box.IsOpen();
       }});
  EXPECT_TRUE(open);
  EXPECT_EQ(before, "nothing reads as ?");
  EXPECT_EQ(after, "Nothing to take: nothing reads as ?");
}

TEST_F(LookupBox, TheProgramsSummaryIsWhatIsHeard) {
  dialog_.OnLookup = [](const core::Utf8Text& text) {
    TLookupChoices choices;
    if (text.empty()) {
      choices.Message = core::Utf8Text("Try:\nx\ny");
      choices.Summary = core::Utf8Text("Try x or y");
    } else {
      choices.Items = {core::Utf8Text("one"), core::Utf8Text("two")};
      choices.Summary = core::Utf8Text("2 choices, first: one");
    }
    return choices;
  };
  std::vector<std::string> emptyRows;
  std::vector<std::string> heard;
  Run({[&](testing_support::LookupBox& box) {
         emptyRows = box.Rows();
         heard.push_back(box.Description());
         box.Type("z");
       },
       [&](testing_support::LookupBox& box) { heard.push_back(box.Description()); }});
  EXPECT_EQ(emptyRows, (std::vector<std::string>{"Try:", "x", "y"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"Try x or y", "2 choices, first: one"}));
}

}  // namespace
}  // namespace widgets
