/*
 * Tests ParseCommandLine on tables of argument lists, given without the program name. Each
 * accepted list must give a CommandLine equal to the expected one, and each rejected list a
 * UsageError whose message matches in full. Small builders make the expected command for an
 * action, and In and Ranged take a built command and set its code page or its range text, so they
 * compose. Further tests check that an unknown code page lists those on offer on one line, that
 * the help names every option, and that help and usage fit 80 columns and state the exit codes.
 */
#include "cli/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace cli {

// gtest finds this through argument-dependent lookup in namespace cli and prints it in failure
// messages; it shows a summary of the command, not every field.
void PrintTo(const CommandLine& c, std::ostream* os) {
  *os << "action " << static_cast<int>(c.action) << ", " << c.texts.size() << " texts"
      << (c.json ? ", json" : "") << (c.view ? ", view given" : "");
}

namespace {

struct ParseCase {
  const char* name;
  // The arguments after the program name; an empty list opens the window.
  std::vector<std::string_view> args;
  // Compared with == against what the parser returns, so every field counts, defaults included.
  CommandLine expected;
};

// When gtest prints a parameter, only the case's name is shown.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, GivesTheCommand) {
  const auto parsed = ParseCommandLine(GetParam().args);
  // The message after << is evaluated only when the assertion fails, that is when the variant
  // holds a UsageError, so std::get cannot throw here.
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<UsageError>(parsed).message;
  EXPECT_EQ(std::get<CommandLine>(parsed), GetParam().expected);
}

#ifdef _WIN32
// /? asks for help only when built for Windows; elsewhere it is a TEXT to look up.
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

// Only the action is set; every other field keeps its default.
CommandLine Only(Action action) {
  CommandLine command;
  command.action = action;
  return command;
}

CommandLine Lookup(std::vector<std::string> texts, bool json = false) {
  // Positional in the order the aggregate declares: action, texts, json, view; hex comes fifth, as
  // Sequence shows.
  return {Action::Lookup, std::move(texts), json, std::nullopt};
}

CommandLine Sequence(std::vector<std::string> texts, bool hex = false, bool json = false) {
  return {Action::Sequence, std::move(texts), json, std::nullopt, hex};
}

// Expected result of the --brief and --max cases, which all look up the single TEXT letter.
CommandLine Brief(bool brief, std::optional<int> max) {
  CommandLine command = Lookup({"letter"});
  command.brief = brief;
  command.max = max;
  return command;
}

// A nullopt view means no view flag was given, so the stored view applies
// (TableWithTheStoredView).
CommandLine Table(std::optional<settings::ViewOptions> view) {
  return {Action::Table, {}, false, view};
}

// `command` with the TEXT `range`.
CommandLine Ranged(std::string range, CommandLine command) {
  command.texts = {std::move(range)};
  return command;
}

// The chart of lead byte `lead`.
CommandLine Lead(int lead) {
  // A lead-byte chart is a table with no view and no texts, only the lead byte set.
  CommandLine command = Table(std::nullopt);
  command.leadByte = lead;
  return command;
}

// `command` in code page `codePage`.
CommandLine In(int codePage, CommandLine command) {
  // Takes a command built by another helper, so In(850, Brief(true, 2)) states both parts.
  command.codePage = codePage;
  return command;
}

// Qt's own options such as -session and -platform, given first, still open the window; --help wins
// over any action given with it; short options take their value attached (-lA) or next, long ones
// after = or next. Code pages are accepted by number or name and stored as numbers, as latin1
// gives 28591 and shift_jis 932; the value after -c is never taken as a TEXT, and of two -c
// options the later, 850, wins. A lead byte is hexadecimal, bare, with 0x, with a trailing H or as
// \x.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ParseTest,
    ::testing::Values(
        ParseCase{"NothingOpensTheWindow", {}, Only(Action::Window)},
        ParseCase{"QtSessionOptionOpensTheWindow", {"-session", "1234"}, Only(Action::Window)},
        ParseCase{"QtPlatformOptionOpensTheWindow", {"-platform", "xcb"}, Only(Action::Window)},
        ParseCase{"Help", {"--help"}, Only(Action::Help)},
        ParseCase{"ShortHelp", {"-h"}, Only(Action::Help)},
        ParseCase{"HelpWinsOverLookup", {"--lookup", "ESC", "--help"}, Only(Action::Help)},
        // How Windows users ask for help; elsewhere a TEXT like any other.
        ParseCase{"SlashQuestionMark", {"/?"}, kWindows ? Only(Action::Help) : Lookup({"/?"})},
        ParseCase{"SlashQuestionMarkAfterDoubleDash", {"--", "/?"}, Lookup({"/?"})},
        ParseCase{"Version", {"--version"}, Only(Action::Version)},
        ParseCase{"ShortVersion", {"-v"}, Only(Action::Version)},
        ParseCase{
            "LookupOfSeveralTexts", {"--lookup", "^[", "\\e", "ESC"}, Lookup({"^[", "\\e", "ESC"})},
        ParseCase{"ShortLookup", {"-l", "ESC"}, Lookup({"ESC"})},
        ParseCase{"TextsBeforeTheOption", {"ESC", "-l"}, Lookup({"ESC"})},
        ParseCase{"LookupAsJson", {"--json", "--lookup", "ESC"}, Lookup({"ESC"}, true)},
        ParseCase{"HyphenAloneIsAText", {"--lookup", "-"}, Lookup({"-"})},
        ParseCase{"DoubleDashEndsTheOptions",
                  {"--lookup", "--", "-1", "--json"},
                  Lookup({"-1", "--json"})},
        ParseCase{"FirstArgumentThatIsNoOptionIsALookup", {"ESC", "A"}, Lookup({"ESC", "A"})},
        ParseCase{"JsonWithATextIsALookup", {"--json", "ESC"}, Lookup({"ESC"}, true)},
        ParseCase{"ShortLookupWithItsTextAttached", {"-lA"}, Lookup({"A"})},
        ParseCase{"AttachedTextKeepsItsCase", {"-lESC", "-l", "b"}, Lookup({"ESC", "b"})},
        ParseCase{"LongLookupWithEquals", {"--lookup=A", "--lookup=^["}, Lookup({"A", "^["})},
        ParseCase{"LongLookupWithAnEmptyText", {"--lookup="}, Lookup({""})},
        ParseCase{"String", {"-s", "\\e[2J", "Hello\\r\\n"}, Sequence({"\\e[2J", "Hello\\r\\n"})},
        ParseCase{"StringAttached", {"-s^[[A", "--string=x"}, Sequence({"^[[A", "x"})},
        ParseCase{"StringAsJson", {"--json", "--string", "x"}, Sequence({"x"}, false, true)},
        ParseCase{"Hex",
                  {"--hex", "1b 5b", "-x0x1b,0x5b", "--hex=4a"},
                  Sequence({"1b 5b", "0x1b,0x5b", "4a"}, true)},
        ParseCase{"BriefWithAMax", {"-b", "--max", "3", "letter"}, Brief(true, 3)},
        ParseCase{"MaxWithEqualsAndNoLimit", {"--max=0", "letter"}, Brief(false, 0)},
        ParseCase{"TableWithTheStoredView", {"--table"}, Table(std::nullopt)},
        ParseCase{"ShortTable", {"-t"}, Table(std::nullopt)},
        ParseCase{"TableOfARange", {"-t", "A..Z"}, Ranged("A..Z", Table(std::nullopt))},
        ParseCase{"TableOfARangeAfterItsFlags",
                  {"--table", "0x40..0x5F", "--vertical"},
                  Ranged("0x40..0x5F", Table(settings::ViewOptions{true, false, false}))},
        ParseCase{"TableIn8Bits",
                  {"--table", "--8bits"},
                  Table(settings::ViewOptions{false, true, false})},
        ParseCase{"TableWithAllThree",
                  {"--raw", "--table", "--vertical", "--8bits"},
                  Table(settings::ViewOptions{true, true, true})},
        // A code page by number, label or name, in every spelling of the option.
        ParseCase{"LookupInCodePage", {"--codepage", "437", "-l", "A"}, In(437, Lookup({"A"}))},
        ParseCase{"ShortCodePageByName", {"-c", "latin1", "A"}, In(28591, Lookup({"A"}))},
        ParseCase{"CodePageAttached", {"-ckoi8-r", "--table"}, In(20866, Table(std::nullopt))},
        ParseCase{
            "CodePageWithEquals", {"-s", "x", "--codepage=shift_jis"}, In(932, Sequence({"x"}))},
        ParseCase{
            "CodePageForHex", {"-x", "e9", "-c", "8859-15"}, In(28605, Sequence({"e9"}, true))},
        ParseCase{"CodePageValueIsNoText",
                  {"-c", "1252", "-l", "-c", "850", "A"},
                  In(850, Lookup({"A"}))},
        ParseCase{"BriefInCodePage",
                  {"-c", "850", "--brief", "--max=2", "letter"},
                  In(850, Brief(true, 2))},
        ParseCase{"CodePages", {"--codepages"}, Only(Action::CodePages)},
        ParseCase{"LeadChart", {"--table", "--lead", "83"}, Lead(0x83)},
        ParseCase{"LeadChartAsked", {"--lead=0x95"}, Lead(0x95)},
        ParseCase{
            "LeadInSuffixNotation", {"-t", "--lead", "e0H", "-c", "936"}, In(936, Lead(0xE0))},
        ParseCase{"LeadAsAnEscape", {"--lead", "\\xfc"}, Lead(0xFC)}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
  const char* name;
  std::vector<std::string_view> args;
  // The UsageError message expected, compared in full.
  const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class ParseErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ParseErrorTest, SaysWhatIsWrong) {
  const auto parsed = ParseCommandLine(GetParam().args);
  // The message is compared only once the parse has failed, so std::get below cannot throw.
  ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
  EXPECT_EQ(std::get<UsageError>(parsed).message, GetParam().message);
}

// Messages name the offending option as typed; a one-dash word that spells a long option earns a
// hint naming it, an unknown letter or word does not. An option holding an escape byte and BEL
// comes back written as \e and \x07, so the message cannot steer the terminal. A Qt option after a
// TEXT is an unknown option, and --codepages refuses any other option.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, ParseErrorTest,
    ::testing::Values(
        ErrorCase{"UnknownLongOption", {"--bogus"}, "unknown option --bogus"},
        ErrorCase{"UnknownShortOption", {"-q"}, "unknown option -q"},
        ErrorCase{"MaxWithoutItsNumber",
                  {"letter", "--max"},
                  "--max needs a number of readings (0 for all)"},
        ErrorCase{"MaxOfNoNumber",
                  {"--max", "all", "letter"},
                  "--max needs a number of readings (0 for all)"},
        ErrorCase{
            "NegativeMax", {"--max=-1", "letter"}, "--max needs a number of readings (0 for all)"},
        ErrorCase{"BriefTable", {"--table", "--brief"}, "--brief and --max go with --lookup"},
        ErrorCase{"BriefWithoutText", {"--brief"}, "--lookup needs at least one TEXT"},
        ErrorCase{"MaxWithoutText", {"--max", "2"}, "--lookup needs at least one TEXT"},
        ErrorCase{
            "StringWithAMax", {"-s", "x", "--max", "2"}, "--brief and --max go with --lookup"},
        ErrorCase{"StringWithoutText", {"--string"}, "--string needs at least one TEXT"},
        ErrorCase{"HexWithoutText", {"-x"}, "--hex needs at least one TEXT"},
        ErrorCase{"StringAndLookup",
                  {"-s", "a", "-l", "b"},
                  "--lookup, --string, --hex and --table cannot be combined"},
        ErrorCase{
            "UnknownOptionBesideLookup", {"--lookup", "ESC", "--jsno"}, "unknown option --jsno"},
        ErrorCase{"LookupWithoutText", {"--lookup"}, "--lookup needs at least one TEXT"},
        ErrorCase{"TableOfTwoRanges",
                  {"--table", "A..Z", "0x80..0xFF"},
                  "unexpected argument 0x80..0xFF (--table takes one range FIRST..LAST)"},
        ErrorCase{
            "LongOptionWithOneDash", {"-json"}, "unknown option -json (did you mean --json?)"},
        ErrorCase{"LookupWithOneDash",
                  {"-lookup", "A"},
                  "unknown option -lookup (did you mean --lookup?)"},
        ErrorCase{"UnknownWordWithOneDash", {"-frobnicate"}, "unknown option -frobnicate"},
        ErrorCase{"UnknownLetter", {"-z"}, "unknown option -z"},
        ErrorCase{"UnknownLongOptionFirst", {"--frobnicate", "A"}, "unknown option --frobnicate"},
        ErrorCase{"QtOptionAfterAText", {"ESC", "-session"}, "unknown option -session"},
        ErrorCase{"StringWithOneDash",
                  {"-string", "a"},
                  "unknown option -string (did you mean --string?)"},
        ErrorCase{
            "EchoedOptionIsShownNotObeyed", {"--\x1b]0;x\a"}, "unknown option --\\e]0;x\\x07"},
        ErrorCase{"LookupAndTable",
                  {"--lookup", "ESC", "--table"},
                  "--lookup, --string, --hex and --table cannot be combined"},
        ErrorCase{"JsonWithoutLookup", {"--table", "--json"}, "--json goes with --lookup"},
        ErrorCase{"ViewWithoutTable", {"--8bits"}, "--8bits, --vertical and --raw go with --table"},
        ErrorCase{"DoubleDashAlone", {"--"}, "-- goes with --lookup"},
        ErrorCase{"CodePageWithoutValue",
                  {"-l", "A", "-c"},
                  "--codepage needs a code page (see --codepages)"},
        ErrorCase{"CodePageAlone",
                  {"-c", "437"},
                  "--codepage goes with --lookup, --string, --hex and --table"},
        ErrorCase{"CodePagesWithMore", {"--codepages", "--table"}, "--codepages goes alone"},
        ErrorCase{"CodePagesWithBrief", {"--codepages", "-b"}, "--codepages goes alone"},
        ErrorCase{"CodePagesWithAMax", {"--max", "3", "--codepages"}, "--codepages goes alone"},
        ErrorCase{"LeadWithoutItsByte",
                  {"--table", "--lead"},
                  "--lead needs a lead byte in hexadecimal, as 83 or 0x83"},
        ErrorCase{"LeadOfNoByte",
                  {"--lead", "0x183"},
                  "--lead needs a lead byte in hexadecimal, as 83 or 0x83"},
        ErrorCase{"LeadOfAWord",
                  {"--lead=kanji"},
                  "--lead needs a lead byte in hexadecimal, as 83 or 0x83"},
        ErrorCase{"LeadWithALookup", {"--lead", "83", "-l", "A"}, "--lead goes with --table"},
        ErrorCase{"LeadWithARange",
                  {"--table", "--lead", "83", "0x40..0x5F"},
                  "unexpected argument 0x40..0x5F (--lead shows all the codes of its lead byte)"},
        ErrorCase{"LeadWithAView",
                  {"--table", "--8bits", "--lead", "83"},
                  "--8bits, --vertical and --raw go with the byte chart, not --lead"},
        ErrorCase{"CodePagesWithALead", {"--codepages", "--lead", "83"}, "--codepages goes alone"},
        ErrorCase{"CodePageWithOneDash",
                  {"-codepage", "437", "A"},
                  "unknown option -codepage (did you mean --codepage?)"}),
    [](const auto& info) { return std::string(info.param.name); });

// An unknown code page is a usage error that lists what is offered.
TEST(CodePageOption, UnknownOneListsTheOffered) {
  // cp12345 is not on offer, so the parse fails and the message lists every code page offered.
  const auto parsed = ParseCommandLine({"-c", "cp12345", "A"});
  ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
  const std::string& message = std::get<UsageError>(parsed).message;
  // The list begins with 874 and 1250, and the checks below find numbers and names in it, each
  // with a space on both sides.
  EXPECT_TRUE(message.starts_with("unknown code page cp12345; offered: 874 1250 ")) << message;
  for (const char* label : {" 437 ", " 8859-16 ", " KOI8-R ", " Mac Roman ", " 950 "})
    EXPECT_NE(message.find(label), std::string::npos) << label;
  // The whole message, list included, stays on one line.
  EXPECT_EQ(message.find('\n'), std::string::npos);
}

TEST(HelpText, NamesEveryOption) {
  for (const char* option :
       {"--lookup", "--json", "--table", "--8bits", "--vertical", "--raw", "--help", "--version",
        "--string", "--hex", "-lTEXT", "--lookup=TEXT", "--codepage", "--codepages", "--lead"}) {
    // HelpText returns a string_view, hence its npos.
    EXPECT_NE(HelpText().find(option), std::string_view::npos) << option;
  }
}

// A terminal of 80 columns shows every line whole; the help says what each
// exit code means.
TEST(HelpText, FitsEightyColumnsAndListsTheExitCodes) {
  for (const std::string_view text : {HelpText(), UsageText()}) {
    std::string_view rest = text;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      // Every line, the last one included, must end in a newline; otherwise this assertion fails.
      ASSERT_NE(end, std::string_view::npos);
      // end counts bytes, not columns, so each line may hold at most 80 bytes.
      EXPECT_LE(end, 80u) << rest.substr(0, end);
      rest.remove_prefix(end + 1);
    }
  }
  // The help must give the exit status 0 and name codes 1 and 2, for a TEXT and for a usage error.
  for (const char* code : {"Exit status: 0", "1 a TEXT", "2 a usage error"}) {
    EXPECT_NE(HelpText().find(code), std::string_view::npos) << code;
  }
}

}  // namespace
}  // namespace cli
