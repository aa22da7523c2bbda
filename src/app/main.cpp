// Charthos: a chart of the character codes 0x00–0x7F (or 0xFF) that tells
// every form of the selected code and copies any of them to the clipboard.
//
// The executable holds the terminal front end; the window, with Qt, is
// started through RunWindow only when no terminal option is given, so that a
// lookup loads none of it.

#include "app/runwindow.h"
#include "cli/terminal.h"

int main(int argc, char** argv) {
  if (const auto exitCode = cli::RunFromCommandLine(argc, argv)) return *exitCode;
  return app::RunWindow(argc, argv, CHARTHOS_APP_ID);
}
