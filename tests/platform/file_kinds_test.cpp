// What the file services do with paths that are not plain regular files of a
// sane size: named pipes, devices, enormous files and symbolic links.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/error.h"
#include "platform/files.h"
#include "support/deadline.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Deadline;
using testing_support::ModeOf;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

bool IsSymlink(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool IsFifo(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Every way of writing, as one call that reports success.
struct Writer {
  const char* name;
  bool (*write)(const std::string& path, std::string_view bytes);
};

const Writer kWriters[] = {{"Exclusive",
                            [](const std::string& path, std::string_view bytes) {
                              try {
                                platform::WriteFileExclusive(path, bytes);
                                return true;
                              } catch (const platform::Error&) {
                                return false;
                              }
                            }},
                           {"Atomic", [](const std::string& path, std::string_view bytes) {
                              return platform::ReplaceFileAtomically(path, bytes);
                            }}};

class FileKindsTest : public testing::TestWithParam<Writer> {
 protected:
  bool Write(const std::string& path, std::string_view bytes) {
    return GetParam().write(path, bytes);
  }
  TempDir dir_;
  const std::string file_ = dir_ / "file.txt";
};

INSTANTIATE_TEST_SUITE_P(Writers, FileKindsTest, testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

// Opening a pipe for reading or writing waits for its other end, unless told
// not to: these calls must come back at once.
TEST_P(FileKindsTest, ANamedPipeIsNeitherReadNorWrittenAndNothingWaits) {
  ASSERT_EQ(mkfifo(file_.c_str(), 0666), 0);
  const Deadline deadline(10);
  EXPECT_EQ(platform::ReadFileDenyWrite(file_), std::nullopt);
  EXPECT_FALSE(Write(file_, "new"));
  EXPECT_TRUE(IsFifo(file_));
}

TEST_P(FileKindsTest, ANamedPipeWithAReaderIsNotWrittenEither) {
  ASSERT_EQ(mkfifo(file_.c_str(), 0666), 0);
  const Deadline deadline(10);
  const int reader = open(file_.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_FALSE(Write(file_, "new"));
  char byte;
  EXPECT_LE(read(reader, &byte, 1), 0) << "something was written into the pipe";
  close(reader);
}

// Read to the end, /dev/zero never ends; written, it swallows everything.
TEST_P(FileKindsTest, ALinkToADeviceIsNeitherReadNorWritten) {
  ASSERT_EQ(symlink("/dev/zero", file_.c_str()), 0);
  const Deadline deadline(10);
  EXPECT_EQ(platform::ReadFileDenyWrite(file_), std::nullopt);
  EXPECT_FALSE(Write(file_, "new"));
  EXPECT_TRUE(IsSymlink(file_));
}

TEST_P(FileKindsTest, AFolderIsNeitherReadNorWritten) {
  ASSERT_EQ(mkdir(file_.c_str(), 0755), 0);
  EXPECT_EQ(platform::ReadFileDenyWrite(file_), std::nullopt);
  EXPECT_FALSE(Write(file_, "new"));
}

TEST_P(FileKindsTest, MoreThanTheLargestFileIsNotWritten) {
  WriteBytes(file_, "old");
  EXPECT_FALSE(Write(file_, std::string(platform::kMaxFileSize + 1, 'x')));
  EXPECT_EQ(ReadBytes(file_), "old");
  EXPECT_TRUE(Write(file_, std::string(platform::kMaxFileSize, 'x')));
}

TEST(FileSizeTest, AFileLargerThanTheLimitIsNotRead) {
  TempDir dir;
  const std::string file = dir / "big";
  WriteBytes(file, "");
  ASSERT_EQ(truncate(file.c_str(), platform::kMaxFileSize), 0);  // sparse: costs no disk
  const auto atLimit = platform::ReadFileDenyWrite(file);
  ASSERT_TRUE(atLimit.has_value());
  EXPECT_EQ(atLimit->size(), platform::kMaxFileSize);
  ASSERT_EQ(truncate(file.c_str(), platform::kMaxFileSize + 1), 0);
  EXPECT_EQ(platform::ReadFileDenyWrite(file), std::nullopt);
}

// A link is written through to its target, which keeps its mode; the link
// stays a link. People keep such files in a repository and link them.
TEST_P(FileKindsTest, ALinkIsWrittenThroughToItsTarget) {
  ASSERT_EQ(mkdir((dir_ / "repo").c_str(), 0755), 0);
  const std::string target = dir_ / "repo/file.txt";
  WriteBytes(target, "old");
  chmod(target.c_str(), 0640);
  ASSERT_EQ(symlink("repo/file.txt", file_.c_str()), 0);

  ASSERT_TRUE(Write(file_, "new"));

  EXPECT_TRUE(IsSymlink(file_));
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "repo"),
                          std::filesystem::directory_iterator()),
            1)
      << "something was left beside the target";
}

TEST_P(FileKindsTest, ADanglingLinkCreatesItsTarget) {
  ASSERT_EQ(symlink("target.txt", file_.c_str()), 0);
  ASSERT_TRUE(Write(file_, "new"));
  EXPECT_TRUE(IsSymlink(file_));
  EXPECT_EQ(ReadBytes(dir_ / "target.txt"), "new");
}

// In a folder others may write, a link planted by another user could send a
// write anywhere; Linux refuses to follow such links, and so do we.
TEST_P(FileKindsTest, ALinkOwnedByAnotherUserIsNotFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a link away needs root";
  const std::string target = dir_ / "target.txt";
  WriteBytes(target, "old");
  ASSERT_EQ(symlink("target.txt", file_.c_str()), 0);
  ASSERT_EQ(lchown(file_.c_str(), 65534, 65534), 0);

  EXPECT_FALSE(Write(file_, "new"));
  EXPECT_EQ(ReadBytes(target), "old");
  EXPECT_EQ(platform::ReadFileDenyWrite(file_), "old") << "reading through it is harmless";
}

struct TargetCase {
  const char* name;
  const char* from;
  std::optional<const char*> expected;  // relative to the folder; nullopt: refused
};

class WriteTargetTest : public testing::TestWithParam<TargetCase> {
 protected:
  void SetUp() override {
    mkdir((dir_ / "sub").c_str(), 0755);
    WriteBytes(dir_ / "plain", "x");
    symlink((dir_ / "plain").c_str(), (dir_ / "absolute").c_str());
    symlink("../plain", (dir_ / "sub/relative").c_str());
    symlink("sub/relative", (dir_ / "chain").c_str());
    symlink("missing", (dir_ / "dangling").c_str());
    symlink("loop2", (dir_ / "loop1").c_str());
    symlink("loop1", (dir_ / "loop2").c_str());
  }
  // The folder's removal stats every entry and stops at a loop.
  void TearDown() override {
    unlink((dir_ / "loop1").c_str());
    unlink((dir_ / "loop2").c_str());
  }
  TempDir dir_;
};

TEST_P(WriteTargetTest, FollowsLinksToTheirEnd) {
  const std::optional<std::string> target = platform::WriteTarget(dir_ / GetParam().from);
  if (!GetParam().expected) {
    EXPECT_EQ(target, std::nullopt);
    return;
  }
  ASSERT_TRUE(target.has_value());
  EXPECT_EQ(std::filesystem::path(*target).lexically_normal(),
            std::filesystem::path(dir_ / *GetParam().expected).lexically_normal());
}

INSTANTIATE_TEST_SUITE_P(Paths, WriteTargetTest,
                         testing::Values(TargetCase{"Plain", "plain", "plain"},
                                         TargetCase{"Missing", "missing", "missing"},
                                         TargetCase{"Absolute", "absolute", "plain"},
                                         TargetCase{"Relative", "sub/relative", "plain"},
                                         TargetCase{"Chain", "chain", "plain"},
                                         TargetCase{"Dangling", "dangling", "missing"},
                                         TargetCase{"Loop", "loop1", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
