#pragma once
// A main window started from a temporary folder that stands in for the
// executable's: its settings file and name files live there. Helpers drive it
// with real Qt key and mouse events and answer the modal loops (popup menu,
// dialogs, error box) that those events open.

#include <QApplication>
#include <QMenu>
#include <QPoint>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/ansi_text.h"
#include "support/open_watcher.h"
#include "support/temp_dir.h"
#include "ui/charthosmain.h"
#include "widgets/qt/control_p.h"

namespace charthos_test {

using Cell = std::pair<int, int>;
using testing_support::Ansi;
using testing_support::WithModal;

// The settings file the window writes at its close when it had the design's
// values and `left` as its position's Left; LF line ends.
std::string DesignSettingsWritten(int left = 0);

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string SettingsPath() const { return dir_ / "charthos.INI"; }
  std::string FilePath(const std::string& name) const { return dir_ / name; }
  void WriteSettings(const std::string& text);
  std::string ReadSettings() const;

  // Constructs the window (creation handler included) and shows it.
  ui::TCharthosMain& Start();
  ui::TCharthosMain& window() { return *window_; }
  widgets::TStringGrid& grid() { return *window_->StringGrid1; }
  // The toolkit widgets of the window and its grid, which QTest drives.
  QWidget& WindowWidget() { return widgets::detail::QtWidget(*window_); }
  QWidget& GridWidget() { return widgets::detail::QtWidget(*window_->StringGrid1); }

  // Sends a key press (and release) to the grid.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // A press (and release) of `button` in the middle of a cell.
  void Click(int col, int row, Qt::MouseButton button = Qt::LeftButton);
  QPoint CellCenter(int col, int row);
  // Moves the current cell with a left click, as a user selects a code.
  void Select(int col, int row) { Click(col, row); }

  // Records every select-cell event from now on (the handler still runs).
  void RecordSelectCells();
  std::vector<Cell> selectCells;

  std::string Panel(int index) { return window_->StatusBar1->PanelText(index); }

  // What the default error box showed (UTF-8), closed with OK by the test.
  struct ErrorBox {
    bool shown = false;
    std::string text;
    std::string caption;
  };
  // Runs `action` and answers the error box it opens, if any.
  ErrorBox ErrorBoxOf(const std::function<void()>& action);

  // Runs `action`, which opens the popup menu; `inspect` sees the open menu,
  // which is then closed with Esc unless `inspect` chose an item.
  void WithPopup(const std::function<void()>& action, const std::function<void(QMenu&)>& inspect);

  testing_support::TempDir dir_;

 private:
  std::unique_ptr<ui::TCharthosMain> window_;
  // The per-user settings folder inside the test's folder, for the test.
  std::optional<testing_support::ScopedEnv> configHome_;
};

}  // namespace charthos_test
