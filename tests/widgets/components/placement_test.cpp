// Where a dialog without an owner window stands, on every backend: centred
// across the primary screen's work area, a third of the free height above
// it (screenplacement.h), as the colour dialog and the lookup box show it.

#include <gtest/gtest.h>

#include "driver.h"
#include "widgets/dialogs.h"
#include "widgets/lookupdialog.h"
#include "widgets/screenplacement.h"

namespace widgets {
namespace {

void ExpectPlacedWithoutOwner(const ScreenRect& frame) {
  ASSERT_GT(frame.right - frame.left, 0) << "no box seen";
  const ScreenRect area = testing_support::PrimaryWorkArea();
  const ScreenPoint expected =
      PlacedWithoutOwner({frame.right - frame.left, frame.bottom - frame.top}, area);
  EXPECT_EQ((ScreenPoint{frame.left, frame.top}), expected);
  // Inside the area: the rule never puts it above or left of the area.
  EXPECT_GE(frame.left, area.left);
  EXPECT_GE(frame.top, area.top);
}

TEST(DialogPlacement, TheColourDialogWithoutAnOwnerStandsWhereTheRuleSays) {
  TColorDialog dialog;
  ExpectPlacedWithoutOwner(testing_support::ModalFrame([&] { dialog.Execute(nullptr); }));
}

TEST(DialogPlacement, TheLookupBoxWithoutAnOwnerStandsWhereTheRuleSays) {
  TLookupDialog dialog;
  dialog.Caption = core::Utf8Text("Go to code");
  ScreenRect frame;
  testing_support::RunLookupBox(dialog, nullptr,
                                {[&](testing_support::LookupBox& box) { frame = box.Frame(); }});
  ExpectPlacedWithoutOwner(frame);
}

}  // namespace
}  // namespace widgets
