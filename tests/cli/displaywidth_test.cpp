// The column-width table that the Windows build uses in place of wcwidth:
// it must give glibc's answer for every character, so that the chart lines
// up the same on both systems (tools/gen_display_width.py makes it again
// when glibc changes).

#include <gtest/gtest.h>
#include <locale.h>
#include <wchar.h>

#include "cli/charttext.h"
#include "cli/displaywidth_table.h"

namespace {

TEST(DisplayWidthTableTest, AgreesWithTheCLibraryForEveryCharacter) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // surrogates are no characters
    ASSERT_EQ(cli::TableDisplayWidth(c), cli::DisplayWidth(c)) << std::hex << "U+" << +c;
  }
}

TEST(DisplayWidthTableTest, RunsAreOrderedAndApart) {
  for (std::size_t i = 0; i < cli::kWidthRuns.size(); ++i) {
    const cli::WidthRun& run = cli::kWidthRuns[i];
    EXPECT_LE(run.first, run.last);
    EXPECT_TRUE(run.width == 0 || run.width == 2);
    if (i > 0) {
      EXPECT_LT(cli::kWidthRuns[i - 1].last, run.first);
    }
  }
}

}  // namespace
