// Measurements kept between runs: a window sized at start-up with what an
// earlier run measured, checked against the fonts once it has been painted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <string>

#include "support/temp_dir.h"
#include "widgets/application.h"
#include "widgets/form.h"
#include "widgets/qt/control_p.h"
#include "widgets/qt/desktop/measurements_p.h"

namespace widgets {
namespace {

using testing_support::ReadBytes;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::WriteBytes;

// A form whose size follows its font's line height, as the main window's
// cells do; it fits itself again when told that its measurements were wrong.
struct LineHeightForm {
  LineHeightForm() {
    form.OnShow = [this] { Fit(); };
    form.OnMeasurementsCorrected = [this] {
      ++corrections;
      Fit();
    };
  }
  void Fit() { form.SetClientHeight(10 * TextHeight(form.Font(), "gW")); }

  TForm form;
  int corrections = 0;
};

// How a kept value stands in the cache file: "<key>\t<value>\n".
std::string KeptValue(int value) {
  std::string text = "\t";
  text += std::to_string(value);
  text += '\n';
  return text;
}

// Starts a run of the program: shows the form and waits until it has been
// painted and its measurements checked (the check ends start-up).
void ShowAndSettle(LineHeightForm& window) {
  window.form.Show();
  ASSERT_TRUE(QTest::qWaitFor([] { return !detail::StartingWithKeptMeasurements(); }));
}

class MeasurementsTest : public testing::Test {
 protected:
  std::string CacheFile() const { return cacheHome_ / "charthos/font-measurements"; }

  TempDir cacheHome_;
  ScopedEnv env_{"XDG_CACHE_HOME", cacheHome_.path().c_str()};
};

TEST_F(MeasurementsTest, TheFirstRunMeasuresAndKeepsWhatItMeasured) {
  TApplication::Instance().KeepMeasurementsBetweenRuns();
  LineHeightForm window;
  ShowAndSettle(window);
  const int lineHeight = TextHeight(window.form.Font(), "gW");
  EXPECT_EQ(window.form.ClientHeight(), 10 * lineHeight);
  EXPECT_EQ(window.corrections, 0);
  EXPECT_NE(ReadBytes(CacheFile()).find(KeptValue(lineHeight)), std::string::npos);
}

TEST_F(MeasurementsTest, AKeptValueSizesTheWindowAndAWrongOneIsCorrectedAfterThePaint) {
  TApplication::Instance().KeepMeasurementsBetweenRuns();
  LineHeightForm first;
  ShowAndSettle(first);
  const int lineHeight = TextHeight(first.form.Font(), "gW");
  // A kept value that the fonts no longer give (they changed since).
  std::string kept = ReadBytes(CacheFile());
  const std::string real = KeptValue(lineHeight);
  kept.replace(kept.find(real), real.size(), KeptValue(40));
  WriteBytes(CacheFile(), kept);

  TApplication::Instance().KeepMeasurementsBetweenRuns();
  LineHeightForm second;
  std::vector<int> heightsWhenShown;
  second.form.OnShow = [&] {
    second.Fit();
    heightsWhenShown.push_back(second.form.ClientHeight());
  };
  ShowAndSettle(second);
  EXPECT_EQ(heightsWhenShown, std::vector<int>{400});  // sized with the kept value
  EXPECT_EQ(second.corrections, 1);
  EXPECT_EQ(second.form.ClientHeight(), 10 * lineHeight);
  EXPECT_NE(ReadBytes(CacheFile()).find(real), std::string::npos);
}

// A value no font of that height can give (a damaged cache file) is not
// served: the window is sized with what the font measures from the start.
TEST_F(MeasurementsTest, AnImplausibleKeptValueIsMeasuredInstead) {
  TApplication::Instance().KeepMeasurementsBetweenRuns();
  LineHeightForm first;
  ShowAndSettle(first);
  const int lineHeight = TextHeight(first.form.Font(), "gW");
  for (const int damaged : {40000, -3}) {
    std::string kept = ReadBytes(CacheFile());
    const std::string real = KeptValue(lineHeight);
    ASSERT_NE(kept.find(real), std::string::npos);
    kept.replace(kept.find(real), real.size(), KeptValue(damaged));
    WriteBytes(CacheFile(), kept);

    TApplication::Instance().KeepMeasurementsBetweenRuns();
    LineHeightForm second;
    std::vector<int> heightsWhenShown;
    second.form.OnShow = [&] {
      second.Fit();
      heightsWhenShown.push_back(second.form.ClientHeight());
    };
    ShowAndSettle(second);
    EXPECT_EQ(heightsWhenShown, std::vector<int>{10 * lineHeight}) << damaged;
    EXPECT_EQ(second.corrections, 0) << damaged;
    EXPECT_NE(ReadBytes(CacheFile()).find(real), std::string::npos) << damaged;
  }
}

// A kept value that could be a measurement of the font but makes the window
// larger than the screen is checked before the window is shown: it never
// appears at that size, whose first paint alone would take seconds.
TEST_F(MeasurementsTest, AKeptValueTooLargeForTheScreenIsCheckedBeforeTheWindowShows) {
  TFont large;
  large.SetHeight(-60);
  TApplication::Instance().KeepMeasurementsBetweenRuns();
  LineHeightForm first;
  first.form.SetFont(large);
  ShowAndSettle(first);
  const int lineHeight = TextHeight(large, "gW");
  const int screenHeight = QGuiApplication::primaryScreen()->availableSize().height();
  ASSERT_LE(10 * lineHeight, screenHeight) << "the fitted window must fit the screen";
  // A value the font's height allows (no glyph is more than four times as
  // tall), ten lines of which are taller than the screen.
  const int wrong = screenHeight / 10 + 100;
  ASSERT_LE(wrong, 4 * 60);
  std::string kept = ReadBytes(CacheFile());
  const std::string real = KeptValue(lineHeight);
  ASSERT_NE(kept.find(real), std::string::npos);
  kept.replace(kept.find(real), real.size(), KeptValue(wrong));
  WriteBytes(CacheFile(), kept);

  TApplication::Instance().KeepMeasurementsBetweenRuns();
  LineHeightForm second;
  second.form.SetFont(large);
  second.form.Show();
  EXPECT_EQ(detail::QtWidget(second.form).height(), 10 * lineHeight);
  EXPECT_EQ(second.corrections, 1);
  EXPECT_FALSE(detail::StartingWithKeptMeasurements()) << "checked once, at the show";
  EXPECT_NE(ReadBytes(CacheFile()).find(real), std::string::npos);
}

TEST_F(MeasurementsTest, WithoutKeepingNothingIsServedOrWritten) {
  LineHeightForm window;
  window.form.Show();
  QApplication::processEvents();
  EXPECT_EQ(window.form.ClientHeight(), 10 * TextHeight(window.form.Font(), "gW"));
  EXPECT_FALSE(testing_support::PathExists(CacheFile()));
}

}  // namespace
}  // namespace widgets
