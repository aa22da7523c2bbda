// Files shared between users: a replacement keeps the file's owner, group and
// mode, and the lock works for every user who may write the file. The other
// users are played by child processes that take ids no account uses, so the
// tests need root (as CI has) and skip otherwise.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/deadline.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Deadline;
using testing_support::PathExists;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

constexpr uid_t kAlice = 61001;
constexpr uid_t kBob = 61002;
constexpr gid_t kShare = 61010;
constexpr gid_t kBobGroup = 61011;

struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st;
}

// Runs `work` in a child process as `uid` (primary group `gid`, also in the
// groups `extra`), with umask `mask`; its exit status, -1 when it did not exit.
int RunAs(uid_t uid, gid_t gid, std::vector<gid_t> extra, mode_t mask,
          const std::function<bool()>& work) {
  const pid_t pid = fork();
  if (pid == 0) {
    umask(mask);
    if (setgroups(extra.size(), extra.data()) != 0 || setgid(gid) != 0 || setuid(uid) != 0) {
      _exit(2);
    }
    _exit(work() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class FileOwnersTest : public testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to play other users";
    // Every user must reach the folder inside the test's temporary one.
    chmod(dir_.path().c_str(), 0755);
  }
  TempDir dir_;
};

TEST_F(FileOwnersTest, RootKeepsAUsersFileTheUsers) {
  const std::string file = dir_ / "charthos.INI";
  WriteBytes(file, "old");
  ASSERT_EQ(chown(file.c_str(), kAlice, kShare), 0);
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);

  ASSERT_TRUE(platform::ReplaceFileAtomically(file, "new"));

  const struct stat st = StatOf(file);
  EXPECT_EQ(ReadBytes(file), "new");
  EXPECT_EQ(st.st_uid, kAlice);
  EXPECT_EQ(st.st_gid, kShare);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Bob may write alice's file through their group, but cannot give a new file
// to alice: the file is written in place and stays hers.
TEST_F(FileOwnersTest, AnotherUserWhoCannotKeepTheOwnerWritesInPlace) {
  const std::string folder = dir_ / "share";
  ASSERT_EQ(mkdir(folder.c_str(), 0775), 0);
  ASSERT_EQ(chown(folder.c_str(), kAlice, kShare), 0);
  ASSERT_EQ(chmod(folder.c_str(), 0775), 0);
  const std::string file = folder + "/charthos.INI";
  WriteBytes(file, "[Font]\r\nHeight=-12\r\nold contents, longer than the new\r\n");
  ASSERT_EQ(chown(file.c_str(), kAlice, kShare), 0);
  ASSERT_EQ(chmod(file.c_str(), 0664), 0);
  const ino_t inode = StatOf(file).st_ino;

  const Deadline deadline(20);
  EXPECT_EQ(RunAs(kBob, kBobGroup, {kShare}, 022,
                  [&] {
                    const platform::WriteLock lock(file);
                    return lock.held() && platform::ReplaceFileAtomically(file, "new");
                  }),
            0);

  const struct stat st = StatOf(file);
  EXPECT_EQ(ReadBytes(file), "new");
  EXPECT_EQ(st.st_uid, kAlice);
  EXPECT_EQ(st.st_gid, kShare);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(st.st_ino, inode);
  EXPECT_FALSE(PathExists(folder + "/charthos.INI.lock"));
}

// A user with umask 077 who was killed while holding the lock leaves a lock
// file only they could open; the next user's save must not fail on it.
TEST_F(FileOwnersTest, ALockFileLeftUnreadableByAnotherUserDoesNotBlock) {
  const std::string folder = dir_ / "share";
  ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
  ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
  const std::string file = folder + "/charthos.INI";
  const std::string lockFile = file + ".lock";
  WriteBytes(lockFile, "");
  ASSERT_EQ(chown(lockFile.c_str(), kAlice, kAlice), 0);
  ASSERT_EQ(chmod(lockFile.c_str(), 0600), 0);

  const Deadline deadline(20);
  EXPECT_EQ(RunAs(kBob, kBobGroup, {}, 022,
                  [&] {
                    const platform::WriteLock lock(file);
                    return lock.held() && platform::ReplaceFileAtomically(file, "saved");
                  }),
            0);
  EXPECT_EQ(ReadBytes(file), "saved");
}

// A lock file is made so that every user may open it, whatever the umask of
// the copy that makes it; and one another user's copy holds is never taken
// from it, even where it cannot be opened.
TEST_F(FileOwnersTest, TheLockServesEveryUser) {
  const std::string folder = dir_ / "share";
  ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
  ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
  const std::string file = folder + "/charthos.INI";
  const std::string lockFile = file + ".lock";
  const std::string released = folder + "/released";

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    umask(077);
    if (setgid(kAlice) != 0 || setuid(kAlice) != 0) _exit(2);
    {
      const platform::WriteLock lock(file);
      const bool readable = (StatOf(lockFile).st_mode & 0044) == 0044;
      (void)!write(ready[1], lock.held() && readable ? "1" : "0", 1);
      usleep(300 * 1000);
      WriteBytes(released, "yes");
    }
    _exit(0);
  }
  close(ready[1]);
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  close(ready[0]);
  EXPECT_EQ(held, '1') << "held, and its file readable by all";

  const Deadline deadline(20);
  EXPECT_EQ(RunAs(kBob, kBobGroup, {}, 022,
                  [&] {
                    const platform::WriteLock lock(file);
                    return lock.held() && PathExists(released);
                  }),
            0);
  waitpid(holder, nullptr, 0);
}

// The same for a lock file another user holds that this user cannot open (a
// copy of an older make, which made it with the umask).
TEST_F(FileOwnersTest, AnUnreadableLockFileThatIsHeldIsWaitedFor) {
  const std::string folder = dir_ / "share";
  ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
  ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
  const std::string file = folder + "/charthos.INI";
  const std::string lockFile = file + ".lock";
  const std::string released = folder + "/released";

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    if (setgid(kAlice) != 0 || setuid(kAlice) != 0) _exit(2);
    const int fd = open(lockFile.c_str(), O_RDONLY | O_CREAT | O_EXCL, 0600);
    const bool locked = fd >= 0 && flock(fd, LOCK_EX) == 0;
    (void)!write(ready[1], locked ? "1" : "0", 1);
    usleep(300 * 1000);
    WriteBytes(released, "yes");
    unlink(lockFile.c_str());
    _exit(0);
  }
  close(ready[1]);
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  close(ready[0]);
  ASSERT_EQ(held, '1');

  const Deadline deadline(20);
  EXPECT_EQ(RunAs(kBob, kBobGroup, {}, 022,
                  [&] {
                    const platform::WriteLock lock(file);
                    return lock.held() && PathExists(released);
                  }),
            0);
  waitpid(holder, nullptr, 0);
}

}  // namespace
