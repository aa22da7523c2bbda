#include "cli/charttext.h"

#include <locale.h>
#include <wchar.h>

#include <algorithm>
#include <vector>

#include "core/chart.h"

namespace cli {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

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

int DisplayWidth(char32_t c) {
  // wcwidth needs a UTF-8 character type; the program's own locale is left as it is.
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (utf8 == static_cast<locale_t>(nullptr)) return 1;
  const locale_t previous = uselocale(utf8);
  const int width = wcwidth(static_cast<wchar_t>(c));
  uselocale(previous);
  return width < 0 ? 1 : width;
}

std::string ChartText(const settings::ViewOptions& view, const core::ByteCharacters& characters) {
  const core::Chart chart(view.vertical, view.eightBits, view.rawCode);
  const int cols = chart.ColCount();
  const int rows = chart.RowCount();

  // The window's chart, column by column.
  std::vector<std::vector<ShownCell>> grid(cols, std::vector<ShownCell>(rows));
  for (int col = 0; col < cols; ++col) {
    for (int row = 0; row < rows; ++row) grid[col][row] = Show(chart.Text(col, row), characters);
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
