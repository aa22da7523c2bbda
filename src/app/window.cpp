// The window: the application object, the main form and the event loop.
// Built as the window module (or linked into the executable where there is
// no module), entered through CharthosRunWindow.

#include "app/runwindow.h"
#include "ui/charthosmain.h"
#include "widgets/application.h"

#ifdef CHARTHOS_WINDOW_STAMP
// What the executable checks before it loads this module (app/windowmodule.h).
extern "C" CHARTHOS_WINDOW_ENTRY const char CharthosWindowStamp[] =
    "charthos window module stamp: " CHARTHOS_WINDOW_STAMP;
#endif

extern "C" CHARTHOS_WINDOW_ENTRY int CharthosRunWindow(int argc, char** argv, const char* appId) {
  widgets::TApplication application(argc, argv);
  application.SetDesktopFileName(appId);
  application.SetIcon(":/charthos/icons");
  application.KeepMeasurementsBetweenRuns();
  ui::TCharthosMain mainWindow;
  ui::CharthosMain = &mainWindow;
  const int exitCode = application.Run(mainWindow);
  ui::CharthosMain = nullptr;
  return exitCode;
}
