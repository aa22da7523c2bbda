#include "core/sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "code_page_fixtures.h"
#include "core/literalforms.h"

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
        // A caret stays a caret, never the start of a pair with what follows.
        SpelledCase{"\\e^\"", {0x1B, '^', '"'}, "\\033\\^\\\""},
        // Plain characters, one code, or no reading: no sequence.
        SpelledCase{"foo", {}, ""}, SpelledCase{"tabb", {}, ""}, SpelledCase{"cr", {}, ""},
        SpelledCase{"\\e", {}, ""}, SpelledCase{"\\q\\n", {}, ""}, SpelledCase{"", {}, ""}));

}  // namespace
}  // namespace core

namespace core {
namespace {

// A long sequence's forms go out in small pieces, never whole, and the
// pieces make the same text as the form made whole.
TEST(WriteSequenceForm, HandsALongFormOnInSmallPieces) {
  Bytes bytes;
  for (int i = 0; i < 100000; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7));
  bytes[500] = 0;  // no shell word then
  for (const SequenceForm form : {SequenceForm::CString, SequenceForm::Python, SequenceForm::Shell,
                                  SequenceForm::Url, SequenceForm::Hex}) {
    std::string joined;
    std::size_t largest = 0;
    WriteSequenceForm(form, bytes, [&](std::string_view piece) {
      joined += piece;
      largest = std::max(largest, piece.size());
    });
    EXPECT_EQ(joined, SequenceFormText(form, bytes));
    EXPECT_LE(largest, 4096u + 4u);
    EXPECT_EQ(joined.empty(), form == SequenceForm::Shell);
  }
  const Bytes ascii = {'a', '"', 'b'};
  EXPECT_EQ(SequenceFormText(SequenceForm::Python, ascii), "b'a\"b'");
  EXPECT_EQ(MakeSequenceForms(ascii).cString, "\"a\\\"b\"");
}

TEST(WriteJsonQuoted, CutsBetweenCharactersOnly) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "ｱ\x1b";  // 4 bytes each: cuts fall inside ｱ
  std::string joined;
  std::size_t pieces = 0;
  WriteJsonQuoted(text, [&](std::string_view piece) {
    EXPECT_TRUE(DecodeUtf8(piece).has_value()) << "a piece cuts a character";
    joined += piece;
    ++pieces;
  });
  EXPECT_EQ(joined, JsonQuoted(text));
  EXPECT_GT(pieces, 3u);
}

}  // namespace
}  // namespace core
