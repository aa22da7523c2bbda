#include "widgets/qt/accessibility/accessiblegrid_p.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "widgets/qt/accessibility/accessible_p.h"
#include "widgets/qt/qtconvert_p.h"
#include "widgets/stringgrid.h"

namespace widgets::detail {

namespace {

// How long the focus rests on the table after a change of shape at most.
constexpr int kCellFocusLatestMs = 1000;

GridAccessible* TableOf(QWidget* grid) {
  return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid));
}

}  // namespace

// ---- the table ----

GridAccessible::GridAccessible(QWidget* widget, const TStringGrid* grid)
    : QAccessibleWidget(widget, QAccessible::Table), grid_(grid) {}

QAccessibleInterface* GridAccessible::Cell(int col, int row) const {
  if (cellsGeneration_ != grid_->ShapeGeneration()) {
    cells_.Clear();
    cellsGeneration_ = grid_->ShapeGeneration();
  }
  const bool inside = AccessibleReadingIndex(*grid_, col, row) >= 0;
  const std::pair<int, int> key = inside ? std::pair{col, row} : std::pair{-1, -1};
  return cells_.Get(key,
                    [&] { return new GridCellAccessible(widget(), grid_, key.first, key.second); });
}

int GridAccessible::childCount() const { return AccessibleDataCellCount(*grid_); }

QAccessibleInterface* GridAccessible::child(int index) const {
  int col = -1;
  int row = -1;
  if (!AccessibleCellAtReadingIndex(*grid_, index, col, row)) return nullptr;
  return Cell(col, row);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell = dynamic_cast<const GridCellAccessible*>(child);
  if (cell == nullptr || cell->Widget() != widget() || !cell->isValid()) return -1;
  return AccessibleReadingIndex(*grid_, cell->Col(), cell->Row());
}

// Over a header there is no cell: the table itself lies there.
QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
  const TPoint origin = grid_->ClientToScreen(TPoint{0, 0});
  int col = -1;
  int row = -1;
  grid_->MouseToCell(x - origin.X, y - origin.Y, col, row);
  return AccessibleReadingIndex(*grid_, col, row) < 0 ? nullptr : Cell(col, row);
}

QAccessibleInterface* GridAccessible::focusChild() const {
  if (!widget()->hasFocus()) return nullptr;
  return Cell(grid_->Col(), grid_->Row());
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
  QAccessibleInterface* cell = column == 0 ? child(row) : nullptr;
  return cell != nullptr ? cell : Cell(-1, -1);
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
  return {Cell(grid_->Col(), grid_->Row())};
}

QString GridAccessible::columnDescription(int /*column*/) const { return {}; }

QString GridAccessible::rowDescription(int row) const {
  int col = -1;
  int gridRow = -1;
  if (!AccessibleCellAtReadingIndex(*grid_, row, col, gridRow)) return {};
  return QString::fromStdString(AccessibleCellPlace(*grid_, col, gridRow));
}

int GridAccessible::rowCount() const {
  if (cellFocusAwaited_) {
    QWidget* grid = widget();
    QTimer::singleShot(0, grid, [grid] {
      if (GridAccessible* awaiting = TableOf(grid)) awaiting->FocusAwaitedCell();
    });
  }
  return AccessibleDataCellCount(*grid_);
}

void GridAccessible::FocusAwaitedCell() {
  if (!cellFocusAwaited_) return;
  cellFocusAwaited_ = false;
  resetPending_ = false;
  if (widget()->hasFocus()) AnnounceFocus();
}

int GridAccessible::CurrentReadingIndex() const {
  return AccessibleReadingIndex(*grid_, grid_->Col(), grid_->Row());
}

// While a change of shape waits to be announced, the moves it brings (a
// clamp, the program placing the current cell anew) are part of it.
void GridAccessible::AnnounceMove(int from, int to) {
  if (resetPending_) return;
  // The bridge reads each cell's selected state when it passes the event on.
  if (from >= 0) {
    QAccessibleEvent unselected(widget(), QAccessible::Selection);
    unselected.setChild(from);
    QAccessible::updateAccessibility(&unselected);
  }
  QAccessibleEvent selected(widget(), QAccessible::Selection);
  selected.setChild(to);
  QAccessible::updateAccessibility(&selected);
  // The focus goes once to where the moves of one event end: a wrap is two
  // moves, and a reader is to hear the cell it ends on, not the one between.
  if (!widget()->hasFocus() || focusPending_) return;
  focusPending_ = true;
  QWidget* grid = widget();
  QTimer::singleShot(0, grid, [grid] {
    GridAccessible* table = TableOf(grid);
    if (table == nullptr) return;
    table->focusPending_ = false;
    if (grid->hasFocus() && !table->resetPending_) table->AnnounceFocus();
  });
}

void GridAccessible::AnnounceFocus() {
  QAccessibleEvent focus(widget(), QAccessible::Focus);
  focus.setChild(CurrentReadingIndex());
  QAccessible::updateAccessibility(&focus);
}

// Once the program is done changing the grid (after the event that changed
// it), the table tells that its children are new; when it has the focus,
// the focus goes to the table itself and then to the current cell, itself a
// new object: a screen reader reads the table's new size, then the cell.
void GridAccessible::AnnounceReset() {
  if (resetPending_) return;
  resetPending_ = true;
  QWidget* grid = widget();
  QTimer::singleShot(0, grid, [grid] {
    GridAccessible* table = TableOf(grid);
    if (table == nullptr) return;
    table->resetPending_ = false;
    QAccessibleEvent reorder(grid, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    QAccessibleEvent added(table->Cell(table->grid_->Col(), table->grid_->Row()),
                           QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&added);
    QAccessibleEvent selected(grid, QAccessible::Selection);
    selected.setChild(table->CurrentReadingIndex());
    QAccessible::updateAccessibility(&selected);
    if (!grid->hasFocus()) return;
    table->resetPending_ = true;  // moves meanwhile end on the cell focused next
    QAccessibleEvent tableFocus(grid, QAccessible::Focus);
    QAccessible::updateAccessibility(&tableFocus);
    // A screen reader drops a focus event when a newer one is already
    // waiting (Orca does): the cell's waits until the reader reads the
    // table's size, or for a while when none does.
    table->cellFocusAwaited_ = true;
    QTimer::singleShot(kCellFocusLatestMs, grid, [grid] {
      if (GridAccessible* awaiting = TableOf(grid)) awaiting->FocusAwaitedCell();
    });
  });
}

// ---- one cell ----

GridCellAccessible::GridCellAccessible(QWidget* widget, const TStringGrid* grid, int col, int row)
    : WidgetPartAccessible(widget),
      grid_(grid),
      col_(col),
      row_(row),
      generation_(grid->ShapeGeneration()) {}

bool GridCellAccessible::isValid() const {
  return widget() != nullptr && generation_ == grid_->ShapeGeneration() &&
         AccessibleReadingIndex(*grid_, col_, row_) >= 0;
}

// Named as the program names it (OnGetCellName), else by its text; described
// by its row and column headers.
QString GridCellAccessible::text(QAccessible::Text type) const {
  if (!isValid()) return {};
  if (type == QAccessible::Name)
    return QString::fromStdString(AccessibleCellName(*grid_, col_, row_));
  if (type == QAccessible::Description)
    return QString::fromStdString(AccessibleCellPlace(*grid_, col_, row_));
  return {};
}

QRect GridCellAccessible::rect() const {
  if (!isValid()) return {};
  const TRect cell = grid_->CellRect(col_, row_);
  const TPoint topLeft = grid_->ClientToScreen(TPoint{cell.Left, cell.Top});
  return QRect(topLeft.X, topLeft.Y, cell.Width(), cell.Height());
}

QAccessible::State GridCellAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  if (!widget()->isVisible()) state.invisible = true;
  state.selectable = true;
  state.focusable = true;
  if (IsCurrent()) {
    state.selected = true;
    state.focused = widget()->hasFocus();
  }
  return state;
}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface)
    return static_cast<QAccessibleTableCellInterface*>(this);
  return nullptr;
}

bool GridCellAccessible::IsCurrent() const { return col_ == grid_->Col() && row_ == grid_->Row(); }

bool GridCellAccessible::isSelected() const { return isValid() && IsCurrent(); }

int GridCellAccessible::rowIndex() const {
  return isValid() ? AccessibleReadingIndex(*grid_, col_, row_) : -1;
}

// ---- events ----

void AnnounceCurrentCell(QWidget* grid, int oldIndex, int newIndex) {
  if (!QAccessible::isActive()) return;
  if (GridAccessible* table = TableOf(grid)) table->AnnounceMove(oldIndex, newIndex);
}

void AnnounceFocusedCell(QWidget* grid) {
  if (!QAccessible::isActive()) return;
  if (GridAccessible* table = TableOf(grid)) table->AnnounceFocus();
}

void AnnounceGridReset(QWidget* grid) {
  if (!QAccessible::isActive()) return;
  if (GridAccessible* table = TableOf(grid)) table->AnnounceReset();
}

}  // namespace widgets::detail
