// The atomic replacement's housekeeping: temporaries that killed writers left
// behind, and the lock that serialises the writers of one file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/files.h"
#include "support/deadline.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Deadline;
using testing_support::PathExists;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

std::set<std::string> EntriesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The id of a process that has ended.
pid_t DeadProcess() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

// Only the expected outcome is asserted, so the removal of stale temporaries must happen inside
// this one replace call.
TEST(StaleTemporariesTest, ThoseOfEndedProcessesAreRemovedAtTheNextReplace) {
  TempDir dir;
  WriteBytes(dir / "charthos.INI", "old");
  // The child exits at once and waitpid reaps it, so this pid names no running process.
  const std::string dead = std::to_string(DeadProcess());
  // The parent of the test process stays alive for the whole test, so its pid stands for a writer
  // that is still at work.
  const std::string alive = std::to_string(getppid());
  // Of the six names, only the two with the dead pid and a "-number" suffix are removed. The
  // others check what must survive: a live pid, a missing suffix, a non-numeric pid, and another
  // file's temporary.
  for (const std::string& name :
       {"charthos.INI.tmp" + dead + "-0", "charthos.INI.tmp" + dead + "-12",
        "charthos.INI.tmp" + alive + "-0", "charthos.INI.tmp" + dead,
        std::string("charthos.INI.tmpx-0"), "other.INI.tmp" + dead + "-0"}) {
    WriteBytes(dir / name, "left over");
  }

  ASSERT_TRUE(platform::ReplaceFileAtomically(dir / "charthos.INI", "new"));

  EXPECT_EQ(ReadBytes(dir / "charthos.INI"), "new");
  EXPECT_EQ(EntriesIn(dir.path()),
            (std::set<std::string>{"charthos.INI", "charthos.INI.tmp" + alive + "-0",
                                   "charthos.INI.tmp" + dead, "charthos.INI.tmpx-0",
                                   "other.INI.tmp" + dead + "-0"}))
      << "only a live writer's temporaries, and names that are none of ours, stay";
}

TEST(WriteLockTest, ItsFileExistsOnlyWhileItIsHeld) {
  TempDir dir;
  const std::string lockFile = dir / "charthos.INI.lock";
  {
    // The lock's file is the target path plus ".lock"; the scope ending below runs the destructor.
    const platform::WriteLock lock(dir / "charthos.INI");
    ASSERT_TRUE(lock.held());
    EXPECT_TRUE(PathExists(lockFile));
  }
  EXPECT_FALSE(PathExists(lockFile));
}

// A copy killed while it held the lock leaves the file behind, unlocked.
TEST(WriteLockTest, AFileLeftByAKilledHolderIsTakenOverAndRemoved) {
  TempDir dir;
  const std::string lockFile = dir / "charthos.INI.lock";
  // WriteBytes only creates the file and no descriptor keeps a lock on it, so the constructor must
  // take it over rather than wait.
  WriteBytes(lockFile, "");
  {
    const Deadline deadline(10);
    const platform::WriteLock lock(dir / "charthos.INI");
    EXPECT_TRUE(lock.held());
  }
  // Taking over a left-behind file makes it the holder's own, so it is removed on release like a
  // fresh one.
  EXPECT_FALSE(PathExists(lockFile));
}

TEST(WriteLockTest, IsNotTakenWhereNothingMayBeWritten) {
  TempDir dir;
  // With 0555 the lock file cannot be created. The constructor reports not held instead of
  // throwing, and the empty folder shows nothing was left.
  chmod(dir.path().c_str(), 0555);
  const platform::WriteLock lock(dir / "charthos.INI");
  EXPECT_FALSE(lock.held());
  EXPECT_TRUE(EntriesIn(dir.path()).empty());
}

// Another process holds the lock for a while, then notes that it let go; a
// lock taken meanwhile must find that note.
TEST(WriteLockTest, WaitsUntilAnotherProcessLetsGo) {
  TempDir dir;
  const std::string released = dir / "released";
  // The pipe lets the parent wait until the child has the lock; without it the parent might take
  // the lock first and prove nothing.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    {
      const platform::WriteLock lock(dir / "charthos.INI");
      (void)!write(ready[1], lock.held() ? "1" : "0", 1);
      // The note is written before the scope ends, so it exists before the child's lock is
      // released.
      usleep(300 * 1000);
      WriteBytes(released, "yes");
    }
    _exit(0);
  }
  close(ready[1]);
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  close(ready[0]);
  // A '0' means the child never held the lock, and the waiting below would test nothing.
  ASSERT_EQ(held, '1');
  {
    const Deadline deadline(10);
    const platform::WriteLock lock(dir / "charthos.INI");
    EXPECT_TRUE(lock.held());
    // The note is written while the child still holds the lock. Finding it therefore proves this
    // constructor blocked until the release.
    EXPECT_EQ(ReadBytes(released), "yes") << "taken while the other process held it";
  }
  // Reaps the child so it does not outlive the test as a zombie.
  waitpid(holder, nullptr, 0);
}

}  // namespace
