/*
 * Runs each watcher on two timers. poll_, with interval 0, fires on every event-loop pass,
 * including inside the modal loop of the window being waited for. It hands the first matching
 * window to the answer once and then stops. giveUp_ fires once after five seconds, closing
 * whatever popup or modal is still open and failing the test. AnswerErrorBox is one such watcher,
 * taking message boxes that are not questions.
 */
#include "support/open_watcher.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

namespace testing_support {

namespace {

constexpr int kGiveUpMilliseconds = 5000;

QWidget* OpenWindow(OpenWatcher::Kind kind) {
  return kind == OpenWatcher::Kind::Modal ? QApplication::activeModalWidget()
                                          : QApplication::activePopupWidget();
}

// Closes every popup and modal window still open, innermost first.
void CloseLeftOpen() {
  // At most ten windows are closed, and a popup is closed before the modal window under it.
  for (int i = 0; i < 10; ++i) {
    QWidget* open = QApplication::activePopupWidget();
    if (open == nullptr) open = QApplication::activeModalWidget();
    if (open == nullptr) return;
    ADD_FAILURE() << "a " << open->metaObject()->className()
                  << " was still open after five seconds";
    open->close();
  }
}

}  // namespace

OpenWatcher::OpenWatcher(Kind kind, std::function<bool(QWidget&)> wanted,
                         std::function<void(QWidget&)> answer) {
  QObject::connect(&poll_, &QTimer::timeout, [this, kind, wanted, answer] {
    QWidget* open = OpenWindow(kind);
    // A non-matching window is left open for another watcher, and polling continues.
    if (open == nullptr || !wanted(*open)) return;
    // Polling stops before the answer runs, so an answer that starts its own event loop cannot
    // trigger this watcher a second time.
    poll_.stop();
    seen_ = true;
    answer(*open);
  });
  poll_.start(0);
  giveUp_.setSingleShot(true);
  QObject::connect(&giveUp_, &QTimer::timeout, CloseLeftOpen);
  giveUp_.start(kGiveUpMilliseconds);
}

std::unique_ptr<OpenWatcher> AnswerErrorBox(ErrorBoxSeen& seen) {
  // A question (Yes or No) is not the error box: it is left to its own watcher.
  return std::make_unique<OpenWatcher>(
      OpenWatcher::Kind::Modal,
      [](QWidget& w) {
        auto* box = qobject_cast<QMessageBox*>(&w);
        return box != nullptr && box->icon() != QMessageBox::Question;
      },
      [&seen](QWidget& w) {
        auto& box = static_cast<QMessageBox&>(w);
        seen = {box.windowTitle(), box.text(), box.icon(), static_cast<int>(box.buttons().size())};
        box.button(QMessageBox::Ok)->click();
      });
}

}  // namespace testing_support
