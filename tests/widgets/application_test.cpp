// The application object: the default error box that Dispatch shows for an
// error escaping a handler, after which the program carries on; and Run,
// which shows the main form and returns when it closes.

#include <gtest/gtest.h>

#include <QTimer>

#include <stdexcept>

#include "platform/error.h"
#include "support/open_watcher.h"
#include "widgets/application.h"
#include "widgets/form.h"
#include "widgets/qt/control_p.h"

namespace widgets {
namespace {

using testing_support::AnswerErrorBox;
using testing_support::ErrorBoxSeen;

// Each test runs with the application title set so the error box caption can be checked; TearDown
// clears it again so later tests start from an empty title.
class ErrorBox : public testing::Test {
 protected:
  void SetUp() override { TApplication::Instance().SetTitle("Charthos"); }
  void TearDown() override { TApplication::Instance().SetTitle(""); }
};

// One message case: name becomes the test's name suffix, message is the byte string the thrown
// error carries, and shown is the text the box must display for it.
struct MessageCase {
  const char* name;
  std::string message;  // Shift-JIS bytes
  QString shown;
};

class ErrorBoxText : public ErrorBox, public testing::WithParamInterface<MessageCase> {};

// Dispatch runs the handler, and the platform::Error escapes it; the watcher answers the box that
// appears and records its text into seen, so the check runs after Dispatch has returned.
TEST_P(ErrorBoxText, ShowsTheMessageWithTheFullStopRule) {
  ErrorBoxSeen seen;
  const auto watcher = AnswerErrorBox(seen);
  Dispatch([&] { throw platform::Error(GetParam().message); });
  EXPECT_EQ(seen.text, GetParam().shown);
}

// The cases trace the full-stop rule: "Disk full" is shown as "Disk full.", while "Disk full." and
// "Disk full," are shown unchanged; the last case also requires the bytes to be decoded before the
// full stop is appended.
INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxText,
    testing::Values(MessageCase{"PlainGetsAFullStop", "Disk full", "Disk full."},
                    MessageCase{"FullStopKept", "Disk full.", "Disk full."},
                    MessageCase{"BelowTheFullStopKept", "Disk full,", "Disk full,"},
                    // "/x に書き込めません"
                    MessageCase{
                        "JapaneseDecodedWithAFullStop",
                        "/x \x82\xC9\x8F\x91\x82\xAB\x8D\x9E\x82\xDF\x82\xDC\x82\xB9\x82\xF1",
                        QString::fromUtf8("/x に書き込めません.")}),
    [](const auto& info) { return info.param.name; });

// A std::runtime_error gets the same treatment as platform::Error: its text gains a full stop, and
// the box carries the application title, the critical icon and a single button.
TEST_F(ErrorBox, HasTheTitleAsCaptionOneOkButtonAndTheStopIcon) {
  ErrorBoxSeen seen;
  const auto watcher = AnswerErrorBox(seen);
  Dispatch([] { throw std::runtime_error("failed"); });
  EXPECT_EQ(seen.title, "Charthos");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttonCount, 1);
  EXPECT_EQ(seen.text, "failed.");
}

// The handler must run exactly once, and the watcher must report that no box appeared at all.
TEST_F(ErrorBox, AHandlerThatSucceedsShowsNothing) {
  ErrorBoxSeen seen;
  const auto watcher = AnswerErrorBox(seen);
  int runs = 0;
  Dispatch([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(watcher->Seen());
}

// A thrown value that is not an exception object, here an int, produces no box, and Dispatch still
// returns normally so the check is reached.
TEST_F(ErrorBox, AnErrorWithoutAMessageObjectIsDroppedQuietly) {
  ErrorBoxSeen seen;
  const auto watcher = AnswerErrorBox(seen);
  Dispatch([] { throw 42; });
  EXPECT_FALSE(watcher->Seen());
}

// The zero-delay timer can only fire once Run's event loop is running; it checks that the form is
// visible by then and closes it, which lets Run return 0.
TEST(Run, ShowsTheMainFormAndReturnsWhenItCloses) {
  TForm form;
  bool visibleAtShow = true;
  int closeQueries = 0;
  // Records visibility at the moment OnShow fires; the later check expects false, so the handler
  // must run before the widget becomes visible.
  form.OnShow = [&] { visibleAtShow = detail::QtWidget(form).isVisible(); };
  form.OnCloseQuery = [&](bool&) { ++closeQueries; };
  // The timer is tied to the form's widget as its context object, so Qt drops the call if that
  // widget is gone before the loop runs it.
  QTimer::singleShot(0, &detail::QtWidget(form), [&] {
    EXPECT_TRUE(detail::QtWidget(form).isVisible());
    form.Close();
  });
  EXPECT_EQ(TApplication::Instance().Run(form), 0);
  EXPECT_FALSE(visibleAtShow);
  EXPECT_EQ(closeQueries, 1);
  EXPECT_FALSE(detail::QtWidget(form).isVisible());
}

}  // namespace
}  // namespace widgets
