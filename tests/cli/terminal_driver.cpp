// The terminal front end alone, as main() runs it, for the build without the
// window (the sanitizer build): the command-line tests run it there in place
// of the program. A command line that asks for the window ends with exit
// code 3, where the program would open it.

#include "cli/terminal.h"

int main(int argc, char** argv) {
  if (const auto exitCode = cli::RunFromCommandLine(argc, argv)) return *exitCode;
  return 3;
}
