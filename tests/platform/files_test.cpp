/*
 * Exercises the platform file helpers against real files in a fresh temporary folder per test. It
 * covers write-permission checks and the probe that tests whether a folder accepts new files. It
 * checks that reading coexists with a shared flock but waits for, or eventually gives up on, an
 * exclusive one. It checks that exclusive writes fail with a fixed creation message, and that
 * replacement leaves the old contents on failure and no temporary on success. HeldLock plays a
 * second copy of the program by holding a flock on its own descriptor. Some tests change a
 * folder's mode, the umask or the mount table, and skip where a bind mount is refused.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/error.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ModeOf;
using testing_support::PathExists;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Another open of the file holding a flock() lock, as a second copy of the
// program would while it reads or writes the file.
class HeldLock {
 public:
  // Opening read-only is enough, because flock does not depend on the open mode. LOCK_NB makes a
  // conflicting lock fail at once instead of blocking, and locked() reports which happened.
  HeldLock(const std::string& path, int operation) : fd_(open(path.c_str(), O_RDONLY)) {
    locked_ = fd_ >= 0 && flock(fd_, operation | LOCK_NB) == 0;
  }
  // Closing the only descriptor releases its flock, which is how tests end a held lock.
  ~HeldLock() { close(fd_); }
  bool locked() const { return locked_; }

 private:
  int fd_;
  bool locked_ = false;
};

// Counts every entry except "." and "..", so a probe or temporary left behind changes the result.
std::size_t EntriesIn(const std::string& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

// "ﾌｧｲﾙ <path> を作成できません" in code page 932.
std::string CannotCreate(const std::string& path) {
  // Tests compare e.Message() with these exact bytes around the path, so any change to the error
  // text must be matched here.
  return "\xCC\xA7\xB2\xD9 " + path +
         " \x82\xF0\x8D\xEC\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";
}

class FilesTest : public testing::Test {
 protected:
  TempDir dir_;
  // Members initialise in declaration order, so dir_ must stay declared before file_, which reads
  // it.
  const std::string file_ = dir_ / "file.txt";
};

TEST_F(FilesTest, IsWritableByUserHonoursModeBitsEvenForRoot) {
  WriteBytes(file_, "x");
  EXPECT_TRUE(platform::IsWritableByUser(file_));
  EXPECT_TRUE(platform::IsWritableByUser(dir_.path()));
  // Clearing the write bits must flip both answers to false even when run as root. A missing path
  // is also false rather than an error.
  chmod(file_.c_str(), 0444);
  chmod(dir_.path().c_str(), 0555);
  EXPECT_FALSE(platform::IsWritableByUser(file_));
  EXPECT_FALSE(platform::IsWritableByUser(dir_.path()));
  EXPECT_FALSE(platform::IsWritableByUser(dir_ / "missing"));
}

// A folder is writable when a file can really be created there: the probe
// leaves nothing behind, and a folder where even root creates nothing (a
// read-only bind mount, /proc) is not writable, whatever its mode says.
TEST_F(FilesTest, AFolderIsWritableOnlyWhereAFileCanBeCreated) {
  EXPECT_TRUE(platform::FolderAcceptsNewFiles(dir_.path()));
  EXPECT_TRUE(platform::FolderAcceptsNewFiles(dir_.path()));  // again: the name is free again
  EXPECT_EQ(EntriesIn(dir_.path()), 0u) << "the probe is removed";
  EXPECT_FALSE(platform::FolderAcceptsNewFiles(dir_ / "missing"));
  EXPECT_FALSE(platform::FolderAcceptsNewFiles("/proc"));
  EXPECT_FALSE(platform::IsWritableByUser("/proc/self"));
}

// A folder whose mode lets everyone write but that lies on a read-only
// mount: what the mode says is not what writing meets.
TEST_F(FilesTest, AFolderOnAReadOnlyMountIsNotWritable) {
  const std::string source = dir_ / "source";
  const std::string mounted = dir_ / "mounted";
  std::filesystem::create_directories(source);
  std::filesystem::create_directories(mounted);
  chmod(source.c_str(), 0777);
  // The mount goes through the shell and needs privileges; when it fails, the test skips instead
  // of failing.
  if (std::system(("mount --bind -o ro '" + source + "' '" + mounted + "' 2>/dev/null").c_str()) !=
      0)
    GTEST_SKIP() << "no read-only bind mount here";
  EXPECT_FALSE(platform::FolderAcceptsNewFiles(mounted));
  EXPECT_FALSE(platform::IsWritableByUser(mounted));
  EXPECT_TRUE(platform::IsWritableByUser(source));
  // The checks above are EXPECTs, not ASSERTs, so this unmount is still reached when one of them
  // fails.
  EXPECT_EQ(std::system(("umount '" + mounted + "'").c_str()), 0);
}

TEST_F(FilesTest, ReadReturnsEveryByte) {
  // The explicit length keeps the embedded NUL. Together with 0x1A, CR LF and 0xFF, these bytes
  // catch C-string truncation or text-mode translation.
  const std::string bytes("a\0b\x1A\r\n\xFF", 7);
  WriteBytes(file_, bytes);
  EXPECT_EQ(platform::ReadFileDenyWrite(file_), bytes);
  WriteBytes(file_, "");
  // An empty file reads as an empty string, not as nullopt.
  EXPECT_EQ(platform::ReadFileDenyWrite(file_), "");
}

TEST_F(FilesTest, ReadFailsWithoutAReadableFile) {
  EXPECT_EQ(platform::ReadFileDenyWrite(dir_ / "missing"), std::nullopt);
  // A folder opens but cannot be read as a file, and must give nullopt rather than an empty
  // string.
  EXPECT_EQ(platform::ReadFileDenyWrite(dir_.path()), std::nullopt) << "a folder";
}

// A reader waits for a writer that writes the file in place, and reads what
// it wrote; one that keeps the file locked for long makes the read fail.
TEST_F(FilesTest, ReadWaitsForAWriterToFinish) {
  WriteBytes(file_, "old");
  // Held through a unique_ptr so the other thread can drop the lock by reset() at a chosen moment.
  auto writer = std::make_unique<HeldLock>(file_, LOCK_EX);
  ASSERT_TRUE(writer->locked());
  std::thread finish([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The file is rewritten before the lock is released. A read that finished early would return
    // "old" instead of this text.
    WriteBytes(file_, "written while the reader waited");
    writer.reset();
  });
  // The call must keep waiting for about 300 ms; a wait shorter than that would end in nullopt.
  EXPECT_EQ(platform::ReadFileDenyWrite(file_), "written while the reader waited");
  finish.join();
}

TEST_F(FilesTest, ReadFailsWhileAWriterKeepsHoldingTheFile) {
  WriteBytes(file_, "being written");
  HeldLock writer(file_, LOCK_EX);
  ASSERT_TRUE(writer.locked());
  // The lock outlives this call, so the read must stop waiting on its own and return nullopt
  // rather than hang.
  EXPECT_EQ(platform::ReadFileDenyWrite(file_), std::nullopt);
}

TEST_F(FilesTest, ReadersShareTheFile) {
  WriteBytes(file_, "shared");
  HeldLock reader(file_, LOCK_SH);
  ASSERT_TRUE(reader.locked());
  EXPECT_EQ(platform::ReadFileDenyWrite(file_), "shared");
}

TEST_F(FilesTest, ExclusiveWriteCreatesAndTruncates) {
  // Without truncation, the second write would leave "short, longer content".
  platform::WriteFileExclusive(file_, "first, longer content");
  EXPECT_EQ(ReadBytes(file_), "first, longer content");
  platform::WriteFileExclusive(file_, "short");
  EXPECT_EQ(ReadBytes(file_), "short");
}

TEST_F(FilesTest, ExclusiveWriteFailsWhileAReaderHoldsTheFileAndLeavesIt) {
  WriteBytes(file_, "old");
  // A shared lock held elsewhere must make the exclusive write throw and leave the old bytes in
  // place.
  HeldLock reader(file_, LOCK_SH);
  ASSERT_TRUE(reader.locked());
  try {
    platform::WriteFileExclusive(file_, "new");
    FAIL() << "no error";
  } catch (const platform::Error& e) {
    EXPECT_EQ(e.Message(), CannotCreate(file_));
  }
  EXPECT_EQ(ReadBytes(file_), "old");
}

// name becomes the test-name suffix, and prepare runs in SetUp against the folder and the target
// path.
struct UnwritableCase {
  const char* name;
  void (*prepare)(const std::string& folder, const std::string& file);
};

class UnwritableTargetTest : public testing::TestWithParam<UnwritableCase> {
 protected:
  void SetUp() override { GetParam().prepare(dir_.path(), file_); }
  TempDir dir_;
  // The target lies in "sub" so that cases can break the folder itself, not just the file.
  const std::string file_ = dir_ / "sub/file.txt";
};

// Each case leaves `file` unwritable; where it exists it holds "old".
INSTANTIATE_TEST_SUITE_P(
    Targets, UnwritableTargetTest,
    testing::Values(UnwritableCase{"ReadOnlyFile",
                                   [](const std::string& folder, const std::string& file) {
                                     mkdir((folder + "/sub").c_str(), 0755);
                                     WriteBytes(file, "old");
                                     chmod(file.c_str(), 0444);
                                   }},
                    UnwritableCase{"ReadOnlyFolder",
                                   [](const std::string& folder, const std::string&) {
                                     // A 0555 folder lets nothing new be created, and no file
                                     // exists in it.
                                     mkdir((folder + "/sub").c_str(), 0555);
                                   }},
                    UnwritableCase{"MissingFolder", [](const std::string&, const std::string&) {}},
                    UnwritableCase{"FolderInPlaceOfFile",
                                   [](const std::string& folder, const std::string& file) {
                                     mkdir((folder + "/sub").c_str(), 0755);
                                     // A folder sits where the file should be, so it can be
                                     // neither opened for writing nor replaced by a file.
                                     mkdir(file.c_str(), 0755);
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(UnwritableTargetTest, ExclusiveWriteThrowsTheCreationError) {
  // Whatever ReadBytes yields for each case, missing file or folder included, must be what it
  // yields after the failed write.
  const std::string before = ReadBytes(file_);
  try {
    platform::WriteFileExclusive(file_, "new");
    FAIL() << "no error";
  } catch (const platform::Error& e) {
    EXPECT_EQ(e.Message(), CannotCreate(file_));
  }
  EXPECT_EQ(ReadBytes(file_), before);
}

TEST_F(FilesTest, ReplaceNeedsAWritableFolderEvenForAWritableFile) {
  WriteBytes(file_, "old");
  // The file keeps its writable mode; only the folder loses write permission.
  chmod(dir_.path().c_str(), 0555);
  EXPECT_FALSE(platform::ReplaceFileAtomically(file_, "new")) << "rename needs the folder";
  EXPECT_EQ(ReadBytes(file_), "old");
}

TEST_F(FilesTest, WritersDoNotCreateAMissingFolder) {
  const std::string file = dir_ / "missing/file.txt";
  // WriteFileExclusive reports failure by throwing and ReplaceFileAtomically by returning false.
  // Neither may create the missing folder.
  EXPECT_THROW(platform::WriteFileExclusive(file, "x"), platform::Error);
  EXPECT_FALSE(platform::ReplaceFileAtomically(file, "x"));
  EXPECT_FALSE(PathExists(dir_ / "missing"));
}

TEST_F(FilesTest, WritersCreateTheMissingPerUserFolder) {
  // Unlike the case above, the per-user folder under XDG_CONFIG_HOME is created with all its
  // parents: "a", "b" and the program's subfolder.
  testing_support::ScopedEnv xdg("XDG_CONFIG_HOME", (dir_ / "a/b").c_str());
  platform::WriteFileExclusive(dir_ / "a/b/charthos/ExplainE.txt", "x");
  EXPECT_EQ(ReadBytes(dir_ / "a/b/charthos/ExplainE.txt"), "x");
  testing_support::ScopedEnv other("XDG_CONFIG_HOME", (dir_ / "c").c_str());
  EXPECT_TRUE(platform::ReplaceFileAtomically(dir_ / "c/charthos/charthos.INI", "y"));
  EXPECT_EQ(ReadBytes(dir_ / "c/charthos/charthos.INI"), "y");
}

TEST_P(UnwritableTargetTest, ReplaceRefusesAndLeavesNoTrace) {
  const std::string before = ReadBytes(file_);
  // The MissingFolder case has no "sub", so both counts are 0 there.
  const std::size_t entries = PathExists(dir_ / "sub") ? EntriesIn(dir_ / "sub") : 0;
  EXPECT_FALSE(platform::ReplaceFileAtomically(file_, "new"));
  EXPECT_EQ(ReadBytes(file_), before);
  EXPECT_EQ(PathExists(dir_ / "sub") ? EntriesIn(dir_ / "sub") : 0, entries) << "temp file left";
}

TEST_F(FilesTest, ReplaceWritesTheNewContentAndLeavesNoTempFile) {
  WriteBytes(file_, "old content that is longer");
  ASSERT_TRUE(platform::ReplaceFileAtomically(file_, "new"));
  EXPECT_EQ(ReadBytes(file_), "new");
  // Only the target is left in the folder, so no temporary outlived the rename.
  EXPECT_EQ(EntriesIn(dir_.path()), 1u);
}

TEST_F(FilesTest, ReplaceKeepsThePermissionBits) {
  // 0604 is a mode no ordinary umask produces, so it can only survive if the old bits are copied.
  for (const unsigned mode : {0600u, 0640u, 0664u, 0604u}) {
    WriteBytes(file_, "old");
    chmod(file_.c_str(), mode);
    ASSERT_TRUE(platform::ReplaceFileAtomically(file_, "new"));
    EXPECT_EQ(ModeOf(file_), mode) << std::oct << mode;
  }
}

TEST_F(FilesTest, ReplaceCreatesANewFileUnderTheUmask) {
  // 027 clears group write and every bit for others, so a new file comes out 0640. The umask is
  // restored before the asserts so a failure cannot leak it into later tests.
  const mode_t old = umask(027);
  const bool created = platform::ReplaceFileAtomically(file_, "fresh");
  umask(old);
  ASSERT_TRUE(created);
  EXPECT_EQ(ReadBytes(file_), "fresh");
  EXPECT_EQ(ModeOf(file_), 0640u);
}

}  // namespace
