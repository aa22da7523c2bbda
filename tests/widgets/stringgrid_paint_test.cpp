// The grid as the user sees it with Qt: geometry (every cell shown exactly
// inside the frame), the draw-cell event and its canvas, no focus rectangle
// before the first focus, and repainting only what a move changed. Colours,
// grid lines and the focus mark on every backend: components/grid_test.cpp.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

#include <set>
#include <stdexcept>

#include "grid_window.h"
#include "support/open_watcher.h"
#include "support/pixels.h"
#include "widgets/font.h"

namespace widgets {
namespace {

using testing_support::Cell;
using testing_support::GridWindow;
using testing_support::Snapshot;

// A palette colour as an 8-bit pixel shows it.
QColor Palette(QPalette::ColorRole role) {
  // Passing through rgb() gives a QColor made from 8-bit channels, so it compares equal to the
  // matching pixel read from a snapshot.
  return QColor(QGuiApplication::palette().color(role).rgb());
}

struct CountsCase {
  const char* name;
  int cols, rows;
};

class GridGeometry : public testing::TestWithParam<CountsCase> {};

TEST_P(GridGeometry, TheSizingFormulaShowsEveryCellExactly) {
  const CountsCase& c = GetParam();
  GridWindow window(c.cols, c.rows);
  TStringGrid& grid = *window.grid;
  EXPECT_EQ(grid.FrameWidth(), 2);
  const QRect client = window.gridWidget.contentsRect();
  // Each cell is followed by a one-pixel grid line: 17 columns of 30 give 31 x 17 = 527 client
  // pixels, and 9 rows of 18 give 19 x 9 = 171.
  EXPECT_EQ(client.width(), (GridWindow::kColWidth + 1) * c.cols);
  EXPECT_EQ(client.height(), (GridWindow::kRowHeight + 1) * c.rows);
  // The last cell's grid line is the client area's last pixel.
  const TRect last = grid.CellRect(c.cols - 1, c.rows - 1);
  // For column 16 of 17: Left = 16 x 31 = 496 and Right = 526, and one line pixel more ends at
  // 527, the client width.
  EXPECT_EQ(last.Right + grid.GridLineWidth(), client.width());
  EXPECT_EQ(last.Bottom + grid.GridLineWidth(), client.height());
}

TEST_P(GridGeometry, MouseToCellFindsEveryCellFromItsCorners) {
  const CountsCase& c = GetParam();
  GridWindow window(c.cols, c.rows);
  for (int row = 0; row < c.rows; ++row) {
    for (int col = 0; col < c.cols; ++col) {
      const TRect rect = window.grid->CellRect(col, row);
      EXPECT_EQ(rect.Width(), GridWindow::kColWidth);
      int hitCol, hitRow;
      window.grid->MouseToCell(rect.Left, rect.Top, hitCol, hitRow);
      EXPECT_EQ(Cell(hitCol, hitRow), Cell(col, row));
      // Right and Bottom are exclusive, so Right - 1 and Bottom - 1 are the cell's last inner
      // pixel.
      window.grid->MouseToCell(rect.Right - 1, rect.Bottom - 1, hitCol, hitRow);
      EXPECT_EQ(Cell(hitCol, hitRow), Cell(col, row));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, GridGeometry,
                         testing::Values(CountsCase{"Horizontal", 17, 9},
                                         CountsCase{"Vertical", 9, 17},
                                         CountsCase{"EightBits", 17, 17}),
                         [](const auto& info) { return info.param.name; });

struct PointCase {
  const char* name;
  int x, y;
  Cell cell;
};

class GridMouseToCell : public testing::TestWithParam<PointCase> {};

// Cells are 30 x 18, each followed by its grid line; 17 x 9 cells make a
// client area of 527 x 171.
TEST_P(GridMouseToCell, NamesTheCellUnderAClientPoint) {
  const PointCase& c = GetParam();
  GridWindow window(17, 9);
  int col, row;
  window.grid->MouseToCell(c.x, c.y, col, row);
  EXPECT_EQ(Cell(col, row), c.cell);
}

// Traces: x 30 is column 0's own line, so (30, 18) is still (0, 0); (31, 19) is (1, 1); 526 = 16 x
// 31 + 30 is column 16. A point outside on either axis gives -1 for both coordinates.
INSTANTIATE_TEST_SUITE_P(Points, GridMouseToCell,
                         testing::Values(PointCase{"Origin", 0, 0, {0, 0}},
                                         PointCase{"TrailingLineBelongsToTheCell", 30, 18, {0, 0}},
                                         PointCase{"FirstPixelAfterTheLine", 31, 19, {1, 1}},
                                         PointCase{"LastClientPixel", 526, 170, {16, 8}},
                                         PointCase{"RightOfTheClientArea", 527, 5, {-1, -1}},
                                         PointCase{"BelowTheClientArea", 5, 171, {-1, -1}},
                                         PointCase{"LeftOfTheClientArea", -1, 5, {-1, -1}}),
                         [](const auto& info) { return info.param.name; });

TEST(GridGeometryMisc, ClientToScreenCountsTheFrame) {
  GridWindow window;
  // Moving the form keeps screen coordinates apart from widget ones.
  window.formWidget.move(100, 50);
  const TPoint screen = window.grid->ClientToScreen(TPoint{3, 4});
  // The 2-pixel frame lies between the widget's edge and the client area, so client (3, 4) is
  // widget (5, 6).
  const QPoint expected = window.gridWidget.mapToGlobal(QPoint(2 + 3, 2 + 4));
  EXPECT_EQ(QPoint(screen.X, screen.Y), expected);
}

class GridPaint : public testing::Test {
 protected:
  void SetUp() override {
    window_.grid->SetColor(platform::clAqua);
    window_.grid->SetFixedColor(platform::clYellow);
    // The current cell (2, 2) is neither fixed nor at the grid's edge, so its colours differ from
    // both the aqua cells and the yellow fixed ones.
    window_.StartAt(2, 2);
  }

  // A pixel of a cell, `dx`/`dy` from its top-left corner, in the grid widget.
  QColor Pixel(const QImage& image, Cell cell, int dx, int dy) const {
    const TRect rect = window_.grid->CellRect(cell.first, cell.second);
    const int frame = window_.grid->FrameWidth();
    // CellRect is in client coordinates, while the snapshot includes the frame.
    return image.pixelColor(frame + rect.Left + dx, frame + rect.Top + dy);
  }
  QColor Centre(const QImage& image, Cell cell) const {
    return Pixel(image, cell, GridWindow::kColWidth / 2, GridWindow::kRowHeight / 2);
  }

  // Five columns and four rows: column 0 and row 0 are fixed, which leaves 4 x 3 normal cells.
  GridWindow window_{5, 4};
};

TEST_F(GridPaint, HeaderEdgeIsDrawnOverWhatTheHandlerDrew) {
  window_.grid->OnDrawCell = [this](int, int, const TRect& rect, TGridDrawState) {
    TCanvas& canvas = window_.grid->Canvas();
    canvas.SetBrushColor(platform::clRed);
    canvas.FillRect(rect);
  };
  const QImage image = Snapshot(window_.gridWidget);
  EXPECT_EQ(Centre(image, {3, 3}), QColor(255, 0, 0));
  EXPECT_EQ(Centre(image, {3, 0}), QColor(255, 0, 0));
  // The handler filled the header cell red, yet its corners show the raised edge, so the edge is
  // drawn after the handler returns.
  EXPECT_EQ(Pixel(image, {3, 0}, 0, 0), Palette(QPalette::Light)) << "raised edge, top-left";
  const int right = GridWindow::kColWidth - 1;
  const int bottom = GridWindow::kRowHeight - 1;
  EXPECT_EQ(Pixel(image, {3, 0}, right, bottom), Palette(QPalette::Dark)) << "bottom-right";
}

TEST_F(GridPaint, DrawCellHearsEveryCellWithTheCanvasTheGridPrepared) {
  TFont font;
  font.SetName("IPAPGothic");
  font.SetColor(platform::clRed);
  // The face and colour are set on the form only; the canvas handed to the handler takes them from
  // there.
  window_.form.SetFont(font);
  struct Drawn {
    TRect rect;
    TGridDrawState state;
    platform::TColor brush;
    platform::TColor textColor;
    std::string face;
  };
  std::map<Cell, Drawn> drawn;
  window_.grid->OnDrawCell = [&](int col, int row, const TRect& rect, TGridDrawState state) {
    const TCanvas& canvas = window_.grid->Canvas();
    drawn[{col, row}] = {rect, state, canvas.BrushColor(), canvas.Font().Color(),
                         canvas.Font().Name()};
  };
  Snapshot(window_.gridWidget);
  // The map keeps one entry per cell, so 20 entries mean that all 5 x 4 cells were drawn at least
  // once.
  ASSERT_EQ(drawn.size(), 5u * 4u);
  for (const auto& [cell, d] : drawn) {
    const bool fixed = cell.first == 0 || cell.second == 0;
    const bool current = cell == Cell(2, 2);
    EXPECT_EQ(d.rect, window_.grid->CellRect(cell.first, cell.second));
    EXPECT_EQ(d.face, "IPAPGothic");
    if (current) {
      // The current cell is drawn selected, with highlight colours in place of the cell colours
      // and the form font's colour.
      EXPECT_EQ(d.state, gdSelected);
      EXPECT_EQ(d.brush, platform::clHighlight);
      EXPECT_EQ(d.textColor, platform::clHighlightText);
    } else {
      EXPECT_EQ(d.state, fixed ? gdFixed : 0u);
      EXPECT_EQ(d.brush, fixed ? platform::clYellow : platform::clAqua);
      EXPECT_EQ(d.textColor, platform::clRed);
    }
  }
}

TEST_F(GridPaint, DefaultDrawingPutsTheTextTwoPixelsInFromTheCellsCorner) {
  window_.grid->SetCells(3, 3, "Wg");
  const TRect rect = window_.grid->CellRect(3, 3);
  // Both snapshots are measured over this same rectangle, 2 pixels down and right of CellRect's
  // corner.
  const QRect area(rect.Left + 2, rect.Top + 2, rect.Width(), rect.Height());
  const QImage byGrid = Snapshot(window_.gridWidget);
  // The same text drawn by a handler at the cell's very corner.
  window_.grid->OnDrawCell = [this](int col, int row, const TRect& r, TGridDrawState) {
    TCanvas& canvas = window_.grid->Canvas();
    canvas.FillRect(r);
    canvas.DrawTextIn(window_.grid->Cells(col, row), r, TextAlign::kLeft);
  };
  const QImage atCorner = Snapshot(window_.gridWidget);
  // Aqua is the cells' colour set in SetUp, and both snapshots are searched with it.
  const QRect defaultInk = testing_support::InkBounds(byGrid, area, QColor(0, 255, 255));
  const QRect cornerInk = testing_support::InkBounds(atCorner, area, QColor(0, 255, 255));
  ASSERT_FALSE(cornerInk.isEmpty());
  // The grid's own drawing of the text starts two pixels right and down from the same text drawn
  // at the cell's corner.
  EXPECT_EQ(defaultInk.topLeft(), cornerInk.topLeft() + QPoint(2, 2));
}

// A grid never focused shows no mark (only a hidden window can be painted
// so here); what follows the first focus: components/grid_test.cpp.
TEST_F(GridPaint, NoFocusRectangleBeforeTheFirstFocus) {
  const QColor highlight = Palette(QPalette::Highlight);
  // Never focused, the current cell's top-left pixel is plain highlight; after the first focus
  // something else is drawn there.
  EXPECT_EQ(Pixel(Snapshot(window_.gridWidget), {2, 2}, 0, 0), highlight) << "never focused";
  window_.form.Show();
  QApplication::processEvents();  // the window's activation
  ASSERT_TRUE(window_.gridWidget.hasFocus());
  EXPECT_NE(Pixel(Snapshot(window_.gridWidget), {2, 2}, 0, 0), highlight) << "focused";
}

TEST_F(GridPaint, ADrawCellErrorIsShownOnceThePaintingIsOver) {
  window_.grid->OnDrawCell = [this](int col, int row, const TRect& rect, TGridDrawState) {
    // The error comes from the middle of the paint, after earlier cells and before later ones.
    if (col == 3 && row == 3) throw std::runtime_error("draw");
    TCanvas& canvas = window_.grid->Canvas();
    canvas.SetBrushColor(platform::clRed);
    canvas.FillRect(rect);
  };
  testing_support::ErrorBoxSeen seen;
  const auto watcher = testing_support::AnswerErrorBox(seen);
  const QImage image = Snapshot(window_.gridWidget);
  // The snapshot's paint returns without the box opening inside it.
  EXPECT_FALSE(watcher->Seen()) << "no modal box inside the paint event";
  EXPECT_EQ(Centre(image, {3, 2}), QColor(255, 0, 0)) << "the other cells were drawn";
  QApplication::processEvents();
  // The box opens only on the next pass of the event loop, and its text is the error's message
  // with a full stop added: "draw" is shown as "draw.".
  EXPECT_EQ(seen.text, "draw.");
}

TEST_F(GridPaint, AMoveRepaintsOnlyTheCellsItLeftAndReached) {
  // A multiset counts repeats, so a cell painted twice after the move also fails the check.
  std::multiset<Cell> drawn;
  window_.grid->OnDrawCell = [&](int col, int row, const TRect&, TGridDrawState) {
    drawn.insert({col, row});
  };
  window_.form.Show();
  QApplication::processEvents();
  ASSERT_FALSE(drawn.empty()) << "the window was never painted";
  drawn.clear();
  // End moves to the last column: in five columns, (2, 2) becomes (4, 2).
  QTest::keyClick(&window_.gridWidget, Qt::Key_End);  // (2, 2) to (4, 2)
  QApplication::processEvents();
  EXPECT_EQ(drawn, (std::multiset<Cell>{{2, 2}, {4, 2}}));
}

}  // namespace
}  // namespace widgets
