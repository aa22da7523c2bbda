#include "cli/terminal.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "cli/charttext.h"
#include "cli/commandline.h"
#include "cli/lookupreport.h"
#include "core/codereader.h"
#include "core/version.h"
#include "explain/explainfile.h"
#include "platform/ansi.h"
#include "settings/inifile.h"
#include "settings/storedview.h"

namespace cli {

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// What Qt needs to open a window: an X or Wayland display, or a platform
// named explicitly (offscreen, for one).
bool HasDisplay() {
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

// The code page the window draws its cells in: that of the stored font's
// character set. Only reads the settings file.
core::ByteCharacters ChartCharacters() {
  const int charset = settings::ReadFontCharset(settings::ProgramSettings());
  return platform::ByteCharactersOf(platform::CodePageOfCharset(charset));
}

int Lookup(const CommandLine& command) {
  explain::LoadExplainTables();  // reads the name files; falls back silently
  const core::ByteCharacters characters = ChartCharacters();
  const core::ReadingContext context = core::MakeReadingContext(characters, platform::AnsiToUtf8);

  int exitCode = 0;
  std::vector<LookupBlock> blocks;
  for (const std::string& text : command.texts) {
    const std::vector<core::Reading> readings = core::ReadCode(text, context);
    if (readings.empty()) {
      std::cerr << "charthos: " << JsonQuoted(text) << " stands for no code from 0x00 to 0xFF\n";
      exitCode = 1;
    }
    for (const core::Reading& reading : readings) {
      blocks.push_back(MakeLookupBlock(reading, characters));
    }
  }
  std::cout << (command.json ? FormatAsJson(blocks) : FormatAsText(blocks));
  return exitCode;
}

int Table(const CommandLine& command) {
  const settings::ViewOptions view =
      command.view.value_or(settings::ReadViewOptions(settings::ProgramSettings()));
  std::cout << ChartText(view, ChartCharacters());
  return 0;
}

int Run(const std::variant<CommandLine, UsageError>& parsed) {
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    std::cerr << "charthos: " << error->message << '\n'
              << UsageText() << "Try 'charthos --help' for more.\n";
    return 2;
  }
  const CommandLine& command = std::get<CommandLine>(parsed);
  switch (command.action) {
    case Action::Help: std::cout << HelpText(); return 0;
    case Action::Version: std::cout << core::kVersionCaption << '\n'; return 0;
    case Action::Lookup: return Lookup(command);
    case Action::Table: return Table(command);
    case Action::Window: break;
  }
  std::cerr << "charthos: no display to open the window on; in a terminal, use "
               "charthos --lookup TEXT... or charthos --table (see --help)\n";
  return 1;
}

}  // namespace

std::optional<int> RunFromCommandLine(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
  const std::variant<CommandLine, UsageError> parsed = ParseCommandLine(args);
  const auto* command = std::get_if<CommandLine>(&parsed);
  if (command != nullptr && command->action == Action::Window && HasDisplay()) return std::nullopt;
  try {
    int exitCode = Run(parsed);
    // Output that never arrived (a full disk, a closed pipe) is no success.
    if (!std::cout.flush()) {
      std::cerr << "charthos: the output could not be written\n";
      exitCode = 1;
    }
    return exitCode;
  } catch (const std::exception& e) {
    std::cerr << "charthos: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace cli
