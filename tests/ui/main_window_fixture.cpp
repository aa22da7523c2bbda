/*
 * Sets each test up inside its own temporary folder: SetUp points the executable path and
 * XDG_CONFIG_HOME there and empties both explain tables and the clipboard, and TearDown undoes
 * each of these after discarding the window. Start must run before the key, click and popup
 * helpers, which act on its window. The modal helpers create a watcher before running the action
 * and pump events after it, so a box or menu the action opens is answered before the result is
 * read.
 */
#include "main_window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/explaintables.h"
#include "platform/paths.h"

namespace charthos_test {

void MainWindowTest::SetUp() {
  // Every path below is built inside this folder, so it must exist.
  ASSERT_FALSE(dir_.path().empty());
  platform::SetExecutablePathForTesting(dir_ / "charthos");
  configHome_.emplace("XDG_CONFIG_HOME", (dir_ / "xdg").c_str());
  // Cleared here and again in TearDown, so no test sees tables loaded by an earlier one.
  core::ExplainE = {};
  core::ExplainJ = {};
  QGuiApplication::clipboard()->clear();
}

void MainWindowTest::TearDown() {
  if (window_) {
    window_->OnCloseQuery = nullptr;  // a test's window is discarded, not closed by a user
    WindowWidget().hide();
  }
  // The window is destroyed while the executable path and config folder still point at the test's
  // folder.
  window_.reset();
  platform::SetExecutablePathForTesting("");
  configHome_.reset();
  core::ExplainE = {};
  core::ExplainJ = {};
}

void MainWindowTest::WriteSettings(const std::string& text) {
  testing_support::WriteBytes(SettingsPath(), text);
}

std::string MainWindowTest::ReadSettings() const {
  return testing_support::ReadBytes(SettingsPath());
}

// Replaces any earlier window; processEvents lets queued show-time work run before the test reads
// state.
ui::TCharthosMain& MainWindowTest::Start() {
  window_ = std::make_unique<ui::TCharthosMain>();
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

// The current handler is wrapped rather than replaced, and each cell is stored before it runs, so
// refused moves are recorded too.
void MainWindowTest::RecordSelectCells() {
  selectCells.clear();
  auto original = grid().OnSelectCell;
  grid().OnSelectCell = [this, original](int col, int row, bool& canSelect) {
    selectCells.emplace_back(col, row);
    original(col, row, canSelect);
  };
}

std::string DesignSettingsWritten(int left) {
  return "[MainWindow]\n"
         "Left=" +
         std::to_string(left) +
         "\n"
         "Top=0\n"
         "Vertical=0\n"
         "8bits=0\n"
         "Color=clWindow\n"
         "FixedColor=clBtnFace\n"
         "RawCode=0\n"
         "[Font]\n"
         "Charset=128\n"
         "Color=clWindowText\n"
         "Height=-12\n"
         "Name=" +
         testing_support::kDefaultFace +
         "\n"
         "Pitch=0\n"
         "Style=0\n";
}

MainWindowTest::ErrorBox MainWindowTest::ErrorBoxOf(const std::function<void()>& action) {
  testing_support::ErrorBoxSeen seen;
  const auto watcher = testing_support::AnswerErrorBox(seen);
  action();
  QApplication::processEvents();
  return {watcher->Seen(), seen.text.toStdString(), seen.title.toStdString()};
}

void MainWindowTest::WithPopup(const std::function<void()>& action,
                               const std::function<void(QMenu&)>& inspect) {
  const auto watcher = testing_support::WhenPopupOpens<QMenu>([&inspect](QMenu& menu) {
    inspect(menu);
    // Closed only if still open, so an item chosen inside inspect is not followed by a second
    // close.
    if (menu.isVisible()) menu.close();
  });
  action();
  QApplication::processEvents();
  EXPECT_TRUE(watcher->Seen()) << "the popup menu did not open";
}

}  // namespace charthos_test
