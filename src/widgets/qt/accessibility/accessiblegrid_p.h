#pragma once
// Internal to the component layer: the string grid as assistive technology
// sees it on Linux, a table of one column whose rows are the data cells in
// the grid's reading order (accessiblenames.h tells why). Each cell is named
// as the program names it and described by its place ("row 1*, column *B").
//
// The table makes each cell interface once per shape of the grid and frees
// them all when the shape changes (its counts or its reading order) or when
// it goes: after a change a screen reader meets new cells, and the focus on
// the current one is news it reads out. A cell of an earlier shape is gone
// to the AT-SPI bridge ("no object"). The table never answers a cell request
// with a null pointer: the AT-SPI bridge of Qt 6.4 dereferences cellAt()
// without a check in several requests (row and column extents, IsSelected,
// GetRowHeader), so a row or column a client asks for outside the table gets
// an invalid stand-in cell instead.

#include <QAccessibleWidget>

#include <utility>

#include "widgets/qt/accessibility/accessiblepart_p.h"

namespace widgets {
class TStringGrid;
}

namespace widgets::detail {

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  // `widget` shows `grid`; both live as long as the interface (the toolkit's
  // cache frees it when the widget is destroyed).
  GridAccessible(QWidget* widget, const TStringGrid* grid);

  // The interface of the data cell (col, row) of the present shape, made on
  // first use. Any other cell is the invalid stand-in.
  QAccessibleInterface* Cell(int col, int row) const;

  // The announcements (accessible_p.h), by reading indexes (-1 for none).
  void AnnounceMove(int from, int to);
  void AnnounceFocus();
  void AnnounceReset();

  // QAccessibleInterface
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableInterface: one column, a row per data cell.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 1; }
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return 1; }
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // The grid selects one cell at a time, never a whole row or column.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // Gives the current cell the focus the table holds since a change of shape.
  void FocusAwaitedCell();
  int CurrentReadingIndex() const;

  const TStringGrid* grid_;
  mutable PartRegistry<std::pair<int, int>> cells_;
  mutable int cellsGeneration_ = -1;  // the grid's shape the cells were made for
  bool resetPending_ = false;
  bool cellFocusAwaited_ = false;
  bool focusPending_ = false;  // a move's focus, given once the event is done
};

// One data cell of the grid (role Cell, with the table-cell interface), of
// the grid's shape when it was made. The stand-in for cells outside the grid
// is a cell at (-1, -1).
class GridCellAccessible : public WidgetPartAccessible, public QAccessibleTableCellInterface {
 public:
  GridCellAccessible(QWidget* widget, const TStringGrid* grid, int col, int row);

  int Col() const { return col_; }
  int Row() const { return row_; }

  // QAccessibleInterface
  bool isValid() const override;
  QString text(QAccessible::Text type) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableCellInterface: its headers are its description.
  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return isValid() ? 0 : -1; }
  int rowIndex() const override;
  int columnExtent() const override { return isValid() ? 1 : 0; }
  int rowExtent() const override { return isValid() ? 1 : 0; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  bool IsCurrent() const;

  const TStringGrid* grid_;
  int col_;
  int row_;
  int generation_;
};

}  // namespace widgets::detail
