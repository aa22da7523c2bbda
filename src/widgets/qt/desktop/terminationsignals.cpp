#include "widgets/qt/desktop/terminationsignals_p.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <array>
#include <cerrno>
#include <csignal>

#include "widgets/form.h"
#include "widgets/qt/control_p.h"

namespace widgets {

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};

// The pipe from the handler to the event loop, and the handlers that were in
// place before ours. One set for the process: signals are process-wide.
int pipeRead = -1;
int pipeWrite = -1;
std::array<struct sigaction, kSignals.size()> previousActions{};
volatile std::sig_atomic_t signalReceived = 0;

// Only async-signal-safe work here: one write() of the signal's number.
void OnTerminationSignal(int signalNumber) {
  const int savedErrno = errno;
  signalReceived = 1;
  const auto byte = static_cast<unsigned char>(signalNumber);
  // The write end does not block: when the pipe is full, a signal is already
  // waiting to be read, which is all the event loop needs to know.
  [[maybe_unused]] const ssize_t written = write(pipeWrite, &byte, 1);
  errno = savedErrno;
}

// Popup menus and dialogs run modal loops of their own over the window. They
// end first, as if cancelled, so that the close does not wait behind them.
void EndModalWindows() {
  // Each close ends one popup; a submenu's parent is the next one active.
  for (int i = 0; i < 16 && QApplication::activePopupWidget() != nullptr; ++i) {
    QApplication::activePopupWidget()->close();
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || !window->isModal()) continue;
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
      dialog->reject();
    } else {
      window->close();
    }
  }
}

// Modal loops that were told to end return once the event that ended them is
// over; until then the close would run inside them.
constexpr int kRetryMilliseconds = 10;

bool InsideModalLoop() { return QThread::currentThread()->loopLevel() > 1; }

}  // namespace

TTerminationSignals::TTerminationSignals(TForm& mainForm) : mainForm_(mainForm) {
  signalReceived = 0;
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return;  // the signals keep their defaults
  pipeRead = fds[0];
  pipeWrite = fds[1];
  notifier_ = std::make_unique<QSocketNotifier>(pipeRead, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { OnSignalPending(); });

  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls of the event loop resume instead of failing.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], nullptr, &previousActions[i]);
    // A signal ignored by whoever started the program (nohup, a background
    // job of a shell script) stays ignored.
    if (previousActions[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
  }
}

TTerminationSignals::~TTerminationSignals() {
  if (!notifier_) return;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], &previousActions[i], nullptr);
  }
  notifier_.reset();
  close(pipeRead);
  close(pipeWrite);
  pipeRead = pipeWrite = -1;
}

void TTerminationSignals::OnSignalPending() {
  unsigned char byte = 0;
  while (read(pipeRead, &byte, 1) == 1) {
    if (received_ == 0) received_ = byte;
  }
  CloseMainForm();
}

void TTerminationSignals::CloseMainForm() {
  EndModalWindows();
  if (InsideModalLoop()) {
    QTimer::singleShot(kRetryMilliseconds, notifier_.get(), [this] { CloseMainForm(); });
    return;
  }
  const bool visible = detail::QtWidget(mainForm_).isVisible();
  // A signal during an error box that the form's first showing raised (a
  // malformed stored colour) comes before the form is visible: it is closed
  // once it is.
  if (!visible && !closeIssued_) {
    QTimer::singleShot(kRetryMilliseconds, notifier_.get(), [this] { CloseMainForm(); });
    return;
  }
  // A form that is already closed has written its settings: a second signal
  // does not write them again.
  if (visible) {
    closeIssued_ = true;
    mainForm_.Close();
  }
}

bool TerminationSignalReceived() { return signalReceived != 0; }

}  // namespace widgets
