#pragma once
// Answering the modal loops a test starts: a dialog, the default error box,
// a popup menu. The watcher is set up before the action that opens the
// window and answers it from inside the modal loop that shows it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <type_traits>

namespace testing_support {

// Hands the first modal window (or popup) that opens and that `wanted` takes
// to `answer`, once. It looks on every pass of the event loop, so it does not
// matter when the window appears, and it leaves other windows to other
// watchers. A modal window or popup still open five seconds after the
// watcher started is closed and the test fails, so that a window nobody
// answers cannot hang the run.
class OpenWatcher {
 public:
  enum class Kind { Modal, Popup };

  OpenWatcher(Kind kind, std::function<bool(QWidget&)> wanted,
              std::function<void(QWidget&)> answer);
  OpenWatcher(const OpenWatcher&) = delete;
  OpenWatcher& operator=(const OpenWatcher&) = delete;

  // Whether the window opened and was handed to the answer.
  bool Seen() const { return seen_; }

 private:
  QTimer poll_;
  QTimer giveUp_;
  bool seen_ = false;
};

// A watcher for the first modal window of type `Window` (any, by default).
template <typename Window = QWidget>
std::unique_ptr<OpenWatcher> WhenModalOpens(
    std::type_identity_t<std::function<void(Window&)>> answer) {
  return std::make_unique<OpenWatcher>(
      OpenWatcher::Kind::Modal, [](QWidget& w) { return qobject_cast<Window*>(&w) != nullptr; },
      [answer](QWidget& w) { answer(static_cast<Window&>(w)); });
}

// A watcher for the first popup of type `Popup` (any, by default).
template <typename Popup = QWidget>
std::unique_ptr<OpenWatcher> WhenPopupOpens(
    std::type_identity_t<std::function<void(Popup&)>> answer) {
  return std::make_unique<OpenWatcher>(
      OpenWatcher::Kind::Popup, [](QWidget& w) { return qobject_cast<Popup*>(&w) != nullptr; },
      [answer](QWidget& w) { answer(static_cast<Popup&>(w)); });
}

// Runs `action`, which opens a modal window of type `Window`, and answers
// that window with `answer`, which must close it; the test fails when no such
// window opened.
template <typename Window>
void WithModal(const std::function<void()>& action,
               std::type_identity_t<std::function<void(Window&)>> answer) {
  const auto watcher = WhenModalOpens<Window>(std::move(answer));
  action();
  QApplication::processEvents();
  EXPECT_TRUE(watcher->Seen()) << "no " << Window::staticMetaObject.className() << " opened";
}

// What the default error box showed.
struct ErrorBoxSeen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttonCount = 0;
};

// Watches for the default error box, records it in `seen` and presses OK.
std::unique_ptr<OpenWatcher> AnswerErrorBox(ErrorBoxSeen& seen);

}  // namespace testing_support
