// Feeds arbitrary bytes to ReadCode: the first byte picks a code page, the
// rest is the text. Whatever comes in, the readings are sorted by their rank
// with each code once, and every reading, spelled again in its own notation,
// reads back as its code (a part of a name has no spelling of its own).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/codereader.h"
#include "core/explaintables.h"
#include "platform/ansi.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Built once: the built-in names over a few code pages of different kinds.
const std::vector<core::ReadingContext>& Contexts() {
  static const std::vector<core::ReadingContext> contexts = [] {
    core::ExplainE = core::DefaultExplainE;
    core::ExplainJ = core::DefaultExplainJ;
    std::vector<core::ReadingContext> built;
    for (const int codePage : {932, 1252, 1251, 1253, 1255, 10000}) {
      built.push_back(
          core::MakeReadingContext(platform::ByteCharactersOf(codePage), platform::AnsiToUtf8));
    }
    return built;
  }();
  return contexts;
}

bool HasCode(const std::vector<core::Reading>& readings, std::uint8_t code) {
  return std::any_of(readings.begin(), readings.end(),
                     [code](const core::Reading& r) { return r.code == code; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const core::ReadingContext& context = Contexts()[data[0] % Contexts().size()];
  const core::Utf8Text text(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  const std::vector<core::Reading> readings = core::ReadCode(text, context);

  for (std::size_t i = 0; i < readings.size(); ++i) {
    const core::Reading& reading = readings[i];
    if (i > 0) {
      Check(core::ReadingRank(readings[i - 1].notation, text.UnitsView()) <=
            core::ReadingRank(reading.notation, text.UnitsView()));
    }
    Check(std::count_if(readings.begin(), readings.end(),
                        [&](const core::Reading& r) { return r.code == reading.code; }) == 1);
    const core::Utf8Text spelling = core::WriteInNotation(reading.code, reading.notation, context);
    if (reading.notation == core::Notation::PartOfName) {
      Check(spelling.Units().empty());
      continue;
    }
    Check(!spelling.empty());
    Check(HasCode(core::ReadCode(spelling, context), reading.code));
  }
  return 0;
}
