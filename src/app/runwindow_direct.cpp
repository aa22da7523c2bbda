// RunWindow where the window is linked into the executable.

#include "app/runwindow.h"

namespace app {

int RunWindow(int argc, char** argv, const char* appId) {
  return CharthosRunWindow(argc, argv, appId);
}

}  // namespace app
