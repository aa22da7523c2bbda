#include "widgets/qt/accessibility/accessiblegrid_p.h"

#include <QWidget>
#include <QWindow>

#include "widgets/qt/accessibility/accessible_p.h"
#include "widgets/qt/qtconvert_p.h"
#include "widgets/stringgrid.h"

namespace widgets::detail {

// ---- the table ----

GridAccessible::GridAccessible(QWidget* widget, const TStringGrid* grid)
    : QAccessibleWidget(widget, QAccessible::Table), grid_(grid) {}

QAccessibleInterface* GridAccessible::Cell(int col, int row) const {
  const bool inside = col >= 0 && row >= 0 && col < grid_->ColCount() && row < grid_->RowCount();
  const std::pair<int, int> key = inside ? std::pair{col, row} : std::pair{-1, -1};
  return cells_.Get(key,
                    [&] { return new GridCellAccessible(widget(), grid_, key.first, key.second); });
}

int GridAccessible::childCount() const { return grid_->ColCount() * grid_->RowCount(); }

QAccessibleInterface* GridAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return Cell(index % grid_->ColCount(), index / grid_->ColCount());
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell = dynamic_cast<const GridCellAccessible*>(child);
  if (cell == nullptr || cell->Widget() != widget() || !cell->isValid()) return -1;
  return AccessibleCellIndex(cell->Col(), cell->Row(), grid_->ColCount());
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
  const TPoint origin = grid_->ClientToScreen(TPoint{0, 0});
  int col = -1;
  int row = -1;
  grid_->MouseToCell(x - origin.X, y - origin.Y, col, row);
  return col < 0 ? nullptr : Cell(col, row);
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
  const bool inside = row >= 0 && column >= 0 && row < rowCount() && column < columnCount();
  return inside ? Cell(column + grid_->FixedCols(), row + grid_->FixedRows()) : Cell(-1, -1);
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
  return {Cell(grid_->Col(), grid_->Row())};
}

QString GridAccessible::columnDescription(int column) const {
  return QString::fromStdString(AccessibleCellName(*grid_, column + grid_->FixedCols(), 0));
}

QString GridAccessible::rowDescription(int row) const {
  return QString::fromStdString(AccessibleCellName(*grid_, 0, row + grid_->FixedRows()));
}

int GridAccessible::columnCount() const { return grid_->ColCount() - grid_->FixedCols(); }

int GridAccessible::rowCount() const { return grid_->RowCount() - grid_->FixedRows(); }

// ---- one cell ----

GridCellAccessible::GridCellAccessible(QWidget* widget, const TStringGrid* grid, int col, int row)
    : WidgetPartAccessible(widget), grid_(grid), col_(col), row_(row) {}

bool GridCellAccessible::isValid() const {
  return widget() != nullptr && col_ >= 0 && row_ >= 0 && col_ < grid_->ColCount() &&
         row_ < grid_->RowCount();
}

// A data cell is named as the program names it (OnGetCellName), else by its
// text; a header by its text.
QString GridCellAccessible::text(QAccessible::Text type) const {
  if (type != QAccessible::Name || !isValid()) return {};
  return QString::fromStdString(AccessibleCellName(*grid_, col_, row_));
}

QRect GridCellAccessible::rect() const {
  if (!isValid()) return {};
  const TRect cell = grid_->CellRect(col_, row_);
  const TPoint topLeft = grid_->ClientToScreen(TPoint{cell.Left, cell.Top});
  return QRect(topLeft.X, topLeft.Y, cell.Width(), cell.Height());
}

QAccessible::Role GridCellAccessible::role() const {
  if (row_ == 0) return QAccessible::ColumnHeader;
  if (col_ == 0) return QAccessible::RowHeader;
  return QAccessible::Cell;
}

QAccessible::State GridCellAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  if (!widget()->isVisible()) state.invisible = true;
  if (IsHeader()) return state;
  state.selectable = true;
  state.focusable = true;
  if (IsCurrent()) {
    state.selected = true;
    state.focused = widget()->hasFocus();
  }
  return state;
}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface && !IsHeader())
    return static_cast<QAccessibleTableCellInterface*>(this);
  return nullptr;
}

bool GridCellAccessible::IsCurrent() const { return col_ == grid_->Col() && row_ == grid_->Row(); }

bool GridCellAccessible::isSelected() const { return isValid() && IsCurrent(); }

QList<QAccessibleInterface*> GridCellAccessible::columnHeaderCells() const {
  auto* table = dynamic_cast<GridAccessible*>(parent());
  if (table == nullptr || !isValid()) return {};
  return {table->Cell(col_, 0)};
}

QList<QAccessibleInterface*> GridCellAccessible::rowHeaderCells() const {
  auto* table = dynamic_cast<GridAccessible*>(parent());
  if (table == nullptr || !isValid()) return {};
  return {table->Cell(0, row_)};
}

// ---- events ----

void AnnounceCurrentCell(QWidget* grid, int oldIndex, int newIndex) {
  if (!QAccessible::isActive()) return;
  // The bridge reads each cell's selected state when it passes the event on.
  if (oldIndex >= 0) {
    QAccessibleEvent unselected(grid, QAccessible::Selection);
    unselected.setChild(oldIndex);
    QAccessible::updateAccessibility(&unselected);
  }
  QAccessibleEvent selected(grid, QAccessible::Selection);
  selected.setChild(newIndex);
  QAccessible::updateAccessibility(&selected);
  if (grid->hasFocus()) AnnounceFocusedCell(grid, newIndex);
}

void AnnounceFocusedCell(QWidget* grid, int index) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent focus(grid, QAccessible::Focus);
  focus.setChild(index);
  QAccessible::updateAccessibility(&focus);
}

void AnnounceGridReset(QWidget* grid) {
  if (!QAccessible::isActive()) return;
  QAccessibleTableModelChangeEvent reset(grid, QAccessibleTableModelChangeEvent::ModelReset);
  QAccessible::updateAccessibility(&reset);
}

}  // namespace widgets::detail
