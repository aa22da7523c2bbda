// What a screen reader reads for a cell: the code, what it stands for, its
// name, and what the picture shows beyond that (a look-alike drawn in its
// place, a lead byte, a byte that is no character).

#include <string>

#include "core/chart.h"
#include "main_window_fixture.h"

namespace charthos_test {
namespace {

struct CellNameCase {
  const char* name;
  const char* settings;
  int code;
  const char* expected;
};

class CellNameTest : public MainWindowTest, public testing::WithParamInterface<CellNameCase> {};

TEST_P(CellNameTest, NamesWhatTheCellShows) {
  const CellNameCase& c = GetParam();
  WriteSettings(std::string("[MainWindow]\n8bits=1\n") + c.settings);
  Start();
  const core::Cell cell = core::CellOfCode(c.code, false);
  EXPECT_EQ(window().CellName(cell.col, cell.row).Units(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CellNameTest,
    ::testing::Values(
        CellNameCase{"Control", "", 0x1B, "1B, ESC, ESCAPE"},
        CellNameCase{"Letter", "", 0x41, "41, A, LATIN CAPITAL LETTER A"},
        CellNameCase{"Katakana", "", 0xB1, "B1, ｱ, HALFWIDTH KATAKANA LETTER A"},
        CellNameCase{"LeadByte", "", 0x81, "81, lead byte in code page 932"},
        CellNameCase{"LastLeadByte", "", 0xFC, "FC, lead byte in code page 932"},
        CellNameCase{"Unassigned", "", 0xFD, "FD, no character in code page 932"},
        CellNameCase{"Western", "[Font]\nName=DejaVu Sans\nCharset=0\n", 0xE9,
                     "E9, é, LATIN SMALL LETTER E WITH ACUTE"},
        CellNameCase{"WesternUnassigned", "[Font]\nName=DejaVu Sans\nCharset=0\n", 0x81,
                     "81, no character in code page 1252"},
        // The default face (IPA P Gothic here) draws U+005C as a yen sign
        // of its own: what the cell shows is said.
        CellNameCase{"Backslash", "", 0x5C, "5C, \\, REVERSE SOLIDUS, drawn as ¥ in this font"},
        CellNameCase{"BackslashInTheFixedJapaneseFace", "[Font]\nName=IPAGothic\nCharset=128\n",
                     0x5C, "5C, \\, REVERSE SOLIDUS, drawn as ¥ in this font"},
        // Nor do they draw the tilde as an overline.
        CellNameCase{"Tilde", "", 0x7E, "7E, ~, TILDE"},
        CellNameCase{"BackslashInALatinFace", "[Font]\nName=DejaVu Sans\nCharset=0\n", 0x5C,
                     "5C, \\, REVERSE SOLIDUS"}),
    [](const testing::TestParamInfo<CellNameCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace charthos_test
