#pragma once
// The chart's rules, apart from any window: where each code stands, the header
// texts and what each data cell shows. Column and row 0 are the header column
// and the header row; data cells are numbered from 1. A "line" is the run of
// 16 codes that share a high hexadecimal digit: a row in the horizontal
// layout, a column in the vertical one.

#include <string>
#include <vector>

namespace core {

// The code of the data cell at (col, row), col and row ≥ 1: horizontally
// (row − 1) × 16 + (col − 1), vertically (col − 1) × 16 + (row − 1).
int CodeAt(int col, int row, bool vertical);

struct Cell {
  int col;
  int row;
  bool operator==(const Cell&) const = default;
};

// Where `code` (0–255) stands: the inverse of CodeAt for the same layout.
Cell CellOfCode(int code, bool vertical);

// Number of lines of the chart: 8 (codes 0x00–0x7F), 16 in 8-bit mode.
int LineCount(bool eightBits);

// Header of a low-digit line position: "*" and the upper-case hexadecimal
// digit (0–15), e.g. "*A".
std::string LowDigitHeader(int digit);

// Header of a line: the upper-case hexadecimal digit (0–15) and "*", e.g. "7*".
std::string HighDigitHeader(int digit);

// The text of the data cell of `code` (0–255). Raw code off: the code's
// ControlMnemonic for 0x00–0x7F ("NUL", "HT ", "SP ", "A", "DEL"). Raw code
// on: blank, byte, blank for 0x00–0x1F; a single blank for 0x20; the byte
// alone for 0x21–0x7F. Codes 0x80–0xFF show blank, byte, blank either way.
std::string ChartCellText(int code, bool rawCode);

// The whole chart for one set of view options: the header column and row,
// each line's header, each code's cell text in its cell, and the empty corner.
// The window's grid and the terminal's table both show this.
class Chart {
 public:
  Chart(bool vertical, bool eightBits, bool rawCode);

  // Columns and rows, headers included: 17 along the low digit, one more
  // than the lines along the high digit.
  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  // The text of the cell at (col, row), both within the counts.
  const std::string& Text(int col, int row) const;

 private:
  int colCount_;
  int rowCount_;
  std::vector<std::string> texts_;  // row by row
};

}  // namespace core
