#pragma once
// The terminal column widths of the characters as a table, for the systems
// whose C library has no wcwidth; generated from glibc's by
// tools/gen_display_width.py.

#include <span>

namespace cli {

struct WidthRun {
  char32_t first;
  char32_t last;
  int width;  // 0 or 2
};

// Ascending, not overlapping; a character in none of them takes 1 column.
extern const std::span<const WidthRun> kWidthRuns;

// The columns `c` takes by the table.
int TableDisplayWidth(char32_t c);

}  // namespace cli
