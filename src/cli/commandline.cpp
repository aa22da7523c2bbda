#include "cli/commandline.h"

#include <algorithm>
#include <array>

#include "cli/shown.h"
#include "platform/codepages.h"

namespace cli {

namespace {

// "charthos /?" is how Windows users ask a program for its help; elsewhere
// "/?" is a TEXT like any other (a path, "/" and "?").
#ifdef _WIN32
constexpr bool kSlashAsksForHelp = true;
#else
constexpr bool kSlashAsksForHelp = false;
#endif

// kUsage and kHelp, made with the man page and the shell completions from
// one description of the options.
#include "cli/helptext.inc"

// The options Qt's application object reads from a command line, which the
// session manager and the user may give the window: one dash and a word.
// Only these open the window; any other word after one dash is a mistake.
constexpr std::array<std::string_view, 22> kQtOptions = {
    "-session",       "-platform",     "-platformpluginpath",
    "-platformtheme", "-plugin",       "-style",
    "-stylesheet",    "-reverse",      "-widgetcount",
    "-display",       "-geometry",     "-qwindowgeometry",
    "-qwindowicon",   "-qwindowtitle", "-title",
    "-name",          "-visual",       "-ncols",
    "-cmap",          "-nograb",       "-dograb",
    "-sync",
};

bool IsQtOption(std::string_view arg) {
  const auto eq = arg.find('=');
  const std::string_view name = arg.substr(0, eq);
  return std::find(kQtOptions.begin(), kQtOptions.end(), name) != kQtOptions.end();
}

// The long options, for telling "-lookup" (a long option with one dash) from
// "-lA" (the short option with its TEXT attached).
constexpr std::array<std::string_view, 15> kLongOptions = {
    "lookup", "json", "table", "8bits", "vertical", "raw",       "help", "version",
    "string", "hex",  "brief", "max",   "codepage", "codepages", "lead",
};

// The number of --max: digits only, at most 9999 (more is "all" anyway).
std::optional<int> MaxCount(std::string_view text) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != text.npos) {
    return std::nullopt;
  }
  return std::stoi(std::string(text));
}

// The byte of --lead, in hexadecimal as the chart's headers write it: "83",
// "0x83", "83h", "\x83".
std::optional<int> LeadByteOf(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X") || text.starts_with("\\x")) {
    text.remove_prefix(2);
  } else if (text.ends_with('h') || text.ends_with('H')) {
    text.remove_suffix(1);
  }
  if (text.empty() || text.size() > 2 ||
      text.find_first_not_of("0123456789abcdefABCDEF") != text.npos) {
    return std::nullopt;
  }
  return std::stoi(std::string(text), nullptr, 16);
}

constexpr std::string_view kLeadUsage = "--lead needs a lead byte in hexadecimal, as 83 or 0x83";

bool IsLongOptionWithOneDash(std::string_view arg) {
  return arg.size() > 2 && arg[0] == '-' && arg[1] != '-' &&
         std::find(kLongOptions.begin(), kLongOptions.end(), arg.substr(1)) != kLongOptions.end();
}

UsageError Unknown(std::string_view arg) {
  std::string message = "unknown option " + Echoed(arg);
  if (IsLongOptionWithOneDash(arg)) message += " (did you mean -" + std::string(arg) + "?)";
  return UsageError{std::move(message)};
}

// An unknown code page, with what is offered, on one line.
UsageError UnknownCodePage(std::string_view word) {
  std::string message = "unknown code page " + Echoed(word) + "; offered:";
  for (const platform::CodePage& page : platform::OfferedCodePages()) {
    message += ' ';
    message += page.label;
  }
  return UsageError{message + " (see --codepages)"};
}

}  // namespace

std::variant<CommandLine, UsageError> ParseCommandLine(const std::vector<std::string_view>& args) {
  CommandLine command;
  if (args.empty() || IsQtOption(args.front())) return command;

  bool help = false, version = false, lookup = false, table = false, string = false, hex = false;
  // -l, -s and -x take their TEXT attached too: -lA, --lookup=A. A long
  // option or one of Qt's written with one dash (-string, -session) is no
  // short option with a TEXT but a mistake.
  const auto attached = [&](std::string_view arg, std::string_view shortName,
                            std::string_view longName, bool& flag) {
    if (arg.starts_with(longName) && arg.size() > longName.size() && arg[longName.size()] == '=') {
      command.texts.emplace_back(arg.substr(longName.size() + 1));
    } else if (arg.starts_with(shortName) && arg.size() > 2 && !IsLongOptionWithOneDash(arg) &&
               !IsQtOption(arg)) {
      command.texts.emplace_back(arg.substr(2));
    } else {
      return false;
    }
    flag = true;
    return true;
  };
  settings::ViewOptions view;
  bool viewGiven = false;
  bool textsOnly = false;
  bool maxGiven = false, maxNext = false;
  const auto takeMax = [&](std::string_view number) {
    command.max = MaxCount(number);
    return command.max.has_value();
  };
  bool codePages = false;
  // --codepage N, -c N, -cN, --codepage=N; nullopt while none is given.
  std::optional<std::string_view> codePageWord;
  bool codePageNext = false;
  bool leadNext = false;
  const auto takeLead = [&](std::string_view text) {
    command.leadByte = LeadByteOf(text);
    return command.leadByte.has_value();
  };
  for (const std::string_view arg : args) {
    if (leadNext) {
      leadNext = false;
      if (!takeLead(arg)) return UsageError{std::string(kLeadUsage)};
    } else if (maxNext) {
      maxNext = false;
      if (!takeMax(arg)) return UsageError{"--max needs a number of readings (0 for all)"};
    } else if (!textsOnly && kSlashAsksForHelp && arg == "/?") {
      help = true;
    } else if (codePageNext) {
      codePageWord = arg;
      codePageNext = false;
    } else if (textsOnly || arg == "-" || !arg.starts_with('-')) {
      command.texts.emplace_back(arg);
    } else if (arg == "--") {
      textsOnly = true;
    } else if (arg == "-h" || arg == "--help") {
      help = true;
    } else if (arg == "-v" || arg == "--version") {
      version = true;
    } else if (arg == "-l" || arg == "--lookup") {
      lookup = true;
    } else if (arg == "-s" || arg == "--string") {
      string = true;
    } else if (arg == "-x" || arg == "--hex") {
      hex = true;
    } else if (attached(arg, "-l", "--lookup", lookup) || attached(arg, "-s", "--string", string) ||
               attached(arg, "-x", "--hex", hex)) {
      // the TEXT is taken
    } else if (arg == "-c" || arg == "--codepage") {
      codePageNext = true;
    } else if (arg.starts_with("--codepage=")) {
      codePageWord = arg.substr(11);
    } else if (arg.starts_with("-c") && arg.size() > 2 && !IsLongOptionWithOneDash(arg) &&
               !IsQtOption(arg)) {
      codePageWord = arg.substr(2);
    } else if (arg == "--codepages") {
      codePages = true;
    } else if (arg == "--json") {
      command.json = true;
    } else if (arg == "-b" || arg == "--brief") {
      command.brief = true;
    } else if (arg == "--max") {
      maxGiven = maxNext = true;
    } else if (arg.starts_with("--max=")) {
      maxGiven = true;
      if (!takeMax(arg.substr(6)))
        return UsageError{"--max needs a number of readings (0 for all)"};
    } else if (arg == "--lead") {
      leadNext = true;
    } else if (arg.starts_with("--lead=")) {
      if (!takeLead(arg.substr(7))) return UsageError{std::string(kLeadUsage)};
    } else if (arg == "-t" || arg == "--table") {
      table = true;
    } else if (arg == "--8bits" || arg == "--vertical" || arg == "--raw") {
      viewGiven = true;
      (arg == "--8bits"      ? view.eightBits
       : arg == "--vertical" ? view.vertical
                             : view.rawCode) = true;
    } else {
      return Unknown(arg);
    }
  }

  if (maxNext) return UsageError{"--max needs a number of readings (0 for all)"};
  if (leadNext) return UsageError{std::string(kLeadUsage)};
  if (help || version) return CommandLine{help ? Action::Help : Action::Version, {}, false, {}};
  if (codePageNext) return UsageError{"--codepage needs a code page (see --codepages)"};
  if (codePageWord) {
    const std::optional<platform::CodePage> page = platform::FindCodePage(*codePageWord);
    if (!page) return UnknownCodePage(*codePageWord);
    command.codePage = page->number;
  }
  if (codePages) {
    if (int(lookup) + int(table) + int(string) + int(hex) + int(command.json) + int(viewGiven) +
                int(codePageWord.has_value()) + int(command.brief) + int(maxGiven) +
                int(command.leadByte.has_value()) >
            0 ||
        !command.texts.empty()) {
      return UsageError{"--codepages goes alone"};
    }
    command.action = Action::CodePages;
    return command;
  }
  if ((command.brief || maxGiven) && (table || string || hex)) {
    return UsageError{"--brief and --max go with --lookup"};
  }
  if (command.leadByte) {
    if (lookup || string || hex || command.json) return UsageError{"--lead goes with --table"};
    if (viewGiven)
      return UsageError{"--8bits, --vertical and --raw go with the byte chart, not --lead"};
    if (!command.texts.empty()) {
      return UsageError{"unexpected argument " + Echoed(command.texts.front()) +
                        " (--lead shows all the codes of its lead byte)"};
    }
    table = true;  // --lead alone asks for its chart
  }
  if (int(lookup) + int(table) + int(string) + int(hex) > 1) {
    return UsageError{"--lookup, --string, --hex and --table cannot be combined"};
  }
  if (string || hex) {
    if (command.texts.empty()) {
      return UsageError{std::string(string ? "--string" : "--hex") + " needs at least one TEXT"};
    }
    if (viewGiven) return UsageError{"--8bits, --vertical and --raw go with --table"};
    command.action = Action::Sequence;
    command.hexBytes = hex;
    return command;
  }
  // A TEXT without an option is a lookup, as is --json with TEXTs.
  if (!table && !command.texts.empty()) lookup = true;
  if (command.brief || maxGiven) lookup = true;  // --brief alone lacks its TEXT, not --lookup
  // --table FIRST..LAST: the range is read through the code page when the
  // table is made; here only its count is checked.
  if (table && command.texts.size() > 1) {
    return UsageError{"unexpected argument " + Echoed(command.texts[1]) +
                      " (--table takes one range FIRST..LAST)"};
  }
  if (lookup && command.texts.empty()) return UsageError{"--lookup needs at least one TEXT"};
  if (command.json && !lookup) return UsageError{"--json goes with --lookup"};
  if (viewGiven && !table) return UsageError{"--8bits, --vertical and --raw go with --table"};
  if (!lookup && !table) {
    if (codePageWord)
      return UsageError{"--codepage goes with --lookup, --string, --hex and --table"};
    return UsageError{"-- goes with --lookup"};  // "--" and nothing else
  }

  command.action = lookup ? Action::Lookup : Action::Table;
  if (viewGiven) command.view = view;
  return command;
}

std::string_view HelpText() { return kHelp; }

std::string_view UsageText() { return kUsage; }

}  // namespace cli
