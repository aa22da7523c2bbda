#pragma once
// A grid of text cells with one fixed (header) column and row, painted with
// its form's font, without scroll bars or editing.
//
// Moves of the current cell: every move raises OnSelectCell for the target
// before it happens — a left-button press on a data cell (even the current
// one), a key of the grid's own handling, an assignment to Col or Row that
// changes the position, and the clamp of the current cell when a count
// shrinks below it. Keys pressed while the grid has the focus take this path:
// the popup menu's shortcuts, then OnKeyDown (setting the key to 0 cancels
// the rest), then the grid's own keys (arrows, Home/End, Page Up/Down, their
// Ctrl forms), then the menu key, which opens the popup menu at the grid's
// client origin. A right-button press raises OnMouseDown after the grid's
// own press handling; the popup menu opens on the release, at the mouse.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/text.h"
#include "platform/color.h"
#include "platform/design.h"
#include "widgets/canvas.h"
#include "widgets/control.h"
#include "widgets/types.h"

namespace widgets {

namespace detail {
class GridFrame;
}

class TStringGrid : public TControl {
 public:
  explicit TStringGrid(TForm* owner);
  ~TStringGrid() override;

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  // Setting a count may clamp the current cell (raising OnSelectCell first).
  void SetColCount(int count);
  void SetRowCount(int count);
  int FixedCols() const { return 1; }
  int FixedRows() const { return 1; }

  // Cell texts are ANSI bytes; a cell never written is empty. Writing a cell
  // stores the text and repaints that cell; it raises no event.
  const std::string& Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& text);

  // The current cell. Assigning a different value raises OnSelectCell for
  // the target and then moves there; assigning the current value does nothing.
  int Col() const { return col_; }
  int Row() const { return row_; }
  void SetCol(int col);
  void SetRow(int row);
  // Moves the current cell to (col, row) as one move: OnSelectCell once for
  // the target, even when both the column and the row change.
  void MoveTo(int col, int row);

  int DefaultColWidth() const { return colWidth_; }
  int DefaultRowHeight() const { return rowHeight_; }
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  int GridLineWidth() const { return 1; }

  // First data column and row shown after the fixed ones.
  void SetLeftCol(int col);
  void SetTopRow(int row);

  platform::TColor Color() const { return color_; }
  platform::TColor FixedColor() const { return fixedColor_; }
  void SetColor(platform::TColor color);
  void SetFixedColor(platform::TColor color);

  // Pixels the sunken frame takes on each side.
  int FrameWidth() const;

  // The cell under a point of the client area (inside the frame); both -1
  // when the point lies on no cell.
  void MouseToCell(int x, int y, int& col, int& row) const;
  // A cell's rectangle in client coordinates (without its grid lines).
  TRect CellRect(int col, int row) const;
  // A client point in screen coordinates.
  TPoint ClientToScreen(TPoint point) const;
  // The current cell's rectangle in screen pixels, where a menu opened from
  // the keyboard for it stands beside.
  TRect CurrentCellOnScreen() const;

  // The surface being painted; valid only inside OnDrawCell.
  TCanvas& Canvas();

  std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
  std::function<void(Word& key, TShiftState shift)> OnKeyDown;
  std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseDown;
  std::function<void(int col, int row, const TRect& rect, TGridDrawState state)> OnDrawCell;
  // The name assistive technology (a screen reader) reads for a cell, in
  // UTF-8: it may name what no ANSI text can ("drawn as ¥"). Without a
  // handler, or when it gives the empty text, a cell is read by its text.
  // A header's name is also where the cells of its line say they lie.
  std::function<core::Utf8Text(int col, int row)> OnGetCellName;

  // The name assistive technology gives the grid as a whole (ANSI bytes).
  void SetAccessibleName(const std::string& ansiName);

  // The order in which assistive technology reads the data cells: row by
  // row (the default) or column by column, as the program's content runs.
  enum class TCellOrder { RowByRow, ColumnByColumn };
  TCellOrder AccessibleCellOrder() const { return cellOrder_; }
  void SetAccessibleCellOrder(TCellOrder order);
  // Tells assistive technology that the program filled every cell anew, so
  // that they are read afresh, as after a change of shape.
  void RenewCells() { ShapeChanged(); }
  // Repaints every cell: what the draw-cell handler draws has changed (the
  // code page the texts are drawn in) while the texts have not.
  void Invalidate() { RepaintAll(); }
  // Counts the changes of the grid's shape (its counts or its reading
  // order): the cells assistive technology was given before a change are
  // not the cells after it.
  int ShapeGeneration() const { return shapeGeneration_; }

 private:
  friend class detail::GridFrame;

  detail::GridFrame& Frame() const;

  // What the backend does for the grid's own logic (stringgrid.cpp, shared
  // by the backends): repaint a client rectangle or everything, tell
  // assistive technology of a reset or a move of the current cell (reading
  // indexes, accessiblenames.h; -1 for a cell no longer in the grid), and
  // the client size.
  void RepaintRect(const TRect& clientRect);
  void RepaintAll();
  void AnnounceReset();
  void AnnounceMove(int fromIndex, int toIndex);
  TPoint ClientExtent() const;

  // Raises OnSelectCell for (col, row), then moves there unless the handler
  // refused; a forced move (the clamp after a count shrank) cannot be refused.
  void SelectAndMove(int col, int row, bool forced = false);
  void MoveCurrent(int col, int row);
  // The key path after the toolkit: shortcuts, OnKeyDown, own keys, menu key.
  void HandleKey(Word key, TShiftState shift);
  // The grid's own keys: arrows, Home/End, Page Up/Down and their Ctrl forms.
  void MoveByKey(Word key, TShiftState shift);
  bool IsShownCol(int col) const;
  bool IsShownRow(int row) const;
  // Left edge of a shown column, top edge of a shown row, in client pixels.
  int ColLeft(int col) const;
  int RowTop(int row) const;
  // A cell's rectangle with its trailing grid lines, in client coordinates;
  // empty for a cell not shown. What a change of the cell repaints.
  TRect CellWithLines(int col, int row) const;
  void RepaintCell(int col, int row);
  // The grid's painting on every backend (stringgrid_paint.cpp): the client
  // area in the grid's colour, then each shown cell whose rectangle with
  // its lines `exposed` says needs painting: colours, default text, the
  // draw-cell handler, then a header's raised edge, the focus mark and the
  // grid lines on top. The first draw-cell error of a painting is shown once
  // the painting is over; further ones meanwhile are dropped.
  void PaintClient(TCanvas& canvas, const std::function<bool(const TRect&)>& exposed);
  void PaintCellContent(TCanvas& canvas, int col, int row);
  void PaintCellEdges(TCanvas& canvas, int col, int row);
  platform::TColor GridLineColorAfter(int col, int row) const;
  void ShowErrorAfterPainting(const std::string& message);
  // The backend's: runs `action` once the painting in progress is over.
  void RunAfterPainting(std::function<void()> action);

  // The current cell shows the focus mark from the grid's first focus on:
  // it stays the form's active control while another window is active.
  // The backend calls FocusEntered when the grid receives the focus.
  bool ShowsFocusMark() const { return hadFocus_; }
  void FocusEntered();

  // The left button's press on a point of the client area (selects the data
  // cell under it, even the current one, and starts a drag; a header starts
  // none), a move while it is held (selects each new data cell reached) and
  // its release.
  void LeftButtonDown(int x, int y);
  void LeftButtonDragTo(int x, int y);
  void LeftButtonUp() { leftDragging_ = false; }

  // A change of the counts or of the reading order.
  void ShapeChanged();

  int colCount_ = 5;
  int rowCount_ = 5;
  // [col][row]; after the counts, which it is sized by.
  std::vector<std::vector<std::string>> cells_ = std::vector<std::vector<std::string>>(
      static_cast<std::size_t>(colCount_),
      std::vector<std::string>(static_cast<std::size_t>(rowCount_)));
  int col_ = 1;
  int row_ = 1;
  int colWidth_ = 64;
  int rowHeight_ = 24;
  int leftCol_ = 1;
  int topRow_ = 1;
  platform::TColor color_ = platform::kDesignGridColor;
  platform::TColor fixedColor_ = platform::kDesignFixedColor;
  TCanvas* canvas_ = nullptr;
  TCellOrder cellOrder_ = TCellOrder::RowByRow;
  int shapeGeneration_ = 0;
  bool hadFocus_ = false;
  bool leftDragging_ = false;
  bool drawErrorPending_ = false;
};

}  // namespace widgets
