// SIGTERM, SIGHUP and SIGINT close the main form the way its close box does:
// the close query runs once, open menus and dialogs end first, and the
// handlers that were there before come back afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <stdexcept>
#include <string>

#include "support/open_watcher.h"
#include "widgets/form.h"
#include "widgets/qt/control_p.h"
#include "widgets/qt/desktop/terminationsignals_p.h"

namespace widgets {
namespace {

using testing_support::OpenWatcher;

// A raised signal has been written to the handler's pipe when raise()
// returns; one pass of the event loop reads it and acts on it, as far as
// anything is done at once.
void HandlePendingSignals() { QApplication::processEvents(); }

// A shown form that counts its close queries.
class SignalledForm : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    form_.OnCloseQuery = [this](bool&) { ++closeQueries_; };
    form_.Show();
  }

  bool WaitUntilClosed() {
    return QTest::qWaitFor([this] { return !detail::QtWidget(form_).isVisible(); }, 5000);
  }

  TForm form_;
  int closeQueries_ = 0;
};

TEST_P(SignalledForm, ClosesTheFormWithOneCloseQuery) {
  TTerminationSignals handler(form_);
  std::raise(GetParam());
  ASSERT_TRUE(WaitUntilClosed());
  EXPECT_EQ(closeQueries_, 1);
  EXPECT_EQ(handler.ReceivedSignal(), GetParam());

  std::raise(GetParam());
  HandlePendingSignals();
  EXPECT_EQ(closeQueries_, 1) << "a second signal asked again";
}

TEST_P(SignalledForm, EndsAnOpenDialogFirst) {
  TTerminationSignals handler(form_);
  QDialog dialog(&detail::QtWidget(form_));
  int dialogResult = -1;
  OpenWatcher watcher(
      OpenWatcher::Kind::Modal, [](QWidget&) { return true; },
      [&](QWidget&) { std::raise(GetParam()); });
  dialogResult = dialog.exec();
  EXPECT_EQ(dialogResult, QDialog::Rejected);
  ASSERT_TRUE(WaitUntilClosed());
  EXPECT_EQ(closeQueries_, 1);
}

TEST_P(SignalledForm, EndsAnOpenPopupMenuFirst) {
  TTerminationSignals handler(form_);
  QMenu menu(&detail::QtWidget(form_));
  menu.addAction("Item");
  OpenWatcher watcher(
      OpenWatcher::Kind::Popup, [](QWidget&) { return true; },
      [&](QWidget&) { std::raise(GetParam()); });
  EXPECT_EQ(menu.exec(detail::QtWidget(form_).mapToGlobal(QPoint(5, 5))), nullptr);
  ASSERT_TRUE(WaitUntilClosed());
  EXPECT_EQ(closeQueries_, 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalledForm, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& info) {
                           switch (info.param) {
                             case SIGTERM: return "Term";
                             case SIGHUP: return "Hup";
                             default: return "Int";
                           }
                         });

// A program told to end waits for nobody: the error of the close the signal
// starts is told on stderr, and no box opens.
TEST(TerminationSignals, TheErrorOfTheSignalledCloseGoesToStderrWithoutABox) {
  TForm form;
  int closeQueries = 0;
  form.OnCloseQuery = [&](bool&) {
    ++closeQueries;
    throw std::runtime_error("cannot write the settings");
  };
  form.Show();
  TTerminationSignals handler(form);
  // A box that opens all the same is ended by a second signal, so that the
  // test fails instead of waiting.
  OpenWatcher watcher(
      OpenWatcher::Kind::Modal, [](QWidget&) { return true; },
      [](QWidget&) { std::raise(SIGTERM); });
  testing::internal::CaptureStderr();
  std::raise(SIGTERM);
  const bool closed = QTest::qWaitFor([&] { return !detail::QtWidget(form).isVisible(); }, 5000);
  const std::string stderrText = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(closed);
  EXPECT_FALSE(watcher.Seen());
  EXPECT_EQ(closeQueries, 1);
  EXPECT_NE(stderrText.find("cannot write the settings"), std::string::npos) << stderrText;
}

// The error box of a close the user started, up when the signal comes: the
// signal ends it, and the close is not asked again.
TEST(TerminationSignals, ASignalEndsTheErrorBoxOfAFailedCloseWithoutAskingAgain) {
  TForm form;
  int closeQueries = 0;
  form.OnCloseQuery = [&](bool&) {
    ++closeQueries;
    throw std::runtime_error("cannot write the settings");
  };
  form.Show();
  TTerminationSignals handler(form);
  OpenWatcher watcher(
      OpenWatcher::Kind::Modal, [](QWidget&) { return true; },
      [](QWidget&) { std::raise(SIGTERM); });
  QTimer::singleShot(0, [&form] { form.Close(); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !detail::QtWidget(form).isVisible(); }, 5000));
  EXPECT_TRUE(watcher.Seen());
  EXPECT_EQ(closeQueries, 1);
}

// A signal during an error box that the form's first showing raises (before
// the form is visible) closes the form once it has been shown.
TEST(TerminationSignals, ASignalDuringTheErrorBoxOfTheFirstShowClosesTheForm) {
  TForm form;
  int closeQueries = 0;
  form.OnShow = [] { throw std::runtime_error("malformed colour"); };
  form.OnCloseQuery = [&](bool&) { ++closeQueries; };
  TTerminationSignals handler(form);
  OpenWatcher watcher(
      OpenWatcher::Kind::Modal, [](QWidget&) { return true; },
      [](QWidget&) { std::raise(SIGTERM); });
  form.Show();
  EXPECT_TRUE(watcher.Seen());
  EXPECT_TRUE(QTest::qWaitFor([&] { return closeQueries == 1; }, 5000));
  EXPECT_FALSE(detail::QtWidget(form).isVisible());
  EXPECT_EQ(handler.ReceivedSignal(), SIGTERM);
}

TEST(TerminationSignals, ThePreviousHandlersComeBack) {
  static volatile std::sig_atomic_t previousRan = 0;
  const auto previous = std::signal(SIGHUP, [](int) { previousRan = 1; });
  {
    TForm form;
    TTerminationSignals handler(form);
  }
  std::raise(SIGHUP);
  EXPECT_EQ(previousRan, 1);
  std::signal(SIGHUP, previous);
}

TEST(TerminationSignals, ASignalIgnoredAtTheStartStaysIgnored) {
  const auto previous = std::signal(SIGHUP, SIG_IGN);  // as nohup starts a program
  {
    TForm form;
    form.Show();
    TTerminationSignals handler(form);
    std::raise(SIGHUP);
    HandlePendingSignals();
    EXPECT_TRUE(detail::QtWidget(form).isVisible());
    EXPECT_EQ(handler.ReceivedSignal(), 0);
  }
  std::signal(SIGHUP, previous);
}

}  // namespace
}  // namespace widgets
