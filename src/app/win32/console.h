#pragma once
// The standard streams of a GUI-subsystem program started from a console.
// Windows gives such a program no console of its own: output redirected to a
// pipe or a file reaches it through the inherited handles, but output meant
// for the console that started it needs that console attached.

namespace app {

// Makes stdout and stderr usable for the terminal front end: redirected
// streams are kept (and switched to binary, so that the bytes are exactly
// those written); any stream that is not redirected goes to the console of
// the parent process, when it has one (AttachConsole). Without a console the
// output goes nowhere, as for any GUI program.
void ConnectStandardStreams();

}  // namespace app
