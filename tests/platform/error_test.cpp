/*
 * Checks the message helpers. FillPlaceholder puts one argument into the first %s of a pattern.
 * ErrorBoxText adds a full stop when the message's last character is above '.', including
 * double-byte and lone lead bytes. PathError turns a UTF-8 path into code page 932 bytes for
 * Message while Utf8Message and ErrorBoxTextUtf8 show the path's own characters.
 */
#include "platform/error.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace {

struct FormatCase {
  const char* name;
  const char* pattern;
  const char* arg;
  const char* expected;
};

class FormatMessageTest : public testing::TestWithParam<FormatCase> {};

// Each case shows one rule. Only the first %s is replaced, the argument's own %s is left as text,
// and %d stays literal.
TEST_P(FormatMessageTest, SubstitutesTheFirstPlaceholderOnly) {
  EXPECT_EQ(platform::FillPlaceholder(GetParam().pattern, GetParam().arg), GetParam().expected);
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

// '.' is 0x2E. "a-" ends in 0x2D and "x " in 0x20, so they stay as they are. "path/" ends in 0x2F
// and becomes "path/.". "done." ends in '.' itself, which is not above it, and "" stays "".
TEST_P(ErrorBoxTextTest, AppendsAFullStopAfterACharacterAboveIt) {
  EXPECT_EQ(platform::ErrorBoxText(GetParam().message), GetParam().expected);
}

// "ﾌｧｲﾙ /tmp/x を作成できません": ends in a double-byte character (ん = 82 F1).
const std::string kCannotCreate =
    "\xCC\xA7\xB2\xD9 /tmp/x \x82\xF0\x8D\xEC\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";

// The last three cases end above 0x7F. These are a double-byte character (trail 0xF1), halfwidth
// katakana (single bytes) and a lone lead byte 0x82 with no trail, and each gets the full stop.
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

// A value read from a file may hold a zero byte; the message must not end
// there, as a C string would.
TEST(FormatMessageTest, AnArgumentCountsUpToItsZeroByte) {
  using namespace std::string_view_literals;
  // The string_view holds 10 bytes, but only "clRed" before the zero byte goes in.
  EXPECT_EQ(platform::FillPlaceholder("'%s' is bad", "clRed\0junk"sv), "'clRed' is bad");
  EXPECT_EQ(platform::Error(platform::FillPlaceholder("'%s' is bad", "\0"sv)).Message(),
            "'' is bad");
}

// "%s に書き込めません" in code page 932.
constexpr char kCannotWrite[] =
    "%s \x82\xC9\x8F\x91\x82\xAB\x8D\x9E\x82\xDF\x82\xDC\x82\xB9\x82\xF1";

struct PathCase {
  const char* name;
  const char* path;       // UTF-8, as the system names files
  const char* ansiPath;   // in the code page 932 message
  const char* shownPath;  // in the text shown (UTF-8)
};

class PathErrorTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathErrorTest, ShowsThePathAsTheCharactersItHolds) {
  // Message carries the path as 932 bytes, with '?' for a character the page lacks (é) or a byte
  // that is not UTF-8 (0xFF). Utf8Message keeps the path itself, with U+FFFD for the invalid byte.
  const platform::Error error = platform::PathError(kCannotWrite, GetParam().path);
  EXPECT_EQ(error.Message(), platform::FillPlaceholder(kCannotWrite, GetParam().ansiPath));
  EXPECT_EQ(error.Utf8Message().Units(), std::string(GetParam().shownPath) + " に書き込めません");
  EXPECT_EQ(platform::ErrorBoxTextUtf8(error).Units(),
            std::string(GetParam().shownPath) + " に書き込めません.");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathErrorTest,
    testing::Values(PathCase{"Ascii", "/tmp/a.INI", "/tmp/a.INI", "/tmp/a.INI"},
                    PathCase{"Japanese", "/tmp/テスト/a.INI", "/tmp/\x83\x65\x83\x58\x83\x67/a.INI",
                             "/tmp/テスト/a.INI"},
                    PathCase{"NotInTheCodePage", "/tmp/Café/a.INI", "/tmp/Caf?/a.INI",
                             "/tmp/Café/a.INI"},
                    PathCase{"NoUtf8", "/tmp/\xFF/a.INI", "/tmp/?/a.INI", "/tmp/\uFFFD/a.INI"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ErrorBoxTextUtf8Test, ReadsOtherErrorsInTheCodePage) {
  // A plain std::runtime_error's text is read as 932 bytes: 83 65 83 58 83 67 becomes テスト, and its
  // last character is above '.', so it gets the full stop.
  EXPECT_EQ(platform::ErrorBoxTextUtf8(std::runtime_error("\x83\x65\x83\x58\x83\x67")), "テスト.");
  EXPECT_EQ(platform::ErrorBoxTextUtf8(platform::Error("done.")), "done.");
  EXPECT_EQ(platform::ErrorBoxTextUtf8(platform::Error("")), "");
}

}  // namespace
