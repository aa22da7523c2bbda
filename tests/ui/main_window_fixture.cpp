#include "main_window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>

#include "core/explaintables.h"
#include "platform/ansi.h"
#include "platform/paths.h"

namespace charthos_test {

namespace {

// Polls for a modal widget or popup and hands it to `handler` once. The
// timer runs inside the nested event loop that the modal widget starts.
void WhenOpen(const std::function<QWidget*()>& find, const std::function<void(QWidget&)>& handler,
              bool* seen) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, find, handler, seen] {
    if (QWidget* widget = find()) {
      timer->stop();
      timer->deleteLater();
      *seen = true;
      handler(*widget);
    }
  });
  timer->start();
  // Never leave a test hanging: give up after five seconds.
  QTimer::singleShot(5000, timer, [timer] {
    timer->stop();
    timer->deleteLater();
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  });
}

}  // namespace

void MainWindowTest::SetUp() {
  ASSERT_FALSE(dir_.path().empty());
  platform::SetExecutablePathForTesting(dir_ / "charthos");
  if (const char* config = std::getenv("XDG_CONFIG_HOME")) savedConfigHome_ = config;
  setenv("XDG_CONFIG_HOME", (dir_ / "xdg").c_str(), 1);
  core::ExplainE = {};
  core::ExplainJ = {};
  QGuiApplication::clipboard()->clear();
}

void MainWindowTest::TearDown() {
  if (window_) {
    window_->OnCloseQuery = nullptr;  // a test's window is discarded, not closed by a user
    WindowWidget().hide();
  }
  window_.reset();
  ui::CharthosMain = nullptr;
  platform::SetExecutablePathForTesting("");
  setenv("XDG_CONFIG_HOME", savedConfigHome_.c_str(), 1);
  core::ExplainE = {};
  core::ExplainJ = {};
}

void MainWindowTest::WriteSettings(const std::string& text) {
  testing_support::WriteBytes(SettingsPath(), text);
}

std::string MainWindowTest::ReadSettings() const {
  return testing_support::ReadBytes(SettingsPath());
}

ui::TCharthosMain& MainWindowTest::Start() {
  window_ = std::make_unique<ui::TCharthosMain>();
  ui::CharthosMain = window_.get();
  window_->Show();
  QApplication::processEvents();
  return *window_;
}

void MainWindowTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(&GridWidget(), key, modifiers);
}

QPoint MainWindowTest::CellCenter(int col, int row) {
  const widgets::TRect rect = grid().CellRect(col, row);
  const int frame = grid().FrameWidth();
  return {frame + (rect.Left + rect.Right) / 2, frame + (rect.Top + rect.Bottom) / 2};
}

void MainWindowTest::Click(int col, int row, Qt::MouseButton button) {
  QTest::mouseClick(&GridWidget(), button, Qt::NoModifier, CellCenter(col, row));
}

void MainWindowTest::RecordSelectCells() {
  selectCells.clear();
  auto original = grid().OnSelectCell;
  grid().OnSelectCell = [this, original](int col, int row, bool& canSelect) {
    selectCells.emplace_back(col, row);
    original(col, row, canSelect);
  };
}

MainWindowTest::ErrorBox MainWindowTest::ErrorBoxOf(const std::function<void()>& action) {
  ErrorBox result;
  WhenOpen([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
           [&result](QWidget& widget) {
             auto& box = static_cast<QMessageBox&>(widget);
             result.text = box.text().toStdString();
             result.caption = box.windowTitle().toStdString();
             box.accept();
           },
           &result.shown);
  action();
  QApplication::processEvents();
  return result;
}

void MainWindowTest::WithPopup(const std::function<void()>& action,
                               const std::function<void(QMenu&)>& inspect) {
  bool seen = false;
  WhenOpen([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
           [&inspect](QWidget& widget) {
             auto& menu = static_cast<QMenu&>(widget);
             inspect(menu);
             if (menu.isVisible()) menu.close();
           },
           &seen);
  action();
  QApplication::processEvents();
  EXPECT_TRUE(seen) << "the popup menu did not open";
}

void MainWindowTest::WithModal(const std::function<void()>& action,
                               const std::function<void(QWidget&)>& answer) {
  bool seen = false;
  WhenOpen([] { return QApplication::activeModalWidget(); }, answer, &seen);
  action();
  QApplication::processEvents();
  EXPECT_TRUE(seen) << "no dialog opened";
}

std::string Ansi(const char* utf8) { return platform::Utf8ToAnsi(utf8); }

QAction* FindAction(QMenu& menu, const QString& prefix) {
  for (QAction* action : menu.actions()) {
    if (action->text().startsWith(prefix)) return action;
  }
  return nullptr;
}

}  // namespace charthos_test
