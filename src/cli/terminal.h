#pragma once
// The terminal front end: the same program asked from a command line, with no
// display and without Qt. main() hands it the command line first; only when it
// answers "no" does the window start.
//
//   charthos --help | --version
//   charthos --lookup [--json] TEXT…
//   charthos --table [--8bits] [--vertical] [--raw]
//
// Settings and name files are only read, never created or changed.

#include <optional>

namespace cli {

// Runs the command line when it asks for the terminal front end, writing to
// stdout and stderr, and returns the exit code: 0 done, 1 a TEXT without any
// reading (after the others were printed) or no display for the window, 2 a
// usage error (an unknown option, a missing argument). Returns nullopt when
// the window is wanted (no option, or Qt's own single-dash options such as
// -session or -platform) and there is a display (DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM set): then the caller starts the window.
std::optional<int> RunFromCommandLine(int argc, char** argv);

}  // namespace cli
