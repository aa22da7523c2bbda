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
#include "cli/sequencereport.h"
#include "cli/shown.h"
#include "cli/terminalcharset.h"
#include "core/codereader.h"
#include "core/commonnames.h"
#include "core/sequence.h"
#include "core/unicodenames.h"
#include "core/version.h"
#include "explain/explainfile.h"
#include "platform/ansi.h"
#include "platform/codepages.h"
#include "platform/error.h"
#include "platform/whereis.h"
#include "settings/codepagechoice.h"
#include "settings/inifile.h"
#include "settings/storedview.h"

namespace cli {

namespace {

// Output through stdio rather than iostreams: every program start would pay
// for setting up the streams, the window's included, which writes nothing.
//
// Text goes out in the terminal's character set (UTF-8 unless the locale says
// otherwise); JSON stays UTF-8, as JSON is.
std::string terminalCharset;
bool utf8Output = true;

void Write(std::FILE* stream, std::string_view text) {
  if (!terminalCharset.empty() && !(stream == stdout && utf8Output)) {
    const std::string converted = Utf8ToTerminal(text, terminalCharset);
    WriteText(stream, converted);
    return;
  }
  WriteText(stream, text);
}
void Print(std::string_view text) { Write(stdout, text); }
// Every message is Shown: what it echoes of the user's text never steers the
// terminal.
void Complain(std::string_view text) {
  Write(stderr, "charthos: ");
  Write(stderr, Shown(text));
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

// The code page of the chart: the one --codepage names, else the one the
// window would draw its cells in (the stored choice, else the stored font's).
// Only reads the settings file.
int ChartCodePage(const CommandLine& command) {
  if (command.codePage != 0) return command.codePage;
  return settings::StoredCodePageInEffect(settings::IniSnapshot(settings::ProgramSettings()));
}

// A TEXT echoed in a message, in double quotes.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += Echoed(text);
  quoted += '"';
  return quoted;
}

// Why a TEXT stands for no code, as far as that helps: a character the code
// page lacks (typed, or named by its code point or name) is told with the
// code pages that have it, a word near a name gets that name.
std::string MissMessage(std::string_view text, int codePage, const core::ReadingContext& context) {
  const std::string quoted = Quoted(text);
  const std::vector<char32_t> characters =
      core::ReadCharacters(core::Utf8Text(std::string(text)), context);
  if (!characters.empty()) {
    return quoted + " is " +
           platform::WhereaboutsText(platform::FindCharacter(characters.front()), codePage);
  }
  std::string message = quoted + " stands for no code from 0x00 to 0xFF";
  const std::string_view nearest = core::NearestCommonName(text);
  if (!nearest.empty()) message += "; did you mean " + std::string(nearest) + "?";
  return message;
}

int Lookup(const CommandLine& command) {
  explain::LoadExplainTables();  // reads the name files; falls back silently
  const int codePage = ChartCodePage(command);
  const core::ByteCharacters characters = platform::ByteCharactersOf(codePage);
  const core::ReadingContext context = core::MakeReadingContext(characters, platform::AnsiToUtf8);

  int exitCode = 0;
  LookupWriter writer(command.json, Print);
  for (const std::string& text : command.texts) {
    // The terminal's text is taken as UTF-8.
    const std::vector<core::Reading> readings = core::ReadCode(core::Utf8Text(text), context);
    if (readings.empty()) {
      Complain(MissMessage(text, codePage, context));
      exitCode = 1;
    }
    for (const core::Reading& reading : readings) {
      LookupBlock block = MakeLookupBlock(reading, characters);
      // A JSON block says which TEXT it answers; the text blocks follow the
      // order of the TEXTs, which a reader sees.
      if (command.json) {
        block.insert(block.begin(),
                     {Field{"text", text}, Field{"code page", platform::CodePageLabel(codePage)}});
      }
      writer.Add(block);
    }
  }
  writer.Finish();
  return exitCode;
}

// The bytes of a character of a double-byte code page that is no single byte there.
std::optional<std::string> DoubleByteOf(int codePage, char32_t c) {
  if (!platform::IsDoubleByteCodePage(codePage)) return std::nullopt;
  return platform::EncodeCharacter(c, codePage);
}

int Sequences(const CommandLine& command) {
  explain::LoadExplainTables();
  const int codePage = ChartCodePage(command);
  const core::ByteCharacters characters = platform::ByteCharactersOf(codePage);
  const core::MultibyteEncoder encoder = [codePage](char32_t c) {
    return DoubleByteOf(codePage, c);
  };

  int exitCode = 0;
  bool first = true;
  for (const std::string& text : command.texts) {
    const std::variant<core::Bytes, core::SequenceError> read =
        command.hexBytes ? core::ReadHexBytes(text) : core::ReadSequence(text, characters, encoder);
    if (const auto* error = std::get_if<core::SequenceError>(&read)) {
      Complain(Quoted(text) + ": " + error->message + " (at offset " +
               std::to_string(error->offset) + ")");
      exitCode = 1;
      continue;
    }
    SequenceReport report{text, std::get<core::Bytes>(read), std::nullopt,
                          platform::CodePageLabel(codePage)};
    const std::string bytes(report.bytes.begin(), report.bytes.end());
    const std::string decoded =
        platform::DecodeToUtf8(bytes, codePage, core::Utf8Text("\xFF\xFF")).Units();
    // Text of the code page when every byte is part of a character.
    if (decoded.find("\xFF\xFF") == std::string::npos &&
        decoded.find("\xEF\xBF\xBD") == std::string::npos) {
      report.utf8 = decoded;
    }
    if (command.json) {
      Print(first ? "[\n" : ",\n");
      Print(SequenceAsJson(report, characters));
    } else {
      if (!first) Print("\n");
      Print(SequenceAsText(report, characters));
    }
    first = false;
  }
  if (command.json) Print(first ? "[]\n" : "\n]\n");
  return exitCode;
}

int Table(const CommandLine& command) {
  const settings::ViewOptions view = command.view.value_or(
      settings::ReadViewOptions(settings::IniSnapshot(settings::ProgramSettings())));
  Print(ChartText(view, platform::ByteCharactersOf(ChartCodePage(command))));
  return 0;
}

// --codepages: one line per offered code page, by group: its label, what it
// is for and the names it is known by.
int ListCodePages() {
  std::string text;
  std::optional<platform::CodePageGroup> group;
  for (const platform::CodePage& page : platform::OfferedCodePages()) {
    if (page.group != group) {
      text += group ? "\n" : "";
      text += std::string(platform::GroupName(page.group)) + ":\n";
      group = page.group;
    }
    std::string line = "  " + std::string(page.label);
    line.resize(std::max<std::size_t>(line.size() + 1, 13), ' ');
    line += page.title;
    std::string names;
    for (const std::string_view name : platform::CodePageNames(page.number)) {
      names += names.empty() ? "" : ", ";
      names += name;
    }
    text += line + " (" + names + ")\n";
  }
  Print(text);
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
    case Action::Sequence: return Sequences(command);
    case Action::CodePages: return ListCodePages();
    case Action::Window: break;
  }
  Complain(
      "no display to open the window on; in a terminal, use "
      "charthos --lookup TEXT... or charthos --table (see --help)");
  return 1;
}

}  // namespace

std::optional<int> RunFromCommandLine(int argc, char** argv) {
  std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
  std::variant<CommandLine, UsageError> parsed = ParseCommandLine(args);
  const auto* command = std::get_if<CommandLine>(&parsed);
  if (command != nullptr && command->action == Action::Window && HasDisplay()) return std::nullopt;
  // The options are ASCII in every terminal; the TEXTs are read again in UTF-8.
  terminalCharset = TerminalCharset();
  std::vector<std::string> converted;
  if (!terminalCharset.empty()) {
    converted.reserve(args.size());
    for (const std::string_view arg : args)
      converted.push_back(TerminalToUtf8(arg, terminalCharset));
    args.assign(converted.begin(), converted.end());
    parsed = ParseCommandLine(args);
    command = std::get_if<CommandLine>(&parsed);
  }
  utf8Output = command != nullptr && command->json;
  try {
    int exitCode = Run(parsed);
    // Output that never arrived (a full disk, a closed pipe) is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) || ConsoleWriteFailed()) {
      Complain("the output could not be written");
      exitCode = 1;
    }
    return exitCode;
  } catch (const std::exception& e) {
    Complain(platform::ErrorBoxTextUtf8(e).Units());
    return 1;
  }
}

}  // namespace cli
