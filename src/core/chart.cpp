/*
 * Maps codes to grid cells and fills the chart's texts. CodeAt and CellOfCode convert between a
 * code and its (col, row) for either layout, the two header functions label the line positions and
 * the lines, and ChartCellText chooses a data cell's text. Chart computes every text once in its
 * constructor into a row-by-row vector, so Text is a plain index. Cell (0, 0) is never assigned
 * and stays empty.
 */
#include "core/chart.h"

#include "core/codeforms.h"

namespace core {

namespace {

constexpr int kLineLength = 16;
// Seventeen cells along the low digit whatever the mode; only the high-digit axis grows from 9 to
// 17 in 8-bit mode.
constexpr int kHeaderLine = kLineLength + 1;  // a full axis: the header plus 16 digits

std::string BlankByteBlank(int code) { return {' ', static_cast<char>(code), ' '}; }

}  // namespace

int CodeAt(int col, int row, bool vertical) {
  const int line = (vertical ? col : row) - 1;
  const int position = (vertical ? row : col) - 1;
  return line * kLineLength + position;
}

Cell CellOfCode(int code, bool vertical) {
  const int line = code / kLineLength + 1;
  const int position = code % kLineLength + 1;
  return vertical ? Cell{line, position} : Cell{position, line};
}

int LineCount(bool eightBits) { return eightBits ? 16 : 8; }

std::string LowDigitHeader(int digit) { return std::string("*").append(IntToBase(16, digit, 1)); }

std::string HighDigitHeader(int digit) { return IntToBase(16, digit, 1) + "*"; }

// The upper half is tested first: ControlMnemonic is empty there, so even with raw code off those
// codes show blank, byte, blank.
std::string ChartCellText(int code, bool rawCode) {
  if (code >= 0x80) return BlankByteBlank(code);
  if (!rawCode) return ControlMnemonic(code);
  if (code < 0x20) return BlankByteBlank(code);
  if (code == 0x20) return " ";
  return std::string(1, static_cast<char>(code));
}

Chart::Chart(bool vertical, bool eightBits, bool rawCode) {
  const int lines = LineCount(eightBits);
  // For example, 7-bit horizontal is 17 columns by 9 rows; 8-bit vertical is 17 by 17.
  colCount_ = vertical ? lines + 1 : kHeaderLine;
  rowCount_ = vertical ? kHeaderLine : lines + 1;
  texts_.resize(static_cast<std::size_t>(colCount_ * rowCount_));
  auto at = [this](int col, int row) -> std::string& {
    return texts_[static_cast<std::size_t>(row * colCount_ + col)];
  };
  for (int digit = 0; digit < kLineLength; ++digit) {
    (vertical ? at(0, digit + 1) : at(digit + 1, 0)) = LowDigitHeader(digit);
  }
  for (int digit = 0; digit < lines; ++digit) {
    (vertical ? at(digit + 1, 0) : at(0, digit + 1)) = HighDigitHeader(digit);
  }
  // Codes run to 127 or 255, so every data cell gets a text.
  for (int code = 0; code < lines * kLineLength; ++code) {
    const Cell cell = CellOfCode(code, vertical);
    at(cell.col, cell.row) = ChartCellText(code, rawCode);
  }
}

// No bounds check: col and row must lie within ColCount and RowCount.
const std::string& Chart::Text(int col, int row) const {
  return texts_[static_cast<std::size_t>(row * colCount_ + col)];
}

}  // namespace core
