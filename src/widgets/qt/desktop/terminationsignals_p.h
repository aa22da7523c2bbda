#pragma once
// The signals that ask a desktop program to end — SIGTERM (shutdown without a
// session manager, `kill`), SIGHUP (the terminal that started it closed) and
// SIGINT (Ctrl+C in that terminal) — handled as a close of the main form:
// its close query runs once, as for the close box, and the program ends.
//
// Nothing is done inside the signal handler itself: it writes the signal's
// number into a pipe (the self-pipe trick), and the event loop picks it up
// there like any other event.

#include <memory>

class QSocketNotifier;

namespace widgets {

class TForm;

class TTerminationSignals {
 public:
  // Installs the handlers of the three signals for as long as this object
  // lives; the previous handlers come back when it is destroyed. A signal
  // that is ignored when the object is made (nohup) stays ignored. At most
  // one object may exist at a time.
  explicit TTerminationSignals(TForm& mainForm);
  ~TTerminationSignals();
  TTerminationSignals(const TTerminationSignals&) = delete;
  TTerminationSignals& operator=(const TTerminationSignals&) = delete;

  // The first signal received, 0 while none has arrived.
  int ReceivedSignal() const { return received_; }

 private:
  void OnSignalPending();
  // Ends open menus and dialogs, then closes the main form once their modal
  // loops have returned.
  void CloseMainForm();

  TForm& mainForm_;
  std::unique_ptr<QSocketNotifier> notifier_;
  int received_ = 0;
  bool closeIssued_ = false;
};

// True once one of the signals has arrived while a TTerminationSignals
// object lived: the program is ending, and nothing may wait for the user (an
// error goes to stderr instead of a box).
bool TerminationSignalReceived();

}  // namespace widgets
