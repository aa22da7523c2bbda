// The colour dialog driven as a user would: preselection, a chosen colour,
// custom colours defined, OK or Cancel.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QTest>

#include "support/open_watcher.h"
#include "widgets/dialogs.h"

namespace widgets {
namespace {

using platform::TColor;
using Slots = platform::CustomColorSlots;
constexpr std::uint32_t kUnset = platform::kUnsetCustomColor;

// Makes `color` the dialog's current colour and adds it to the custom
// colours with the dialog's own button.
void AddCustomColor(QColorDialog& dialog, const QColor& color) {
  // The colour is made current first because the add button stores the current colour. The button
  // is found by its shown text, mnemonic ampersand included.
  dialog.setCurrentColor(color);
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == "&Add to Custom Colors") {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  }
  // This is reached only when no button has that text. FAIL records a fatal failure and returns
  // from this void helper.
  FAIL() << "no button to add a custom colour";
}

// QColorDialog's custom colour table is static and shared by the whole process, so it can be read
// outside the dialog and compared across openings.
std::array<QColor, 16> ShownCustomColors() {
  std::array<QColor, 16> shown;
  for (int i = 0; i < 16; ++i) shown[i] = QColorDialog::customColor(i);
  return shown;
}

// Slot 0 orange, slot 1 unset, slot 2 white, the rest unset.
Slots SomeSlots() {
  Slots values;
  values.fill(kUnset);
  // Red sits in the low byte, so 0x000080FF is red 0xFF, green 0x80, blue 0x00: the QColor(255,
  // 128, 0) the first test expects in slot 0.
  values[0] = 0x000080FF;
  values[2] = 0x00FFFFFF;
  return values;
}

class ColorDialog : public testing::Test {
 protected:
  // WithModal runs the first callback, which blocks in Execute's modal loop, and hands `work` the
  // QColorDialog once it shows. `work` must close it, and ok keeps Execute's result.
  bool Run(std::function<void(QColorDialog&)> work) {
    bool ok = false;
    testing_support::WithModal<QColorDialog>([&] { ok = dialog_.Execute(nullptr); },
                                             std::move(work));
    return ok;
  }

  TColorDialog dialog_;
};

TEST_F(ColorDialog, OpensWithTheColourAndTheCustomColoursGiven) {
  dialog_.SetColor(platform::Rgb(255, 128, 0));
  dialog_.CustomColors() = SomeSlots();
  QColor current;
  std::array<QColor, 16> custom;
  QRect frame;
  Run([&](QColorDialog& d) {
    current = d.currentColor();
    custom = ShownCustomColors();
    frame = d.frameGeometry();
    d.reject();
  });

  EXPECT_EQ(current, QColor(255, 128, 0));
  EXPECT_EQ(custom[0], QColor(255, 128, 0));
  EXPECT_EQ(custom[1], QColor(Qt::white));  // an unset slot shows white
  EXPECT_EQ(custom[2], QColor(Qt::white));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_NEAR(frame.left() - screen.left(), screen.right() - frame.right(), 1);
  // The space above the box is half the space below it, so the box sits a third of the free height
  // from the top.
  EXPECT_NEAR(2 * (frame.top() - screen.top()), screen.bottom() - frame.bottom(), 2);
}

TEST_F(ColorDialog, OkTakesTheChosenColour) {
  dialog_.SetColor(platform::clWhite);
  const bool ok = Run([](QColorDialog& d) {
    d.setCurrentColor(QColor(128, 128, 255));
    d.accept();
  });

  EXPECT_TRUE(ok);
  // With red in the low byte, 0x00FF8080 is red 0x80, green 0x80, blue 0xFF: the QColor(128, 128,
  // 255) chosen.
  EXPECT_EQ(dialog_.Color(), 0x00FF8080);
}

TEST_F(ColorDialog, SystemColourIsPreselectedAsTheColourItStandsFor) {
  dialog_.SetColor(platform::clWindow);
  const TColor standsFor = ColorToRGB(platform::clWindow);
  QColor current;
  ASSERT_TRUE(Run([&](QColorDialog& d) {
    current = d.currentColor();
    d.accept();
  }));

  EXPECT_EQ(current, QColor(platform::RedOf(standsFor), platform::GreenOf(standsFor),
                            platform::BlueOf(standsFor)));
  EXPECT_EQ(dialog_.Color(), standsFor);
  EXPECT_FALSE(platform::IsSystemColor(dialog_.Color()));
}

TEST_F(ColorDialog, OkReturnsTheCustomColoursAndKeepsUnsetSlots) {
  dialog_.CustomColors() = SomeSlots();
  ASSERT_TRUE(Run([](QColorDialog& d) {
    AddCustomColor(d, QColor(0, 0, 255));  // the first slot, as the dialog starts
    d.accept();
  }));

  Slots expected = SomeSlots();
  // Blue 0xFF in the third byte is the QColor(0, 0, 255) added. Slots 1 and 3 to 15 must stay
  // kUnset rather than come back as the white they showed.
  expected[0] = 0x00FF0000;
  EXPECT_EQ(dialog_.CustomColors(), expected);
}

TEST_F(ColorDialog, CancelLeavesColourAndCustomColoursAndLosesNewDefinitions) {
  dialog_.SetColor(platform::clBtnFace);
  dialog_.CustomColors() = SomeSlots();
  // The blue channel equals the slot number, so every slot differs from what the dialog will show
  // and the check below sees whether Cancel restores the table.
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, QColor(10, 20, i));
  const std::array<QColor, 16> before = ShownCustomColors();

  const bool ok = Run([](QColorDialog& d) {
    AddCustomColor(d, QColor(0, 255, 0));
    d.setCurrentColor(Qt::red);
    d.reject();
  });

  EXPECT_FALSE(ok);
  EXPECT_EQ(dialog_.Color(), platform::clBtnFace);
  EXPECT_EQ(dialog_.CustomColors(), SomeSlots());
  EXPECT_EQ(ShownCustomColors(), before);

  // The next opening shows the slots as they were given, not the lost one.
  QColor first;
  Run([&](QColorDialog& d) {
    first = QColorDialog::customColor(0);
    d.reject();
  });
  EXPECT_EQ(first, QColor(255, 128, 0));
}

}  // namespace
}  // namespace widgets
