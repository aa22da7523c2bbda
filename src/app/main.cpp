// Charthos: a chart of the character codes 0x00–0x7F (or 0xFF) that tells
// every form of the selected code and copies any of them to the clipboard.

#include "cli/terminal.h"
#include "ui/charthosmain.h"
#include "widgets/application.h"

int main(int argc, char** argv) {
  // An option asks the terminal front end, which needs no display and no Qt.
  if (const auto exitCode = cli::RunFromCommandLine(argc, argv)) return *exitCode;
  widgets::TApplication application(argc, argv);
  application.SetDesktopFileName(CHARTHOS_APP_ID);
  application.SetIcon(":/charthos/icons");
  application.KeepMeasurementsBetweenRuns();
  ui::TCharthosMain mainWindow;
  ui::CharthosMain = &mainWindow;
  const int exitCode = application.Run(mainWindow);
  ui::CharthosMain = nullptr;
  return exitCode;
}
