#pragma once
// Internal to the component layer: the string grid as assistive technology
// sees it, a table of its data rows and columns with the header row and
// column as column and row headers.
//
// The table makes each cell interface once and frees them all when it goes
// (when the grid is destroyed; accessiblepart_p.h). A cell outside the grid's present
// counts (after 8-bit mode went off) stays registered but reports itself
// invalid, which the AT-SPI bridge answers as "no object"; it comes back to
// life when the counts grow again. The table never answers a cell request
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

  // The interface of the grid cell (col, row), made on first use. Outside
  // the grid it is the invalid stand-in.
  QAccessibleInterface* Cell(int col, int row) const;

  // QAccessibleInterface
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableInterface: rows and columns count data cells only.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 1; }
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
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
  const TStringGrid* grid_;
  mutable PartRegistry<std::pair<int, int>> cells_;
};

// One cell of the grid: a data cell (role Cell, with the table-cell
// interface), a header of the header row (ColumnHeader, the corner included)
// or of the header column (RowHeader). The stand-in for cells outside the
// grid is a data cell at (-1, -1).
class GridCellAccessible : public WidgetPartAccessible, public QAccessibleTableCellInterface {
 public:
  GridCellAccessible(QWidget* widget, const TStringGrid* grid, int col, int row);

  int Col() const { return col_; }
  int Row() const { return row_; }

  // QAccessibleInterface
  bool isValid() const override;
  QString text(QAccessible::Text type) const override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableCellInterface
  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return isValid() ? col_ - 1 : -1; }
  int rowIndex() const override { return isValid() ? row_ - 1 : -1; }
  int columnExtent() const override { return isValid() ? 1 : 0; }
  int rowExtent() const override { return isValid() ? 1 : 0; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  bool IsHeader() const { return col_ == 0 || row_ == 0; }
  bool IsCurrent() const;

  const TStringGrid* grid_;
  int col_;
  int row_;
};

}  // namespace widgets::detail
