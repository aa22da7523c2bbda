// Copies of the program writing the settings file at the same moment, and a
// copy killed while it writes: no key is lost, no value comes back that no
// copy wrote, and nothing is left beside the file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "settings/inifile.h"
#include "support/deadline.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Deadline;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::WriteBytes;

// The 13 keys that a close writes, in its order.
constexpr const char* kCloseKeys[13][2] = {
    {"MainWindow", "Left"},   {"MainWindow", "Top"},   {"Font", "Charset"},
    {"Font", "Color"},        {"Font", "Height"},      {"Font", "Name"},
    {"Font", "Pitch"},        {"Font", "Style"},       {"MainWindow", "Vertical"},
    {"MainWindow", "8bits"},  {"MainWindow", "Color"}, {"MainWindow", "FixedColor"},
    {"MainWindow", "RawCode"}};

std::string ValueOf(int copy, int key) {
  return "copy" + std::to_string(copy) + "-" + std::to_string(key);
}

// The close of copy `copy`: its 13 values, one write at a time or as one update.
void Close(const std::string& path, int copy, bool together) {
  settings::IniFile ini(path);
  if (!together) {
    for (int i = 0; i < 13; ++i)
      ini.WriteString(kCloseKeys[i][0], kCloseKeys[i][1], ValueOf(copy, i));
    return;
  }
  settings::IniUpdate update(ini);
  for (int i = 0; i < 13; ++i)
    update.WriteString(kCloseKeys[i][0], kCloseKeys[i][1], ValueOf(copy, i));
  update.Commit();
}

// Runs `body` in a child process, which exits 0 when it returns, 1 when it throws.
pid_t Spawn(const std::function<void()>& body) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  int status = 0;
  try {
    body();
  } catch (...) {
    status = 1;
  }
  _exit(status);
}

bool EndedWell(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::set<std::string> EntriesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    names.insert(e.path().filename().string());
  }
  return names;
}

// A temporary folder under `base` (nullptr: the usual one).
struct Scratch {
  explicit Scratch(const char* base) : tmp("TMPDIR", base ? base : std::getenv("TMPDIR")) {}
  ScopedEnv tmp;  // before `dir`, which it places
  TempDir dir;
  const std::string path = dir / "charthos.INI";
};

// Memory-backed where there is such a folder: hundreds of writes, each synced
// to disk, would take the suite's time without testing anything more.
const char* FastFolder() { return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : nullptr; }

struct CloseCase {
  const char* name;
  bool together;     // the 13 writes as one update, or one by one
  bool fromOldFile;  // a file with all 13 keys exists before, or none
};

class TwoCopiesClosingTest : public testing::TestWithParam<CloseCase> {
 protected:
  Scratch scratch_{FastFolder()};
  const std::string& path_ = scratch_.path;
};

TEST_P(TwoCopiesClosingTest, EveryKeyHoldsAValueThatACopyWrote) {
  const Deadline deadline(120);
  for (int round = 0; round < 50; ++round) {
    std::filesystem::remove(path_);
    if (GetParam().fromOldFile) Close(path_, 9, false);

    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t copies[2];
    for (int copy = 0; copy < 2; ++copy) {
      copies[copy] = Spawn([&, copy] {
        close(start[1]);
        char c;
        (void)!read(start[0], &c, 1);  // both start when the pipe closes
        Close(path_, copy, GetParam().together);
      });
    }
    close(start[0]);
    close(start[1]);
    ASSERT_TRUE(EndedWell(copies[0]) && EndedWell(copies[1])) << "a write failed, round " << round;

    const settings::IniSnapshot stored{settings::IniFile(path_)};
    std::set<char> writers;
    for (int i = 0; i < 13; ++i) {
      const std::string value = stored.ReadString(kCloseKeys[i][0], kCloseKeys[i][1], "(missing)");
      ASSERT_TRUE(value == ValueOf(0, i) || value == ValueOf(1, i))
          << kCloseKeys[i][1] << "=" << value << " in round " << round;
      writers.insert(value[4]);
    }
    if (GetParam().together) {
      EXPECT_EQ(writers.size(), 1u) << "two closes mixed, round " << round;
    }
    ASSERT_EQ(EntriesIn(scratch_.dir.path()), std::set<std::string>{"charthos.INI"});
  }
}

INSTANTIATE_TEST_SUITE_P(Closes, TwoCopiesClosingTest,
                         testing::Values(CloseCase{"OneByOneFromNoFile", false, false},
                                         CloseCase{"OneByOneFromAnOldFile", false, true},
                                         CloseCase{"TogetherFromNoFile", true, false},
                                         CloseCase{"TogetherFromAnOldFile", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A copy killed at a random moment while it writes and writes again: the file
// is always whole, and after the next close nothing else is in the folder. On
// a disk, where a write waits for its data to be synced, as a user's would.
TEST(KilledWriterTest, ACopyKilledWhileWritingLeavesNoTemporaryFile) {
  const Deadline deadline(120);
  Scratch scratch(nullptr);
  const std::string& path = scratch.path;
  // Comment lines give every write some bytes to sync.
  WriteBytes(path, std::string(100000, ';').append("\r\n").append(std::string(150000, ';')));
  Close(path, 9, true);
  std::mt19937 random(12345);
  for (int round = 0; round < 100; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = Spawn([&] {
      (void)!write(started[1], "", 1);
      for (int copy = 0;; copy = 1 - copy) Close(path, copy, false);
    });
    char c;
    ASSERT_EQ(read(started[0], &c, 1), 1);
    close(started[0]);
    close(started[1]);
    usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const settings::IniSnapshot stored{settings::IniFile(path)};
    for (int i = 0; i < 13; ++i) {
      ASSERT_NE(stored.ReadString(kCloseKeys[i][0], kCloseKeys[i][1], "(missing)"), "(missing)")
          << "round " << round;
    }
  }
  Close(path, 2, true);  // the next close
  EXPECT_EQ(EntriesIn(scratch.dir.path()), std::set<std::string>{"charthos.INI"});
}

}  // namespace
