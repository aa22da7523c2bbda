#include "cli/leadchart.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace cli {
namespace {

// A code page in small: lead bytes 83 and 95, trail bytes 40-7E, 80-FC,
// and a few pairs.
core::DoubleByteRules SmallRules() {
  core::DoubleByteRules rules;
  rules.lead[0x83] = rules.lead[0x95] = true;
  for (int b = 0x40; b <= 0xFC; ++b) rules.trail[static_cast<std::size_t>(b)] = b != 0x7F;
  rules.pairCharacter = [](std::uint8_t lead, std::uint8_t trail) -> char32_t {
    static const std::map<std::pair<int, int>, char32_t> pairs = {
        {{0x83, 0x40}, U'ァ'}, {{0x83, 0x41}, U'ア'}, {{0x83, 0x5C}, U'ソ'},
        {{0x83, 0x9F}, U'Α'},  {{0x83, 0xFC}, U'ン'}, {{0x95, 0x41}, U'柊'}};
    const auto found = pairs.find({lead, trail});
    return found == pairs.end() ? core::kNoCharacter : found->second;
  };
  return rules;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST(LeadChartText, LaysTheTrailBytesOutAsTheByteChart) {
  const std::vector<std::string> lines = Lines(LeadChartText(0x83, SmallRules()));
  // Headers, the rows 4* … F* (0* … 3* hold no trail byte), the legend.
  ASSERT_EQ(lines.size(), 1U + 12U + 1U);
  EXPECT_EQ(lines[0], "    *0  *1  *2  *3  *4  *5  *6  *7  *8  *9  *A  *B  *C  *D  *E  *F");
  // Cells three columns wide: a wide character and its mark, or a blank.
  EXPECT_EQ(lines[1], "4*  ァ! ア");
  EXPECT_EQ(lines[2], "5*" + std::string(50, ' ') + "ソ!");
  // A narrow character is centred as one; the last cell of a row closes it.
  EXPECT_EQ(lines[6], "9*" + std::string(63, ' ') + "Α");
  EXPECT_EQ(lines[12], "F*" + std::string(50, ' ') + "ン");
  EXPECT_EQ(lines[13].substr(0, 50), "! after a character: its trail byte is ASCII punct");
}

TEST(LeadChartText, MarksOnlyWhatItShows) {
  // 95 5C is unassigned here: blank, and no legend, as no cell is marked.
  const std::string text = LeadChartText(0x95, SmallRules());
  EXPECT_EQ(text.find('!'), std::string::npos) << text;
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 13U);
  // Without a mark the cells are as wide as the headers.
  EXPECT_EQ(lines[1], "4*    柊");
}

TEST(LeadByteRuns, WritesRunsAndSingleBytes) {
  core::DoubleByteRules rules;
  for (int b = 0x81; b <= 0x9F; ++b) rules.lead[static_cast<std::size_t>(b)] = true;
  rules.lead[0xE0] = true;
  EXPECT_EQ(LeadByteRuns(rules), "81-9F, E0");
  EXPECT_EQ(LeadByteRuns(core::DoubleByteRules{}), "");
}

}  // namespace
}  // namespace cli
