// main() of the component-layer and window tests: one application object for
// the whole run, on the offscreen platform, in a fixed locale.

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cstdlib>

#include "support/temp_dir.h"
#include "widgets/application.h"

int main(int argc, char** argv) {
  // Qt writes its own colour-dialog settings under $XDG_CONFIG_HOME when the
  // process ends, after main() returns: give it a folder of this run. Made
  // before Qt's own statics, the folder is removed after that write.
  static const testing_support::TempDir configFolder;
  setenv("XDG_CONFIG_HOME", configFolder.path().c_str(), 1);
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
