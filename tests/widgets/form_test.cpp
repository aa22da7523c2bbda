// The form: a fixed-size window without maximise box, its show handler run
// once before the window is visible, the close query asked by every way of
// closing, its two controls arranged grid above status bar, and a new client
// size reaching a shown window as one resize.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "grid_window.h"
#include "support/open_watcher.h"
#include "support/resize_recorder.h"
#include "widgets/statusbar.h"

namespace widgets {
namespace {

using testing_support::AnswerErrorBox;
using testing_support::ErrorBoxSeen;
using testing_support::GridWindow;
using testing_support::ResizeRecorder;

TEST(Form, TheShowHandlerRunsOnceWhileTheWindowIsStillHidden) {
  TForm form;
  std::vector<bool> visibleDuringShow;
  form.OnShow = [&] { visibleDuringShow.push_back(detail::QtWidget(form).isVisible()); };
  form.Show();
  EXPECT_TRUE(detail::QtWidget(form).isVisible());
  detail::QtWidget(form).showMinimized();
  detail::QtWidget(form).showNormal();
  form.Show();
  EXPECT_EQ(visibleDuringShow, std::vector<bool>{false});
}

TEST(Form, AnErrorInTheShowHandlerIsShownAndTheWindowShowsAllTheSame) {
  TForm form;
  form.OnShow = [] { throw std::runtime_error("settings"); };
  ErrorBoxSeen seen;
  const auto watcher = AnswerErrorBox(seen);
  form.Show();
  EXPECT_EQ(seen.text, "settings.");
  EXPECT_TRUE(detail::QtWidget(form).isVisible());
}

TEST(Form, CreateRunsTheCreationHandlerAndShowsItsError) {
  TForm form;
  int runs = 0;
  form.OnCreate = [&] {
    ++runs;
    throw std::runtime_error("create");
  };
  ErrorBoxSeen seen;
  const auto watcher = AnswerErrorBox(seen);
  form.Create();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(seen.text, "create.");
}

class FormClose : public testing::Test {
 protected:
  void SetUp() override {
    form_.OnCloseQuery = [this](bool& canClose) {
      ++queries_;
      canClose = allow_;
    };
    form_.Show();
  }

  TForm form_;
  int queries_ = 0;
  bool allow_ = true;
};

TEST_F(FormClose, CloseAsksTheQueryOnceAndCloses) {
  form_.Close();
  EXPECT_EQ(queries_, 1);
  EXPECT_FALSE(detail::QtWidget(form_).isVisible());
}

TEST_F(FormClose, TheToolkitsCloseAsksTheQueryToo) {
  detail::QtWidget(form_).close();  // what the close box, Alt+F4 and the window menu do
  EXPECT_EQ(queries_, 1);
  EXPECT_FALSE(detail::QtWidget(form_).isVisible());
}

TEST_F(FormClose, ARefusalKeepsTheWindowOpen) {
  allow_ = false;
  form_.Close();
  EXPECT_EQ(queries_, 1);
  EXPECT_TRUE(detail::QtWidget(form_).isVisible());
}

TEST_F(FormClose, AFailingQueryIsShownAndTheWindowClosesAllTheSame) {
  form_.OnCloseQuery = [](bool& canClose) {
    canClose = false;
    throw std::runtime_error("cannot write");
  };
  ErrorBoxSeen seen;
  const auto watcher = AnswerErrorBox(seen);
  form_.Close();
  EXPECT_EQ(seen.text, "cannot write.");
  EXPECT_FALSE(detail::QtWidget(form_).isVisible());
}

// At log-off the query is put once; the close that ends the session
// follows without a second one.
TEST_F(FormClose, TheSessionEndAsksOnceForItsClose) {
  EXPECT_TRUE(form_.AskCloseQueryForSessionEnd());
  detail::QtWidget(form_).close();
  EXPECT_EQ(queries_, 1);
  EXPECT_FALSE(detail::QtWidget(form_).isVisible());
}

// A cancelled log-off brings the user back to the window, and the next
// close asks again.
TEST_F(FormClose, AfterACancelledSessionEndTheNextCloseAsksAgain) {
  allow_ = false;
  EXPECT_FALSE(form_.AskCloseQueryForSessionEnd());
  allow_ = true;
  EXPECT_TRUE(form_.AskCloseQueryForSessionEnd());
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&detail::QtWidget(form_), &activate);
  detail::QtWidget(form_).close();
  EXPECT_EQ(queries_, 3);
}

TEST(Form, TheClientSizeIsFixedAndThereIsNoMaximiseBox) {
  TForm form;
  form.SetClientWidth(500);
  form.SetClientHeight(194);
  EXPECT_EQ(form.ClientWidth(), 500);
  EXPECT_EQ(form.ClientHeight(), 194);
  EXPECT_EQ(detail::QtWidget(form).minimumSize(), QSize(500, 194));
  EXPECT_EQ(detail::QtWidget(form).maximumSize(), QSize(500, 194));
  const Qt::WindowFlags flags = detail::QtWidget(form).windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
}

// The caption and the client size as shown: components/form_test.cpp.
TEST(Form, PositionIsTheGivenOne) {
  TForm form;
  form.SetLeft(254);
  form.SetTop(109);
  EXPECT_EQ(form.Left(), 254);
  EXPECT_EQ(form.Top(), 109);
  EXPECT_EQ(detail::QtWidget(form).pos(), QPoint(254, 109));
}

// Positions as a settings file may hold them; the offscreen screen is
// 800 x 800 and the form 500 x 194, unframed.
struct PlacementCase {
  const char* name;
  QPoint given;
  QPoint shown;
};
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class FormPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(FormPlacement, TheWindowShowsWhereItsTitleBarCanBeReached) {
  const PlacementCase& c = GetParam();
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
  TForm form;
  form.SetClientWidth(500);
  form.SetClientHeight(194);
  form.SetLeft(c.given.x());
  form.SetTop(c.given.y());
  form.Show();
  EXPECT_EQ(detail::QtWidget(form).pos(), c.shown);
  EXPECT_EQ(QPoint(form.Left(), form.Top()), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Positions, FormPlacement,
                         testing::Values(PlacementCase{"OnTheScreen", {254, 109}, {254, 109}},
                                         PlacementCase{"PartlyOff", {-400, 500}, {-400, 500}},
                                         PlacementCase{"AboveAndLeft", {-1996, -2234}, {0, 0}},
                                         PlacementCase{"FrameOffset", {-3, -30}, {0, 0}},
                                         PlacementCase{"BelowTheBottom", {100, 790}, {100, 606}},
                                         PlacementCase{"FarRight", {2147483647, 20}, {300, 20}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Wherever the window goes once shown, the position the form gives for it
// to be remembered is one whose title bar can be reached.
TEST(Form, APositionOffEveryScreenIsNeverGivenOut) {
  TForm form;
  form.SetClientWidth(500);
  form.SetClientHeight(194);
  form.Show();
  detail::QtWidget(form).move(-1996, -2234);  // as a window manager might
  ASSERT_EQ(detail::QtWidget(form).pos(), QPoint(-1996, -2234));
  EXPECT_EQ(QPoint(form.Left(), form.Top()), QPoint(0, 0));
  detail::QtWidget(form).move(600, 200);  // partly off, the title bar in reach
  EXPECT_EQ(QPoint(form.Left(), form.Top()), QPoint(600, 200));
}

TEST(Form, TheStatusBarSitsAtTheBottomAndTheGridFillsTheRest) {
  TForm form;
  auto* grid = new TStringGrid(&form);
  auto* status = new TStatusBar(&form, 5);
  status->SetHeight(21);
  form.SetClientControls(grid, status);
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  EXPECT_EQ(detail::QtWidget(*status).geometry(), QRect(0, 179, 300, 21));
  EXPECT_EQ(detail::QtWidget(*grid).geometry(), QRect(0, 0, 300, 179));

  form.Show();
  status->SetHeight(30);  // while the window shows: the form rearranges
  QApplication::processEvents();
  EXPECT_EQ(detail::QtWidget(*status).geometry(), QRect(0, 170, 300, 30));
  EXPECT_EQ(detail::QtWidget(*grid).geometry(), QRect(0, 0, 300, 170));
}

// A window shown with a grid and a status bar, 650x187.
class ShownForm : public testing::Test {
 protected:
  void SetUp() override {
    status_->SetHeight(21);
    form_.SetClientControls(grid_, status_);
    form_.SetClientWidth(650);
    form_.SetClientHeight(187);
    form_.Show();
    QApplication::processEvents();
  }

  TForm form_;
  TStringGrid* grid_ = new TStringGrid(&form_);
  TStatusBar* status_ = new TStatusBar(&form_, 5);
  QWidget& window_ = detail::QtWidget(form_);
};

// A width and then a height set one after the other, as a new layout sets
// them, reach the shown window together: it never takes the new width with
// the old height. The form reads back and arranges for the new size at once.
TEST_F(ShownForm, ANewWidthAndHeightReachTheWindowAsOneResize) {
  ResizeRecorder resizes(window_);
  form_.SetClientWidth(346);
  form_.SetClientHeight(331);
  EXPECT_EQ(form_.ClientWidth(), 346);
  EXPECT_EQ(form_.ClientHeight(), 331);
  EXPECT_EQ(detail::QtWidget(*status_).geometry(), QRect(0, 310, 346, 21));
  EXPECT_EQ(detail::QtWidget(*grid_).geometry(), QRect(0, 0, 346, 310));

  QApplication::processEvents();
  EXPECT_EQ(resizes.sizes, std::vector<std::string>{"346x331"});
  EXPECT_EQ(window_.size(), QSize(346, 331));
  EXPECT_EQ(window_.minimumSize(), QSize(346, 331));
  EXPECT_EQ(window_.maximumSize(), QSize(346, 331));
}

TEST_F(ShownForm, ASizeSetAndSetBackLeavesTheWindowAlone) {
  ResizeRecorder resizes(window_);
  form_.SetClientWidth(346);
  form_.SetClientWidth(650);
  QApplication::processEvents();
  EXPECT_TRUE(resizes.sizes.empty());
  EXPECT_EQ(window_.size(), QSize(650, 187));
}

}  // namespace
}  // namespace widgets
