// Saves that must never lose the file or hang, against the faults other
// users and the system can cause: a writer killed at a random point, a full
// disk, a named pipe swapped in, another user's file or lock in a sticky
// folder. The other users are played by processes that take ids no account
// uses, so the tests need root (as CI has) and skip otherwise.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "platform/error.h"
#include "platform/files.h"
#include "save_loop.h"
#include "support/deadline.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Deadline;
using testing_support::ReadBytes;
using testing_support::SaveLoopContents;
using testing_support::TempDir;
using testing_support::WriteBytes;

constexpr uid_t kAlice = 61101;
constexpr uid_t kBob = 61102;
constexpr gid_t kShare = 61110;
constexpr gid_t kBobGroup = 61111;

// Starts `work` in a child process as `uid` (primary group `gid`, also in
// `extra`), with its own cache folder; returns its pid.
pid_t StartAs(uid_t uid, gid_t gid, gid_t extra, const std::string& cache,
              const std::function<bool()>& work) {
  const pid_t pid = fork();
  if (pid == 0) {
    unsetenv("XDG_RUNTIME_DIR");
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    if (setgroups(1, &extra) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(2);
    _exit(work() ? 0 : 1);
  }
  return pid;
}

// The child's exit status; -1 when it had to be killed after `seconds`.
int WaitFor(pid_t pid, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool SaveAsOneCopy(const std::string& file, const std::string& bytes) {
  try {
    platform::ReplaceFileUnderLock(file, bytes);
    return true;
  } catch (const platform::Error&) {
    return false;
  }
}

class FileSavesTest : public testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to play other users";
    chmod(dir_.path().c_str(), 0755);
    cache_ = dir_ / "cache";
    mkdir(cache_.c_str(), 0777);
  }

  // Alice's file in a folder of the group share, which Bob may write through
  // that group but not give back to Alice: Bob's saves write it in place.
  std::string SharedFile(const std::string& folderName, mode_t folderMode,
                         const std::string& contents) {
    const std::string folder = dir_ / folderName;
    EXPECT_EQ(mkdir(folder.c_str(), 0700), 0);
    EXPECT_EQ(chown(folder.c_str(), kAlice, kShare), 0);
    EXPECT_EQ(chmod(folder.c_str(), folderMode), 0);
    const std::string file = folder + "/charthos.INI";
    WriteBytes(file, contents);
    EXPECT_EQ(chown(file.c_str(), kAlice, kShare), 0);
    EXPECT_EQ(chmod(file.c_str(), 0664), 0);
    return file;
  }

  int SaveAsBob(const std::string& file, const std::string& bytes) {
    return WaitFor(
        StartAs(kBob, kBobGroup, kShare, cache_, [&] { return SaveAsOneCopy(file, bytes); }), 20);
  }

  TempDir dir_;
  std::string cache_;
};

// A writer killed at any point leaves the old or the new contents, as the
// program reads them (a killed writer's recovery file included).
TEST_F(FileSavesTest, AWriterKilledAtAnyPointLeavesTheOldOrTheNewContents) {
  const std::string first = SaveLoopContents(0);
  const std::string second = SaveLoopContents(1);
  const std::string file = SharedFile("share", 0775, first);
  std::mt19937 random(25);
  std::uniform_int_distribution<int> delay(0, 4000);
  const Deadline deadline(120);
  for (int attempt = 0; attempt < 200; ++attempt) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t driver = fork();
    if (driver == 0) {
      dup2(ready[1], 1);
      execl(CHARTHOS_SAVE_LOOP_DRIVER, CHARTHOS_SAVE_LOOP_DRIVER, file.c_str(),
            std::to_string(kBob).c_str(), std::to_string(kBobGroup).c_str(),
            std::to_string(kShare).c_str(), nullptr);
      _exit(3);
    }
    close(ready[1]);
    char line[8] = {};
    ASSERT_GT(read(ready[0], line, sizeof line), 0) << "the driver did not start";
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(driver, SIGKILL);
    int status = 0;
    waitpid(driver, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the driver stopped saving by itself";

    const std::optional<std::string> left = platform::ReadFileDenyWrite(file);
    ASSERT_TRUE(left == first || left == second)
        << "attempt " << attempt << ": " << (left ? left->size() : 0) << " bytes";
  }
}

// On a full disk the save fails before the file is touched.
TEST_F(FileSavesTest, AFullDiskFailsTheSaveAndKeepsTheFile) {
  const std::string disk = dir_ / "disk";
  ASSERT_EQ(mkdir(disk.c_str(), 0755), 0);
  if (mount("charthos-test", disk.c_str(), "tmpfs", 0, "size=1m") != 0) {
    GTEST_SKIP() << "cannot mount a small tmpfs here";
  }
  struct Unmount {
    std::string path;
    ~Unmount() { umount2(path.c_str(), MNT_DETACH); }
  } unmount{disk};
  const std::string old = SaveLoopContents(0);
  const std::string file = SharedFile("disk/share", 0775, old);
  {
    // Fill what is left of the disk.
    const int filler = open((disk + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string block(4096, 'x');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    close(filler);
  }
  EXPECT_EQ(SaveAsBob(file, SaveLoopContents(1)), 1) << "the save must fail";
  EXPECT_EQ(ReadBytes(file), old);
  EXPECT_EQ(platform::ReadFileDenyWrite(file), old);
}

// A named pipe swapped in for the file while it is being saved never makes
// the save wait for the pipe's other end.
TEST_F(FileSavesTest, APipeSwappedInNeverBlocksTheSave) {
  const std::string file = SharedFile("share", 0775, "old");
  const std::string pipeName = dir_ / "share/pipe";
  const std::string realName = dir_ / "share/real";
  ASSERT_EQ(mkfifo(pipeName.c_str(), 0666), 0);
  ASSERT_EQ(chmod(pipeName.c_str(), 0666), 0);  // Bob may open it for writing
  ASSERT_EQ(link(file.c_str(), realName.c_str()), 0);
  const pid_t saver = StartAs(kBob, kBobGroup, kShare, cache_, [&] {
    for (int i = 0; i < 2000; ++i) SaveAsOneCopy(file, i % 2 ? "odd" : "even");
    return true;
  });
  // Swap the pipe and the file in turn until the saver is done.
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool ended = false;
  for (bool pipeIn = false; !ended && std::chrono::steady_clock::now() < deadline;
       pipeIn = !pipeIn) {
    const std::string& from = pipeIn ? realName : pipeName;
    rename(from.c_str(), file.c_str());
    link(file.c_str(), from.c_str());
    ended = waitpid(saver, &status, WNOHANG) == saver;
  }
  if (!ended) {
    kill(saver, SIGKILL);
    waitpid(saver, &status, 0);
  }
  EXPECT_TRUE(ended) << "a save hung on the pipe";
}

// Another user's file in a sticky folder that anyone may write is never
// written into, even by a user its mode lets write it.
TEST_F(FileSavesTest, AnotherUsersFileInAStickyFolderIsNotWrittenInto) {
  const std::string file = SharedFile("sticky", 01777, "alice's");
  EXPECT_EQ(SaveAsBob(file, "bob's"), 1);
  EXPECT_EQ(ReadBytes(file), "alice's");
}

// A lock file another user left in a sticky folder, which nobody else may
// remove there, does not stop the file's owner from saving.
TEST_F(FileSavesTest, ALockPlantedInAStickyFolderDoesNotBlockTheOwner) {
  const std::string folder = dir_ / "sticky";
  ASSERT_EQ(mkdir(folder.c_str(), 01777), 0);
  ASSERT_EQ(chmod(folder.c_str(), 01777), 0);
  const std::string file = folder + "/charthos.INI";
  WriteBytes(file, "old");
  ASSERT_EQ(chown(file.c_str(), kAlice, kAlice), 0);
  const std::string planted = file + ".lock";
  WriteBytes(planted, "");
  ASSERT_EQ(chown(planted.c_str(), kBob, kBobGroup), 0);
  ASSERT_EQ(chmod(planted.c_str(), 0), 0);

  const std::string aliceCache = dir_ / "alice-cache";
  ASSERT_EQ(mkdir(aliceCache.c_str(), 0700), 0);
  ASSERT_EQ(chown(aliceCache.c_str(), kAlice, kAlice), 0);
  const pid_t alice =
      StartAs(kAlice, kAlice, kAlice, aliceCache, [&] { return SaveAsOneCopy(file, "new"); });
  EXPECT_EQ(WaitFor(alice, 20), 0);
  EXPECT_EQ(ReadBytes(file), "new");
}

// A recovery file is believed only from someone who could have written the
// file: one planted by another user is ignored.
TEST_F(FileSavesTest, ARecoveryFilePlantedByAnotherUserIsIgnored) {
  const std::string folder = dir_ / "sticky";
  ASSERT_EQ(mkdir(folder.c_str(), 01777), 0);
  ASSERT_EQ(chmod(folder.c_str(), 01777), 0);
  const std::string file = folder + "/charthos.INI";
  WriteBytes(file, "alice's");
  ASSERT_EQ(chown(file.c_str(), kAlice, kAlice), 0);
  ASSERT_EQ(chmod(file.c_str(), 0644), 0);
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  const std::string planted = file + ".recover1";
  WriteBytes(planted, "charthos recovery 1 " + std::to_string(st.st_dev) + " " +
                          std::to_string(st.st_ino) + " 5\nbob's");
  ASSERT_EQ(chown(planted.c_str(), kBob, kBobGroup), 0);

  EXPECT_EQ(platform::ReadFileDenyWrite(file), "alice's");
  // The same file written by the file's owner would be believed.
  ASSERT_EQ(chown(planted.c_str(), kAlice, kAlice), 0);
  EXPECT_EQ(platform::ReadFileDenyWrite(file), "bob's");
}

}  // namespace
