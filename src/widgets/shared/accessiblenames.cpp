/*
 * Builds the texts that assistive technology reads for grid cells, status panels and menu items,
 * and maps grid cells to and from their reading index. The text helpers walk UTF-8 one code point
 * at a time so that trimming can find multi-byte Unicode spaces; a malformed byte is read alone as
 * its own value. Cell and panel names convert ANSI text to UTF-8 before trimming. The reading
 * index and its inverse share the same data-cell counts and order, so the one undoes the other.
 */
#include "widgets/shared/accessiblenames.h"

#include <cstddef>
#include <utility>

#include "platform/ansi.h"
#include "widgets/menu.h"
#include "widgets/statusbar.h"
#include "widgets/stringgrid.h"

namespace widgets::detail {

namespace {

// The code point that starts at `text[at]` and its length in bytes; a byte
// that starts no UTF-8 sequence stands for itself.
char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t count = 1;
  char32_t value = lead;
  // The lead byte gives the sequence length and its payload bits. For example, C3 A9 gives count 2
  // and value 0x03, then (0x03 << 6) | 0x29 = 0xE9.
  if (lead >= 0xF0) {
    count = 4;
    value = lead & 0x07U;
  } else if (lead >= 0xE0) {
    count = 3;
    value = lead & 0x0FU;
  } else if (lead >= 0xC0) {
    count = 2;
    value = lead & 0x1FU;
  }
  // A sequence cut short by the end of the text falls back to the lead byte alone. Continuation
  // bytes are masked but not checked.
  if (at + count > text.size()) count = 1;
  for (std::size_t i = 1; i < count; ++i)
    value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
  length = count;
  return count == 1 ? lead : value;
}

// The code point that ends at `text[end - 1]` and its length in bytes.
char32_t CodePointBefore(std::string_view text, std::size_t end, std::size_t& length) {
  std::size_t start = end - 1;
  // Steps back over at most three continuation bytes; `end` must be above 0.
  while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0U) == 0x80U)
    --start;
  std::size_t count = 0;
  const char32_t value = CodePointAt(text, start, count);
  // If the sequence found there does not end exactly at `end`, the last byte counts by itself.
  if (start + count != end) {
    length = 1;
    return static_cast<unsigned char>(text[end - 1]);
  }
  length = count;
  return value;
}

// White space as Unicode counts it (category Z, and the controls that
// separate text: tab, line and form feeds, carriage return, NEL).
bool IsSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

}  // namespace

std::string SpokenCaption(std::string_view utf8Caption) {
  // "&" is one byte in UTF-8 and never part of another character, so the
  // marker can be dropped byte by byte.
  std::string spoken;
  spoken.reserve(utf8Caption.size());
  for (std::size_t i = 0; i < utf8Caption.size(); ++i) {
    // A lone "&" at the very end fails this test and is kept.
    if (utf8Caption[i] == '&' && i + 1 < utf8Caption.size()) ++i;  // "&x" is x, "&&" is &
    spoken += utf8Caption[i];
  }
  return spoken;
}

std::string SpokenText(std::string_view utf8Text) {
  std::size_t begin = 0;
  std::size_t end = utf8Text.size();
  std::size_t length = 0;
  while (begin < end && IsSpace(CodePointAt(utf8Text, begin, length))) begin += length;
  while (end > begin && IsSpace(CodePointBefore(utf8Text, end, length))) end -= length;
  return std::string(utf8Text.substr(begin, end - begin));
}

std::string AccessibleCellName(const TStringGrid& grid, int col, int row) {
  if (grid.OnGetCellName) {
    core::Utf8Text name = grid.OnGetCellName(col, row);
    // An empty name from the handler falls back to the cell's own text.
    if (!name.empty()) return std::move(name).Units();
  }
  return SpokenText(platform::AnsiToUtf8(grid.Cells(col, row)).UnitsView());
}

int AccessibleDataCellCount(const TStringGrid& grid) {
  return (grid.ColCount() - grid.FixedCols()) * (grid.RowCount() - grid.FixedRows());
}

int AccessibleReadingIndex(const TStringGrid& grid, int col, int row) {
  const int dataCol = col - grid.FixedCols();
  const int dataRow = row - grid.FixedRows();
  const int dataCols = grid.ColCount() - grid.FixedCols();
  const int dataRows = grid.RowCount() - grid.FixedRows();
  if (dataCol < 0 || dataRow < 0 || dataCol >= dataCols || dataRow >= dataRows) return -1;
  // With 3 data columns read row by row, data cell (col 2, row 1) is 1*3+2 = 5; read column by
  // column with 4 data rows, it is 2*4+1 = 9.
  return grid.AccessibleCellOrder() == TStringGrid::TCellOrder::RowByRow
             ? dataRow * dataCols + dataCol
             : dataCol * dataRows + dataRow;
}

bool AccessibleCellAtReadingIndex(const TStringGrid& grid, int index, int& col, int& row) {
  col = -1;
  row = -1;
  // A grid with no data columns or rows has a count of 0, so this check also keeps the divisions
  // below from dividing by zero.
  if (index < 0 || index >= AccessibleDataCellCount(grid)) return false;
  const int dataCols = grid.ColCount() - grid.FixedCols();
  const int dataRows = grid.RowCount() - grid.FixedRows();
  if (grid.AccessibleCellOrder() == TStringGrid::TCellOrder::RowByRow) {
    col = grid.FixedCols() + index % dataCols;
    row = grid.FixedRows() + index / dataCols;
  } else {
    col = grid.FixedCols() + index / dataRows;
    row = grid.FixedRows() + index % dataRows;
  }
  return true;
}

std::string AccessibleCellPlace(const TStringGrid& grid, int col, int row) {
  if (AccessibleReadingIndex(grid, col, row) < 0) return {};
  // The row's header is its text in column 0, and the column's header is its text in row 0.
  return "row " + AccessibleCellName(grid, 0, row) + ", column " + AccessibleCellName(grid, col, 0);
}

std::string AccessiblePanelText(const TStatusBar& bar, int index) {
  return SpokenText(platform::AnsiToUtf8(bar.PanelText(index)).UnitsView());
}

std::string AccessiblePanelName(const TStatusBar& bar, int index) {
  const std::string& label = bar.PanelLabel(index);
  if (label.empty()) return AccessiblePanelText(bar, index);
  // The label and the spoken text are joined by a single space.
  return platform::AnsiToUtf8(label).Units() + " " + AccessiblePanelText(bar, index);
}

std::string AccessibleMenuItemName(const TMenuItem& item) {
  return SpokenCaption(platform::AnsiToUtf8(item.Caption()).UnitsView());
}

}  // namespace widgets::detail
