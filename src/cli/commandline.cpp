#include "cli/commandline.h"

namespace cli {

namespace {

constexpr std::string_view kUsage =
    "Usage: charthos [--lookup [--json] TEXT... | --table [--8bits] [--vertical] [--raw]]\n"
    "       charthos --help | --version\n";

constexpr std::string_view kHelp =
    "Usage: charthos [--lookup [--json] TEXT... | --table [--8bits] [--vertical] [--raw]]\n"
    "       charthos --help | --version\n"
    "A chart of the character codes 0x00-0xFF. Without an option it opens its window.\n"
    "\n"
    "  -l, --lookup TEXT...  every code each TEXT stands for, told in every form:\n"
    "                        ^[  \\e  ESC  escape  %1B  0x1B  27  033  &#27;  U+001B  A\n"
    "      --json            the same as one JSON array, for scripts\n"
    "  -t, --table           the chart as the window shows it\n"
    "      --8bits           with the codes 0x80-0xFF\n"
    "      --vertical        the codes running down the columns\n"
    "      --raw             raw codes in the control-code cells\n"
    "                        (without these three, the window's stored options apply)\n"
    "  -h, --help            this help\n"
    "  -v, --version         the version\n"
    "  --                    every argument after it is a TEXT\n"
    "\n"
    "Names come from ExplainE.txt and ExplainJ.txt, the code page from the window's\n"
    "stored font, as in the window; nothing is written.\n";

// Qt's options take one dash and a word; ours take two dashes or one letter.
bool IsQtOption(std::string_view arg) {
  return arg.size() > 2 && arg[0] == '-' && arg[1] != '-';
}

}  // namespace

std::variant<CommandLine, UsageError> ParseCommandLine(const std::vector<std::string_view>& args) {
  CommandLine command;
  if (args.empty() || IsQtOption(args.front())) return command;

  bool help = false, version = false, lookup = false, table = false;
  settings::ViewOptions view;
  bool viewGiven = false;
  bool textsOnly = false;
  for (const std::string_view arg : args) {
    if (textsOnly || arg == "-" || !arg.starts_with('-')) {
      command.texts.emplace_back(arg);
    } else if (arg == "--") {
      textsOnly = true;
    } else if (arg == "-h" || arg == "--help") {
      help = true;
    } else if (arg == "-v" || arg == "--version") {
      version = true;
    } else if (arg == "-l" || arg == "--lookup") {
      lookup = true;
    } else if (arg == "--json") {
      command.json = true;
    } else if (arg == "-t" || arg == "--table") {
      table = true;
    } else if (arg == "--8bits" || arg == "--vertical" || arg == "--raw") {
      viewGiven = true;
      (arg == "--8bits" ? view.eightBits : arg == "--vertical" ? view.vertical : view.rawCode) = true;
    } else {
      return UsageError{"unknown option " + std::string(arg)};
    }
  }

  if (help || version) return CommandLine{help ? Action::Help : Action::Version, {}, false, {}};
  if (lookup && table) return UsageError{"--lookup and --table cannot be combined"};
  if (lookup && command.texts.empty()) return UsageError{"--lookup needs at least one TEXT"};
  if (!lookup && !command.texts.empty()) {
    return UsageError{"unexpected argument " + command.texts.front() + " (TEXTs follow --lookup)"};
  }
  if (command.json && !lookup) return UsageError{"--json goes with --lookup"};
  if (viewGiven && !table) return UsageError{"--8bits, --vertical and --raw go with --table"};
  if (!lookup && !table) return UsageError{"-- goes with --lookup"};  // "--" and nothing else

  command.action = lookup ? Action::Lookup : Action::Table;
  if (viewGiven) command.view = view;
  return command;
}

std::string_view HelpText() { return kHelp; }

std::string_view UsageText() { return kUsage; }

}  // namespace cli
