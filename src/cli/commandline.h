#pragma once
// The command line of the terminal front end, parsed by hand: a handful of
// flags do not need more. Options may come in any order; "--" makes every
// argument after it a TEXT (for a text that starts with "-").

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/storedview.h"

namespace cli {

enum class Action { Window, Help, Version, Lookup, Table, Sequence, CodePages };

struct CommandLine {
  Action action = Action::Window;
  // --lookup, --string, --hex: the texts to read, in order; --table: none,
  // or the one range FIRST..LAST to show.
  std::vector<std::string> texts;
  bool json = false;  // --lookup --json, --string --json
  // --table: the view given by --8bits, --vertical and --raw; nullopt when
  // none of them is given, so that the stored view options apply.
  std::optional<settings::ViewOptions> view;
  bool hexBytes = false;  // Sequence: the texts are hex bytes (--hex), not strings (--string)
  bool brief = false;     // --lookup --brief: one line per code
  // --lookup --max N: the readings shown for one TEXT, 0 for all; nullopt
  // when not given (a default applies to the text, none to the JSON).
  std::optional<int> max = std::nullopt;
  // --codepage: the number of the offered code page named; 0 when none is
  // given, so that the stored choice (else the font's) applies.
  int codePage = 0;
  // --table --lead XX: the lead byte whose double-byte codes to chart;
  // nullopt for the byte chart. Whether it leads anything is a matter of the
  // code page, told when the table is made.
  std::optional<int> leadByte = std::nullopt;

  bool operator==(const CommandLine&) const = default;
};

struct UsageError {
  std::string message;  // one line, without the program's name

  bool operator==(const UsageError&) const = default;
};

// Parses the arguments after the program's name. No argument, or a first
// argument that is one of Qt's own single-dash options (-session, -platform,
// -style …, which the session manager and the user may give the window),
// asks for the window. --help and --version win over everything else that
// parses.
std::variant<CommandLine, UsageError> ParseCommandLine(const std::vector<std::string_view>& args);

// The --help text, ending in a line end.
std::string_view HelpText();

// The short usage lines printed after a usage error, ending in a line end.
std::string_view UsageText();

}  // namespace cli
