#include "cli/charttext.h"

#include <algorithm>
#include <vector>

#include "core/chart.h"

namespace cli {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr int kHeaderLine = 17;  // a full axis: the header plus 16 digits

// What the terminal is given for one byte of a cell.
char32_t ShownCharacter(unsigned char byte, const core::ByteCharacters& characters) {
  const std::optional<char32_t> c = core::CharacterOfCode(characters, byte);
  if (!c) return kReplacementCharacter;
  if (*c < 0x20) return 0x2400 + *c;  // ␀ … ␟
  if (*c == 0x7F) return 0x2421;      // ␡
  if (*c >= 0x80 && *c < 0xA0) return kReplacementCharacter;
  return *c;
}

struct ShownCell {
  std::string utf8;
  int width = 0;
};

ShownCell Show(const std::string& cellBytes, const core::ByteCharacters& characters) {
  ShownCell cell;
  for (const char byte : cellBytes) {
    const char32_t c = ShownCharacter(static_cast<unsigned char>(byte), characters);
    core::AppendUtf8(cell.utf8, c);
    cell.width += DisplayWidth(c);
  }
  return cell;
}

}  // namespace

std::string ChartText(const settings::ViewOptions& view, const core::ByteCharacters& characters) {
  const int lines = core::LineCount(view.eightBits);
  const int cols = view.vertical ? lines + 1 : kHeaderLine;
  const int rows = view.vertical ? kHeaderLine : lines + 1;

  // The grid as BuildGrid fills it, column by column.
  std::vector<std::vector<ShownCell>> grid(cols, std::vector<ShownCell>(rows));
  for (int digit = 0; digit < 16; ++digit) {
    const ShownCell header = Show(core::LowDigitHeader(digit), characters);
    (view.vertical ? grid[0][digit + 1] : grid[digit + 1][0]) = header;
  }
  for (int digit = 0; digit < lines; ++digit) {
    const ShownCell header = Show(core::HighDigitHeader(digit), characters);
    (view.vertical ? grid[digit + 1][0] : grid[0][digit + 1]) = header;
  }
  for (int code = 0; code < lines * 16; ++code) {
    const core::Cell cell = core::CellOfCode(code, view.vertical);
    grid[cell.col][cell.row] = Show(core::ChartCellText(code, view.rawCode), characters);
  }

  int width = 0;
  for (const auto& column : grid) {
    for (const ShownCell& cell : column) width = std::max(width, cell.width);
  }
  std::string text;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      const ShownCell& cell = grid[col][row];
      const int left = (width - cell.width) / 2;
      if (col > 0) text += ' ';
      text.append(static_cast<std::size_t>(left), ' ');
      text += cell.utf8;
      text.append(static_cast<std::size_t>(width - cell.width - left), ' ');
    }
    text += '\n';
  }
  return text;
}

}  // namespace cli
