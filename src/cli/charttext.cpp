#include "cli/charttext.h"

#include <algorithm>
#include <vector>

#include "core/chart.h"

namespace cli {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

constexpr char32_t kUnassigned = 0x2B1A;  // ⬚
constexpr char32_t kLeadByte = 0x228F;    // ⊏

// What the terminal is given for one byte of a cell.
char32_t ShownCharacter(unsigned char byte, const core::ByteCharacters& characters,
                        const LeadBytes& leadBytes) {
  const std::optional<char32_t> c = core::CharacterOfCode(characters, byte);
  if (!c) return leadBytes[byte] ? kLeadByte : kUnassigned;
  if (*c < 0x20) return 0x2400 + *c;  // ␀ … ␟
  if (*c == 0x7F) return 0x2421;      // ␡
  if (*c >= 0x80 && *c < 0xA0) return kReplacementCharacter;
  return *c;
}

struct ShownCell {
  std::string utf8;
  int width = 0;
};

// Unicode's short names of the invisible format characters a code page can
// hold (1255, 1256: the marks; 1256: the joiners), shown in their place: a
// bidirectional mark would reorder the terminal's line, and a character of
// no width would shift the columns.
std::string_view FormatCharacterName(char32_t c) {
  switch (c) {
    case 0x061C: return "ALM";
    case 0x200B: return "ZWSP";
    case 0x200C: return "ZWNJ";
    case 0x200D: return "ZWJ";
    case 0x200E: return "LRM";
    case 0x200F: return "RLM";
    case 0x202A: return "LRE";
    case 0x202B: return "RLE";
    case 0x202C: return "PDF";
    case 0x202D: return "LRO";
    case 0x202E: return "RLO";
    case 0x2066: return "LRI";
    case 0x2067: return "RLI";
    case 0x2068: return "FSI";
    case 0x2069: return "PDI";
    case 0xFEFF: return "ZWNBSP";
    default: return {};
  }
}

constexpr char32_t kDottedCircle = 0x25CC;

ShownCell Show(const std::string& cellBytes, const core::ByteCharacters& characters,
               const LeadBytes& leadBytes) {
  ShownCell cell;
  bool onBase = false;  // a combining mark here would join a character of the cell
  for (const char byte : cellBytes) {
    const char32_t c = ShownCharacter(static_cast<unsigned char>(byte), characters, leadBytes);
    const std::string_view name = FormatCharacterName(c);
    if (!name.empty()) {
      cell.utf8 += name;
      cell.width += static_cast<int>(name.size());
      onBase = true;
      continue;
    }
    int width = DisplayWidth(c);
    if (width == 0 && !onBase) {
      // A combining mark after the cell's blank would join the blank, or the
      // cell to its left: it is shown on a dotted circle.
      core::AppendUtf8(cell.utf8, kDottedCircle);
      width = 1;
    }
    core::AppendUtf8(cell.utf8, c);
    cell.width += width;
    onBase = c != ' ' && (width > 0 || onBase);
  }
  return cell;
}

}  // namespace

std::string ChartText(const settings::ViewOptions& view, const core::ByteCharacters& characters,
                      const LeadBytes& leadBytes, CodeSpan span) {
  const core::Chart chart(view.vertical, view.eightBits, view.rawCode);
  const int cols = chart.ColCount();
  const int rows = chart.RowCount();
  const auto inSpan = [&](int col, int row) {
    if (col == 0 || row == 0) return true;  // the headers
    const int code = core::CodeAt(col, row, view.vertical);
    return code >= span.first && code <= span.last;
  };

  // The window's chart, column by column; a grid row is kept when one of
  // its data cells is in the span.
  std::vector<std::vector<ShownCell>> grid(cols, std::vector<ShownCell>(rows));
  std::vector<bool> rowKept(rows, false);
  rowKept[0] = true;
  for (int col = 0; col < cols; ++col) {
    for (int row = 0; row < rows; ++row) {
      if (!inSpan(col, row)) continue;
      grid[col][row] = Show(chart.Text(col, row), characters, leadBytes);
      if (col > 0) rowKept[row] = true;
    }
  }

  int width = 0;
  for (const auto& column : grid) {
    for (const ShownCell& cell : column) width = std::max(width, cell.width);
  }
  std::string text;
  for (int row = 0; row < rows; ++row) {
    if (!rowKept[row]) continue;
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
