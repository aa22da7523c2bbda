// The form's window on every backend: its caption and client area as the
// toolkit shows them, a new size reaching the shown window and its
// controls at once, and the largest client area that keeps the window
// inside the work area of its screen.

#include <gtest/gtest.h>

#include "driver.h"
#include "widgets/form.h"
#include "widgets/stringgrid.h"

namespace widgets {
namespace {

TEST(Form, ShowsItsCaptionAndClientSize) {
  TForm form;
  form.SetCaption("\x95\xB6\x8E\x9A");  // "文字" in Shift-JIS
  form.SetClientWidth(400);
  form.SetClientHeight(200);
  auto* grid = new TStringGrid(&form);
  form.SetClientControls(grid, nullptr);
  form.Show();
  testing_support::ProcessEvents();
  EXPECT_EQ(form.Caption(), "\x95\xB6\x8E\x9A");
  EXPECT_EQ(testing_support::ShownCaption(form), "文字");
  EXPECT_EQ(testing_support::ShownClientSize(form).width, 400);
  EXPECT_EQ(testing_support::ShownClientSize(form).height, 200);

  form.SetClientWidth(320);
  form.SetClientHeight(150);
  EXPECT_EQ(form.ClientWidth(), 320);
  EXPECT_EQ(form.ClientHeight(), 150);
  testing_support::ProcessEvents();
  EXPECT_EQ(testing_support::ShownClientSize(form).width, 320);
  EXPECT_EQ(testing_support::ShownClientSize(form).height, 150);
  // The grid fills the new client area.
  const ScreenRect bounds = testing_support::ControlBounds(*grid);
  EXPECT_EQ(bounds.right - bounds.left, 320);
  EXPECT_EQ(bounds.bottom - bounds.top, 150);

  form.SetCaption("Charthos");
  EXPECT_EQ(testing_support::ShownCaption(form), "Charthos");
}

TEST(Form, ShowGivesTheGridTheFocus) {
  TForm form;
  auto* grid = new TStringGrid(&form);
  form.SetClientControls(grid, nullptr);
  testing_support::Activate(form);
  EXPECT_TRUE(testing_support::HasFocus(*grid));
}

// The largest client area the form gives is one whose window, title bar and
// borders included, fits the work area: the window never opens larger than
// its screen has room for. Windows gives the frame's size before the
// window shows, so there it fills the area exactly; a frame a window
// manager has yet to add is reckoned as a title bar and borders (none come
// on Qt's offscreen platform).
TEST(Form, TheLargestClientSizeFillsTheWorkAreaAndNoMore) {
  TForm form;
  form.SetCaption("Largest");
  form.SetLeft(0);
  form.SetTop(0);
  const ScreenSize largest = form.LargestClientSize();
  const ScreenRect area = testing_support::PrimaryWorkArea();
  ASSERT_GT(largest.width, 0);
  ASSERT_GT(largest.height, 0);
  EXPECT_LE(largest.width, area.right - area.left);
  EXPECT_LE(largest.height, area.bottom - area.top);

  form.SetClientWidth(largest.width);
  form.SetClientHeight(largest.height);
  form.Show();
  testing_support::ProcessEvents();
  const ScreenRect frame = testing_support::ShownFrame(form);
  const ScreenRect shownOn = testing_support::WorkAreaOf(form);
  EXPECT_EQ(testing_support::ShownClientSize(form).width, largest.width);
  EXPECT_EQ(testing_support::ShownClientSize(form).height, largest.height);
  if (testing_support::CurrentBackend() == testing_support::Backend::kWin32) {
    EXPECT_EQ(frame.right - frame.left, shownOn.right - shownOn.left) << "as wide as the area";
    EXPECT_EQ(frame.bottom - frame.top, shownOn.bottom - shownOn.top) << "as tall as the area";
  }
  EXPECT_LE(frame.right - frame.left, shownOn.right - shownOn.left);
  EXPECT_LE(frame.bottom - frame.top, shownOn.bottom - shownOn.top);
  // Where it stands is the window manager's to settle (one may move a window
  // that fills the area); the position the form gives out lies inside it.
  EXPECT_GE(form.Left(), shownOn.left);
  EXPECT_GE(form.Top(), shownOn.top);
  EXPECT_LE(form.Left() + (frame.right - frame.left), shownOn.right);
  EXPECT_LE(form.Top() + (frame.bottom - frame.top), shownOn.bottom);
}

}  // namespace
}  // namespace widgets
