/*
 * Builds the terminal chart of one lead byte's double-byte codes, and the one-line summary of a
 * code page's lead bytes. LeadChartText fills a grid of header and pair cells row by row. It then
 * measures the widest cell, centres every cell in that width and trims the trailing blanks of each
 * line. PairCell asks the rules for each lead and trail pair and marks trail bytes that are ASCII
 * punctuation; a legend line follows only when some shown cell carries the mark. LeadByteRuns
 * walks the 256 lead flags and merges neighbouring lead bytes into ranges.
 */
#include "cli/leadchart.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "cli/charttext.h"
#include "core/unicode.h"

namespace cli {

namespace {

constexpr char32_t kDottedCircle = 0x25CC;

struct Cell {
  std::string utf8;
  int width = 0;
};

char HexDigit(int digit) { return "0123456789ABCDEF"[digit & 0xF]; }

// A header cell: "*4" across, "4*" down.
Cell Header(char first, char second) { return Cell{std::string{first, second}, 2}; }

std::string HexByte(int byte) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(byte));
  return text;
}

Cell PairCell(std::uint8_t lead, std::uint8_t trail, const core::DoubleByteRules& rules) {
  Cell cell;
  // A byte that is no trail byte, or rules without a pair mapping, leave the cell empty with width
  // 0; it still gets the common column width.
  if (!rules.trail[trail] || !rules.pairCharacter) return cell;
  const char32_t c = rules.pairCharacter(lead, trail);
  if (c == core::kNoCharacter) return cell;
  int width = DisplayWidth(c);
  if (width == 0) {
    // A combining mark on its own would join the blank before it.
    core::AppendUtf8(cell.utf8, kDottedCircle);
    width = 1;
  }
  core::AppendUtf8(cell.utf8, c);
  cell.width = width;
  // The mark adds one column, so a two-column character with its mark is 3 wide, and that widens
  // every column of the chart.
  if (core::IsAsciiPunctuationTrail(trail)) {
    cell.utf8 += kAsciiTrailMark;
    ++cell.width;
  }
  return cell;
}

void AppendCentred(std::string& line, const Cell& cell, int width) {
  const int left = (width - cell.width) / 2;
  line.append(static_cast<std::size_t>(left), ' ');
  line += cell.utf8;
  line.append(static_cast<std::size_t>(width - cell.width - left), ' ');
}

}  // namespace

std::string LeadChartText(std::uint8_t lead, const core::DoubleByteRules& rules) {
  // grid[row][col]: row 0 and column 0 are the headers, as in the byte chart.
  std::vector<std::array<Cell, 17>> grid(1);
  grid[0][0] = Cell{};
  for (int col = 0; col < 16; ++col) grid[0][col + 1] = Header('*', HexDigit(col));
  bool marked = false;
  for (int high = 0; high < 16; ++high) {
    bool hasTrail = false;
    for (int low = 0; low < 16; ++low) hasTrail = hasTrail || rules.trail[high * 16 + low];
    // A row of sixteen bytes with no trail byte among them is not emitted at all; the header row
    // is always kept.
    if (!hasTrail) continue;
    std::array<Cell, 17>& row = grid.emplace_back();
    row[0] = Header(HexDigit(high), '*');
    for (int low = 0; low < 16; ++low) {
      const auto trail = static_cast<std::uint8_t>(high * 16 + low);
      row[low + 1] = PairCell(lead, trail, rules);
      // Only a cell that shows a character turns on the legend; a blank cell on a punctuation
      // trail byte does not.
      marked = marked || (!row[low + 1].utf8.empty() && core::IsAsciiPunctuationTrail(trail));
    }
  }

  int width = 0;
  for (const auto& row : grid) {
    for (const Cell& cell : row) width = std::max(width, cell.width);
  }
  std::string text;
  for (const auto& row : grid) {
    std::string line;
    for (std::size_t col = 0; col < row.size(); ++col) {
      if (col > 0) line += ' ';
      AppendCentred(line, row[col], width);
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + '\n';
  }
  if (marked) {
    text += std::string(1, kAsciiTrailMark) +
            " after a character: its trail byte is ASCII punctuation (@ [ \\ ] ^ ` { | } ~),"
            " which a program that reads the bytes as ASCII takes for its own\n";
  }
  return text;
}

std::string LeadByteRuns(const core::DoubleByteRules& rules) {
  std::string runs;
  for (int byte = 0; byte < 256; ++byte) {
    if (!rules.lead[byte]) continue;
    int last = byte;
    while (last + 1 < 256 && rules.lead[last + 1]) ++last;
    runs += runs.empty() ? "" : ", ";
    runs += HexByte(byte);
    if (last > byte) {
      runs += '-';
      runs += HexByte(last);
    }
    byte = last;
  }
  return runs;
}

}  // namespace cli
