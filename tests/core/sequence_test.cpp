#include "core/sequence.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "code_page_fixtures.h"

namespace core {
namespace {

struct SpelledCase {
  const char* text;
  Bytes bytes;  // empty: no sequence
  const char* asSequence;
};

void PrintTo(const SpelledCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadSpelledSequenceTest : public ::testing::TestWithParam<SpelledCase> {};

// The codes a text spells, and a text --string reads back as the same codes.
TEST_P(ReadSpelledSequenceTest, FindsTheCodesAndATextThatReadsBack) {
  const SpelledCase& c = GetParam();
  const std::optional<SpelledSequence> spelled =
      ReadSpelledSequence(c.text, testing::CodePage932());
  if (c.bytes.empty()) {
    EXPECT_FALSE(spelled) << spelled->asSequence;
    return;
  }
  ASSERT_TRUE(spelled);
  EXPECT_EQ(spelled->bytes, c.bytes);
  EXPECT_EQ(spelled->asSequence, c.asSequence);
  EXPECT_EQ(std::get<Bytes>(ReadSequence(spelled->asSequence, testing::CodePage932())), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadSpelledSequenceTest,
    ::testing::Values(
        SpelledCase{"crlf", {0x0D, 0x0A}, "\\r\\n"}, SpelledCase{"CR LF", {0x0D, 0x0A}, "\\r\\n"},
        SpelledCase{"\\r\\n", {0x0D, 0x0A}, "\\r\\n"},
        SpelledCase{"^[[A", {0x1B, 0x5B, 0x41}, "\\033[A"},
        SpelledCase{"ESC[", {0x1B, 0x5B}, "\\033["},
        SpelledCase{"Esc[2J", {0x1B, 0x5B, 0x32, 0x4A}, "\\033[2J"},
        SpelledCase{
            "say \"hi\"\\n", {'s', 'a', 'y', ' ', '"', 'h', 'i', '"', '\n'}, "say \\\"hi\\\"\\n"},
        // Plain characters, one code, or no reading: no sequence.
        SpelledCase{"foo", {}, ""}, SpelledCase{"tabb", {}, ""}, SpelledCase{"cr", {}, ""},
        SpelledCase{"\\e", {}, ""}, SpelledCase{"\\q\\n", {}, ""}, SpelledCase{"", {}, ""}));

}  // namespace
}  // namespace core
