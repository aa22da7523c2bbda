#include "core/chart.h"

#include "core/codeforms.h"

namespace core {

namespace {

constexpr int kLineLength = 16;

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

std::string ChartCellText(int code, bool rawCode) {
  if (code >= 0x80) return BlankByteBlank(code);
  if (!rawCode) return ControlMnemonic(code);
  if (code < 0x20) return BlankByteBlank(code);
  if (code == 0x20) return " ";
  return std::string(1, static_cast<char>(code));
}

}  // namespace core
