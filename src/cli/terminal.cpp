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
#include "cli/leadchart.h"
#include "cli/lookupreport.h"
#include "cli/output.h"
#include "cli/sequencereport.h"
#include "cli/shown.h"
#include "cli/terminalcharset.h"
#include "core/codeforms.h"
#include "core/codereader.h"
#include "core/doublebyte.h"
#include "core/nocode.h"
#include "core/sequence.h"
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

// The settings file, read once (a file a writer keeps locked costs its wait
// once). One that exists but could not be read is said on stderr, and its
// defaults are used.
const settings::IniSnapshot& StoredSettings() {
  static const settings::IniSnapshot ini = [] {
    settings::IniSnapshot read(settings::ProgramSettings());
    if (read.HeldByAnotherProgram()) {
      Complain("the settings file " + read.FileName() +
               " is kept locked by another program and could not be read; the defaults are used");
    } else if (read.Unread()) {
      Complain("the settings file " + read.FileName() +
               " could not be read; the defaults are used");
    }
    return read;
  }();
  return ini;
}

// The code page of the chart: the one --codepage names, else the one the
// window would draw its cells in (the stored choice, else the stored font's).
// Only reads the settings file.
int ChartCodePage(const CommandLine& command) {
  if (command.codePage != 0) return command.codePage;
  return settings::StoredCodePageInEffect(StoredSettings());
}

// A TEXT echoed in a message, in double quotes.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += Echoed(text);
  quoted += '"';
  return quoted;
}

// The bytes of a character of a double-byte code page that is no single byte there.
std::optional<std::string> DoubleByteOf(int codePage, char32_t c) {
  if (!platform::IsDoubleByteCodePage(codePage)) return std::nullopt;
  return platform::EncodeCharacter(c, codePage);
}

// `text` as one word of a POSIX shell, in single quotes.
std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// "2: 0D CR, 0A LF": how many codes, and the first few with their mnemonic
// or character.
std::string SequenceSummary(const core::Bytes& bytes, int codePage) {
  constexpr std::size_t kShown = 8;
  const core::ByteCharacters characters = platform::ByteCharactersOf(codePage);
  std::string summary = std::to_string(bytes.size()) + ":";
  for (std::size_t i = 0; i < bytes.size() && i < kShown; ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(bytes[i]));
    summary += i == 0 ? " " : ", ";
    summary += hex;
    std::string shown;
    if (bytes[i] <= 0x20 || bytes[i] == 0x7F) {
      shown = core::ControlMnemonic(bytes[i]);
      while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    } else if (const std::optional<char32_t> c = core::CharacterOfCode(characters, bytes[i])) {
      core::AppendUtf8(shown, *c);
    }
    if (!shown.empty()) summary += " " + shown;
  }
  if (bytes.size() > kShown) summary += ", …";
  return summary;
}

// Why a TEXT stands for no code: a spelled sequence of several codes is
// shown with the command that breaks it up; anything else is explained as
// the window explains it.
std::string MissMessage(std::string_view text, int codePage, const core::ReadingContext& context) {
  if (const std::optional<core::SpelledSequence> sequence =
          core::ReadSpelledSequence(text, platform::ByteCharactersOf(codePage),
                                    [codePage](char32_t c) { return DoubleByteOf(codePage, c); })) {
    return Quoted(text) + " is no single code but " + SequenceSummary(sequence->bytes, codePage) +
           "; for their forms: charthos --string " + ShellQuoted(sequence->asSequence);
  }
  return core::NoCodeMessage(text, context, [codePage](char32_t c) {
    return platform::WhereaboutsText(platform::FindCharacter(c), codePage);
  });
}

// The readings a text form shows for one TEXT when --max is not given: a
// screen of blocks, not the 52 codes of "letter".
constexpr std::size_t kDefaultMaxReadings = 4;

// Every code of FIRST..LAST, each read in the notation its range was written in.
std::vector<core::Reading> RangeReadings(const std::string& text,
                                         const core::ReadingContext& context) {
  std::vector<core::Reading> readings;
  if (const std::optional<core::CodeRange> range =
          core::ReadCodeRange(core::Utf8Text(text), context)) {
    for (int code = range->first; code <= range->last; ++code) {
      readings.push_back({static_cast<std::uint8_t>(code), core::Notation::Character});
    }
  }
  return readings;
}

int Lookup(const CommandLine& command) {
  explain::LoadExplainTables();  // reads the name files; falls back silently
  const int codePage = ChartCodePage(command);
  const core::ByteCharacters characters = platform::ByteCharactersOf(codePage);
  const core::ReadingContext context = core::MakeReadingContext(characters, platform::AnsiToUtf8);
  // The JSON is for scripts: all of it unless a limit is asked for.
  const std::size_t max = command.max    ? static_cast<std::size_t>(*command.max)
                          : command.json ? 0
                                         : kDefaultMaxReadings;

  const core::DoubleByteRules rules = platform::DoubleByteRulesOf(codePage);
  LookupWriter writer(command.json, Print, command.brief);
  // A JSON block says which TEXT it answers; the text blocks follow the
  // order of the TEXTs, which a reader sees.
  const auto add = [&](LookupBlock block, const std::string& text) {
    if (command.json) {
      block.insert(block.begin(),
                   {Field{"text", text}, Field{"code page", platform::CodePageLabel(codePage)}});
    }
    writer.Add(block);
  };

  int exitCode = 0;
  for (const std::string& text : command.texts) {
    // The terminal's text is taken as UTF-8.
    std::vector<core::Reading> readings = core::ReadCode(core::Utf8Text(text), context);
    // A text that names a double-byte code ("0x8341", "ア") is that code
    // first; what it also says of single bytes follows.
    const std::vector<core::PairReading> pairs =
        core::ReadPairs(core::Utf8Text(text), context, rules);
    const bool pair = !pairs.empty();
    for (const core::PairReading& reading : pairs) {
      const char32_t character = rules.pairCharacter(reading.code.lead, reading.code.trail);
      add(command.brief ? MakeBriefPairBlock(reading, character)
                        : MakePairBlock(reading, character),
          text);
    }
    const bool range =
        readings.empty() && !pair && !(readings = RangeReadings(text, context)).empty();
    if (readings.empty() && !pair) {
      Complain(MissMessage(text, codePage, context));
      exitCode = 1;
    }
    // A range asks for every code in it.
    const std::size_t shown = range || max == 0 ? readings.size() : std::min(max, readings.size());
    for (std::size_t i = 0; i < shown; ++i) {
      const core::Reading& reading = readings[i];
      LookupBlock block = command.brief ? MakeBriefBlock(reading, characters)
                                        : MakeLookupBlock(reading, characters);
      if (range) block[1].value = "range";
      // "256" read as octal: say why it is not decimal 256.
      if (std::string note = core::ReadingNote(core::Utf8Text(text), reading); !note.empty()) {
        block.insert(block.begin() + 2, Field{"note", std::move(note)});
      }
      add(std::move(block), text);
    }
    writer.AddMore(readings.size() - shown);
  }
  writer.Finish();
  return exitCode;
}

int Sequences(const CommandLine& command) {
  explain::LoadExplainTables();
  const int codePage = ChartCodePage(command);
  const core::ByteCharacters characters = platform::ByteCharactersOf(codePage);
  const core::MultibyteEncoder encoder = [codePage](char32_t c) {
    return DoubleByteOf(codePage, c);
  };
  const core::DoubleByteRules rules = platform::DoubleByteRulesOf(codePage);

  int exitCode = 0;
  bool first = true;
  for (const std::string& text : command.texts) {
    std::variant<core::Bytes, core::SequenceError> read =
        command.hexBytes ? core::ReadHexBytes(text) : core::ReadSequence(text, characters, encoder);
    if (const auto* error = std::get_if<core::SequenceError>(&read)) {
      Complain(Quoted(text) + ": " + error->message + " (at offset " +
               std::to_string(error->offset) + ")");
      exitCode = 1;
      continue;
    }
    SequenceReport report{text, std::move(std::get<core::Bytes>(read)), std::nullopt,
                          platform::CodePageLabel(codePage), rules};
    // Text of the code page when every byte is part of a character.
    report.utf8 = platform::SequenceText(report.bytes, codePage);
    if (command.json) {
      Print(first ? "[\n" : ",\n");
      WriteSequenceAsJson(report, characters, Print);
    } else {
      if (!first) Print("\n");
      WriteSequenceAsText(report, characters, Print);
    }
    first = false;
  }
  if (command.json) Print(first ? "[]\n" : "\n]\n");
  return exitCode;
}

// A usage error found after parsing: said as ParseCommandLine's are.
int UsageFailure(std::string_view message) {
  Complain(message);
  Write(stderr, UsageText());
  Write(stderr, "Try 'charthos --help' for more.\n");
  return 2;
}

// The range of --table FIRST..LAST, or what is wrong with it.
std::variant<core::CodeRange, std::string> TableRange(std::string_view text,
                                                      const core::ReadingContext& context) {
  const core::Utf8Text utf8{std::string(text)};
  if (const std::optional<core::CodeRange> range = core::ReadCodeRange(utf8, context)) {
    return *range;
  }
  const std::size_t dots = text.find("..");
  const std::string usage = "--table takes a range FIRST..LAST, as 0x40..0x5F or A..Z";
  if (dots == std::string_view::npos || dots == 0 || dots + 2 >= text.size()) {
    return usage + "; " + Quoted(text) + " is none";
  }
  const std::string_view ends[] = {text.substr(0, dots), text.substr(dots + 2)};
  std::vector<core::Reading> codes[2];
  for (int end = 0; end < 2; ++end) {
    codes[end] = core::ReadCode(core::Utf8Text(std::string(ends[end])), context);
    if (codes[end].empty()) {
      return usage + "; " + Quoted(ends[end]) + " in " + Quoted(text) + " is no code";
    }
  }
  const auto hex = [](int code) {
    char label[8];
    std::snprintf(label, sizeof label, "0x%02X", code);
    return std::string(label);
  };
  return "the range " + Quoted(text) + " runs backwards (" + hex(codes[0].front().code) +
         " is above " + hex(codes[1].front().code) + "): write it LOW..HIGH";
}

// --table --lead XX: the chart of a lead byte's codes, or why there is none.
int LeadTable(const CommandLine& command) {
  const int codePage = ChartCodePage(command);
  const core::DoubleByteRules rules = platform::DoubleByteRulesOf(codePage);
  const auto lead = static_cast<std::uint8_t>(*command.leadByte);
  const std::string page = "code page " + platform::CodePageLabel(codePage);
  if (!rules.HasLeadBytes()) {
    return UsageFailure(page +
                        " has no lead bytes; --lead goes with a double-byte code page "
                        "(932, 936, 949, 950)");
  }
  if (!rules.lead[lead]) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(lead));
    return UsageFailure(std::string(hex) + " is no lead byte of " + page + "; its lead bytes are " +
                        LeadByteRuns(rules));
  }
  Print(LeadChartText(lead, rules));
  return 0;
}

int Table(const CommandLine& command) {
  if (command.leadByte) return LeadTable(command);
  settings::ViewOptions view = command.view.value_or(settings::ReadViewOptions(StoredSettings()));
  const int codePage = ChartCodePage(command);
  const core::ByteCharacters characters = platform::ByteCharactersOf(codePage);
  CodeSpan span;
  if (!command.texts.empty()) {
    const auto range = TableRange(command.texts.front(),
                                  core::MakeReadingContext(characters, platform::AnsiToUtf8));
    if (const auto* error = std::get_if<std::string>(&range)) return UsageFailure(*error);
    span = {std::get<core::CodeRange>(range).first, std::get<core::CodeRange>(range).last};
    // As the window's Go to code does: a code of the upper half shows the 8-bit chart.
    if (span.last >= 0x80) view.eightBits = true;
  }
  LeadBytes leadBytes{};
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    if (core::CharacterOfCode(characters, static_cast<std::uint8_t>(byte))) continue;
    const std::vector<bool> lead =
        platform::ReplacedBytesAreLead(std::string(1, static_cast<char>(byte)), codePage);
    leadBytes[byte] = !lead.empty() && lead.front();
  }
  Print(ChartText(view, characters, leadBytes, span));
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
  if (const auto* error = std::get_if<UsageError>(&parsed)) return UsageFailure(error->message);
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
