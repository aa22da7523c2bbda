#include "cli/terminal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/charttext.h"
#include "cli/commandline.h"
#include "cli/lookupreport.h"
#include "cli/output.h"
#include "core/codereader.h"
#include "core/version.h"
#include "explain/explainfile.h"
#include "platform/ansi.h"
#include "platform/charsets.h"
#include "platform/error.h"
#include "settings/inifile.h"
#include "settings/storedview.h"

namespace cli {

namespace {

// Output through stdio rather than iostreams: every program start would pay
// for setting up the streams, the window's included, which writes nothing.
void Write(std::FILE* stream, std::string_view text) { WriteText(stream, text); }
void Print(std::string_view text) { Write(stdout, text); }
void Complain(std::string_view text) {
  Write(stderr, "charthos: ");
  Write(stderr, text);
  Write(stderr, "\n");
}

#ifdef _WIN32
// A Windows program always has its desktop.
bool HasDisplay() { return true; }
#else
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// What Qt needs to open a window: an X or Wayland display, or a platform
// named explicitly (offscreen, for one).
bool HasDisplay() {
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}
#endif

// The code page the window draws its cells in: that of the stored font's
// character set. Only reads the settings file.
core::ByteCharacters ChartCharacters() {
  const int charset = settings::ReadFontCharset(settings::IniSnapshot(settings::ProgramSettings()));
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
      Complain(JsonQuoted(text) + " stands for no code from 0x00 to 0xFF");
      exitCode = 1;
    }
    for (const core::Reading& reading : readings) {
      blocks.push_back(MakeLookupBlock(reading, characters));
    }
  }
  Print(command.json ? FormatAsJson(blocks) : FormatAsText(blocks));
  return exitCode;
}

int Table(const CommandLine& command) {
  const settings::ViewOptions view = command.view.value_or(
      settings::ReadViewOptions(settings::IniSnapshot(settings::ProgramSettings())));
  Print(ChartText(view, ChartCharacters()));
  return 0;
}

int Run(const std::variant<CommandLine, UsageError>& parsed) {
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    Complain(error->message);
    Write(stderr, UsageText());
    Write(stderr, "Try 'charthos --help' for more.\n");
    return 2;
  }
  const CommandLine& command = std::get<CommandLine>(parsed);
  switch (command.action) {
    case Action::Help: Print(HelpText()); return 0;
    case Action::Version:
      Print(core::kVersionCaption);
      Print("\n");
      return 0;
    case Action::Lookup: return Lookup(command);
    case Action::Table: return Table(command);
    case Action::Window: break;
  }
  Complain(
      "no display to open the window on; in a terminal, use "
      "charthos --lookup TEXT... or charthos --table (see --help)");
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
    if (std::fflush(stdout) != 0 || std::ferror(stdout) || ConsoleWriteFailed()) {
      Complain("the output could not be written");
      exitCode = 1;
    }
    return exitCode;
  } catch (const std::exception& e) {
    Complain(platform::ErrorBoxTextUtf8(e));
    return 1;
  }
}

}  // namespace cli
