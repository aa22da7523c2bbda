// main() of the component-layer and window tests: one application object for
// the whole run, on the offscreen platform, in a fixed locale.

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cstdlib>

#include "widgets/application.h"

int main(int argc, char** argv) {
  // CTest sets these; the same when the test binary is run by hand.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("LC_ALL", "C.UTF-8", 1);
  ::testing::InitGoogleTest(&argc, argv);
  widgets::TApplication app(argc, argv);
  // QApplication's constructor adopts the environment's locale; make sure it
  // is the fixed one whatever the caller's environment held.
  std::setlocale(LC_ALL, "C.UTF-8");
  QLocale::setDefault(QLocale::c());
  return RUN_ALL_TESTS();
}
