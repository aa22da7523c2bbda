// The running executable's path when its file is replaced while it runs.
// A small probe program (replaced_executable_probe.cpp) is copied into a
// temporary folder as "charthos", changes its own file and tells what it sees.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// What the probe at `program` printed when run with `action`.
std::string RunProbe(const std::string& program, const char* action) {
  const std::string command = "'" + program + "' " + action;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "(not started)";
  std::string output;
  std::array<char, 4096> buffer;
  while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), n);
  }
  return pclose(pipe) == 0 ? output : "(failed) " + output;
}

struct ExecutableCase {
  const char* name;
  const char* fileName;  // the probe's name in the folder
  const char* action;
  const char* seenName;  // the executable's name it must report
};

class ExecutablePathTest : public testing::TestWithParam<ExecutableCase> {};

TEST_P(ExecutablePathTest, NamesTheFileTheProgramWasStartedAs) {
  TempDir dir;
  const std::string program = dir / GetParam().fileName;
  std::filesystem::copy_file(CHARTHOS_PROBE, program);
  const std::string seen = dir / GetParam().seenName;
  EXPECT_EQ(RunProbe(program, GetParam().action), seen + "\n" + seen + ".INI\n");
}

// Linux names a replaced or removed executable "<path> (deleted)"; a file
// really named so, still in place, keeps its name.
INSTANTIATE_TEST_SUITE_P(
    Changes, ExecutablePathTest,
    testing::Values(ExecutableCase{"Unchanged", "charthos", "keep", "charthos"},
                    ExecutableCase{"ReplacedByAnUpdate", "charthos", "replace", "charthos"},
                    ExecutableCase{"Removed", "charthos", "remove", "charthos"},
                    ExecutableCase{"NamedLikeADeletedFile", "charthos (deleted)", "keep",
                                   "charthos (deleted)"},
                    ExecutableCase{"NamedLikeADeletedFileAndReplaced", "charthos (deleted)",
                                   "replace", "charthos (deleted)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
