#pragma once
// Shared by the form, grid and application tests: a window holding one grid
// that records its select-cell events, a watcher for modal boxes and popup
// menus, and pixel helpers.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "widgets/control_p.h"
#include "widgets/form.h"
#include "widgets/stringgrid.h"

namespace widgets::testing_support {

using Cell = std::pair<int, int>;

// Hands the first modal widget (or popup) that opens to `handler`, from
// inside the modal loop that shows it. Checks on every pass of the event
// loop, so it does not depend on when the box appears.
class OpenWatcher {
 public:
  enum class Kind { Modal, Popup };

  OpenWatcher(Kind kind, std::function<void(QWidget&)> handler) {
    QObject::connect(&timer_, &QTimer::timeout, [this, kind, handler] {
      QWidget* open = kind == Kind::Modal ? QApplication::activeModalWidget()
                                          : QApplication::activePopupWidget();
      if (open == nullptr || seen_) return;
      seen_ = true;
      timer_.stop();
      handler(*open);
    });
    timer_.start(0);
  }

  bool Seen() const { return seen_; }

 private:
  QTimer timer_;
  bool seen_ = false;
};

// What the default error box showed.
struct ErrorBoxSeen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttonCount = 0;
};

// Watches for the default error box, reads it and presses OK.
inline std::unique_ptr<OpenWatcher> AnswerErrorBox(ErrorBoxSeen& seen) {
  return std::make_unique<OpenWatcher>(OpenWatcher::Kind::Modal, [&seen](QWidget& widget) {
    auto* box = qobject_cast<QMessageBox*>(&widget);
    ASSERT_NE(box, nullptr);
    seen = {box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size())};
    box->button(QMessageBox::Ok)->click();
  });
}

// A form whose client area is one grid of `cols` by `rows` cells (header row
// and column included), sized so that it shows every cell exactly.
class GridWindow {
 public:
  static constexpr int kColWidth = 30;
  static constexpr int kRowHeight = 18;

  explicit GridWindow(int cols = 17, int rows = 9) : grid(new TStringGrid(&form)) {
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    grid->SetDefaultColWidth(kColWidth);
    grid->SetDefaultRowHeight(kRowHeight);
    form.SetClientControls(grid, nullptr);
    form.SetClientWidth((kColWidth + grid->GridLineWidth()) * cols + 2 * grid->FrameWidth());
    form.SetClientHeight((kRowHeight + grid->GridLineWidth()) * rows + 2 * grid->FrameWidth());
    grid->OnSelectCell = [this](int col, int row, bool&) { selected.emplace_back(col, row); };
  }

  // The centre of a cell, in the grid widget's coordinates (frame included),
  // as QTest's mouse functions take it.
  QPoint CentreOf(int col, int row) const {
    const TRect rect = grid->CellRect(col, row);
    const int frame = grid->FrameWidth();
    return QPoint(frame + (rect.Left + rect.Right) / 2, frame + (rect.Top + rect.Bottom) / 2);
  }

  // Moves the current cell without recording the move.
  void StartAt(int col, int row) {
    grid->SetCol(col);
    grid->SetRow(row);
    selected.clear();
  }

  Cell Current() const { return {grid->Col(), grid->Row()}; }

  TForm form;
  TStringGrid* grid;
  // The toolkit widgets of the form and the grid, which QTest drives.
  QWidget& formWidget = detail::QtWidget(form);
  QWidget& gridWidget = detail::QtWidget(*grid);
  std::vector<Cell> selected;
};

// The grid as drawn, in the grid widget's coordinates.
inline QImage Snapshot(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace widgets::testing_support
