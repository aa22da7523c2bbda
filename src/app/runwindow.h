#pragma once
// The seam between the executable and the window. The window needs Qt and
// everything Qt loads; where the window is a module of its own (Linux),
// RunWindow finds it and loads it only now, and where it is linked into the
// executable, RunWindow calls it directly.

namespace app {

// Starts the window with the program's command line and the application id
// it announces to the desktop, and returns the program's exit code.
int RunWindow(int argc, char** argv, const char* appId);

}  // namespace app

// The window's entry point, the one symbol the window module exports (the
// module is built with hidden visibility; where the window is linked in,
// there is nothing to export).
#if defined(__GNUC__) && !defined(_WIN32)
#define CHARTHOS_WINDOW_ENTRY __attribute__((visibility("default")))
#else
#define CHARTHOS_WINDOW_ENTRY
#endif
extern "C" CHARTHOS_WINDOW_ENTRY int CharthosRunWindow(int argc, char** argv, const char* appId);
