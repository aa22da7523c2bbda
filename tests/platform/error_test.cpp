#include "platform/error.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
  const char* name;
  const char* pattern;
  const char* arg;
  const char* expected;
};

class FormatMessageTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatMessageTest, SubstitutesTheFirstPlaceholderOnly) {
  EXPECT_EQ(platform::FormatMessage(GetParam().pattern, GetParam().arg), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatMessageTest,
    testing::Values(FormatCase{"Middle", "'%s' is bad", "x", "'x' is bad"},
                    FormatCase{"NoPlaceholder", "plain", "x", "plain"},
                    FormatCase{"SecondPlaceholderKept", "%s and %s", "a", "a and %s"},
                    FormatCase{"ArgumentNotExpandedAgain", "[%s]", "%s", "[%s]"},
                    FormatCase{"EmptyArgument", "<%s>", "", "<>"},
                    FormatCase{"OtherDirectivesLiteral", "%d %s", "x", "%d x"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoxCase {
  const char* name;
  std::string message;
  std::string expected;
};

class ErrorBoxTextTest : public testing::TestWithParam<BoxCase> {};

TEST_P(ErrorBoxTextTest, AppendsAFullStopAfterACharacterAboveIt) {
  EXPECT_EQ(platform::ErrorBoxText(GetParam().message), GetParam().expected);
}

// "ﾌｧｲﾙ /tmp/x を作成できません": ends in a double-byte character (ん = 82 F1).
const std::string kCannotCreate =
    "\xCC\xA7\xB2\xD9 /tmp/x \x82\xF0\x8D\xEC\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxTextTest,
    testing::Values(BoxCase{"Empty", "", ""}, BoxCase{"Letter", "abc", "abc."},
                    BoxCase{"AlreadyFullStop", "done.", "done."},
                    BoxCase{"Hyphen", "a-", "a-"},  // 0x2D is below '.'
                    BoxCase{"Exclamation", "stop!", "stop!"}, BoxCase{"Blank", "x ", "x "},
                    BoxCase{"Slash", "path/", "path/."},  // 0x2F is above '.'
                    BoxCase{"DoubleByteLast", kCannotCreate, kCannotCreate + "."},
                    BoxCase{"HalfWidthKatakanaLast", "\xCC\xA7\xB2\xD9", "\xCC\xA7\xB2\xD9."},
                    BoxCase{"LoneLeadByteLast", "a\x82", "a\x82."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
