// Writing over a file in place, for a file whose owner or group a
// replacement would change, so that the old contents survive any failure and
// a process killed at any point leaves the old or the new contents.
//
// The new contents go first into a recovery file beside the target
// ("<name>.recover<pid>": a header naming the target's device, inode and the
// new size, then the bytes), complete and synced before the target is
// touched, so that a full disk fails while the target is intact. Then the
// target is written over, the space for it reserved first, and cut to the new
// size only at the end; the recovery file goes last. A reader that finds a
// complete recovery file for the file it reads takes the contents from it: a
// writer killed half-way through leaves one behind.

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "platform/files.h"
#include "platform/files_p.h"
#include "platform/paths.h"

namespace platform::detail {

namespace {

constexpr std::string_view kRecoveryTag = "charthos recovery 1";
constexpr auto kLockWait = std::chrono::seconds(5);
constexpr auto kLockRetry = std::chrono::milliseconds(5);

std::string FileNameOf(const std::string& path) {
  return path.substr(ExtractFilePath(path).size());
}

std::string RecoveryHeader(const struct stat& target, std::size_t size) {
  char header[128];
  const int n = std::snprintf(header, sizeof header, "%.*s %llu %llu %zu\n",
                              static_cast<int>(kRecoveryTag.size()), kRecoveryTag.data(),
                              static_cast<unsigned long long>(target.st_dev),
                              static_cast<unsigned long long>(target.st_ino), size);
  return std::string(header, static_cast<std::size_t>(n));
}

// The process whose recovery file has the name suffix `suffix` (after
// "<name>.recover"); 0 when the name is not one of ours.
pid_t OwnerOfRecovery(std::string_view suffix) {
  pid_t pid = 0;
  const char* end = suffix.data() + suffix.size();
  const auto [after, error] = std::from_chars(suffix.data(), end, pid);
  return error == std::errc() && after == end && pid > 0 ? pid : 0;
}

// Whoever wrote the recovery file `file` could have written `target`
// itself: the user, root, the target's owner, or anyone when the target is
// writable by anyone, a member of its group when its group may write it.
bool Trusted(const struct stat& file, const struct stat& target) {
  if (file.st_uid == geteuid() || file.st_uid == 0 || file.st_uid == target.st_uid) return true;
  if ((target.st_mode & S_IWOTH) != 0) return true;
  return (target.st_mode & S_IWGRP) != 0 && file.st_gid == target.st_gid;
}

// The contents a complete, trusted recovery file at `path` holds for the
// file `target`; nullopt when it is none.
std::optional<std::string> ReadRecovery(int folder, const char* name, const struct stat& target) {
  FileDescriptor file(
      openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st {};
  if (!file.valid() || fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
      !Trusted(st, target) || static_cast<std::size_t>(st.st_size) > kMaxFileSize + 128) {
    return std::nullopt;
  }
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        pread(file.get(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    done += static_cast<std::size_t>(n);
  }
  const std::size_t headerEnd = bytes.find('\n');
  if (headerEnd == std::string::npos) return std::nullopt;
  const std::size_t size = bytes.size() - headerEnd - 1;
  if (bytes.compare(0, headerEnd + 1, RecoveryHeader(target, size)) != 0) return std::nullopt;
  return bytes.substr(headerEnd + 1);
}

// Calls `visit(folder fd, entry name, owner pid)` for every recovery file of
// `target` in its folder.
template <typename Visit>
void ForEachRecovery(const std::string& target, Visit visit) {
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(FolderOf(target).c_str()), closedir);
  if (!folder) return;
  const std::string prefix = FileNameOf(target) + ".recover";
  while (const dirent* entry = readdir(folder.get())) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix)) continue;
    const pid_t owner = OwnerOfRecovery(name.substr(prefix.size()));
    if (owner != 0) visit(dirfd(folder.get()), entry->d_name, owner);
  }
}

bool InStickyFolderOfOthers(const std::string& target, const struct stat& file) {
  struct stat folder {};
  if (stat(FolderOf(target).c_str(), &folder) != 0) return true;
  return (folder.st_mode & S_ISVTX) != 0 && file.st_uid != geteuid();
}

}  // namespace

std::optional<std::string> RecoveredContents(const std::string& target, const struct stat& file) {
  std::optional<std::string> recovered;
  ForEachRecovery(target, [&](int folder, const char* name, pid_t) {
    if (!recovered) recovered = ReadRecovery(folder, name, file);
  });
  return recovered;
}

void RemoveRecoveries(const std::string& target, bool onlyOfEndedProcesses) {
  ForEachRecovery(target, [onlyOfEndedProcesses](int folder, const char* name, pid_t owner) {
    const bool ended = owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH;
    if (ended || !onlyOfEndedProcesses) unlinkat(folder, name, 0);
  });
}

bool WriteInPlace(const std::string& target, std::string_view bytes, const struct stat& old) {
  // Another user's file in a folder where anyone may create names is never
  // written into: what is found there may have been swapped in by anyone.
  if (InStickyFolderOfOthers(target, old)) return false;
  // O_NONBLOCK: a pipe swapped in since the checks never blocks the open;
  // the descriptor's own type and identity are what count.
  FileDescriptor file(
      open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (!file.valid() || fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
      opened.st_dev != old.st_dev || opened.st_ino != old.st_ino) {
    return false;
  }
  // Readers hold their shared lock only while they read.
  const auto deadline = std::chrono::steady_clock::now() + kLockWait;
  while (flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kLockRetry);
  }
  // The recovery file, complete and on disk before the target is touched.
  const std::string recovery = target + ".recover" + std::to_string(getpid());
  unlink(recovery.c_str());  // one of this process's, left by a failure
  FileDescriptor saved(open(recovery.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            opened.st_mode & 0644));
  if (!saved.valid()) return false;
  // In the file's group where the user is a member, so that the group's
  // other members trust it (Trusted); refused otherwise, which is fine.
  [[maybe_unused]] const int regrouped = fchown(saved.get(), static_cast<uid_t>(-1), opened.st_gid);
  if (!WriteAll(saved.get(), RecoveryHeader(opened, bytes.size())) ||
      !WriteAll(saved.get(), bytes) || fsync(saved.get()) != 0 || !saved.Close()) {
    unlink(recovery.c_str());
    return false;
  }
  // Room for the new contents before any byte changes: a full disk fails here.
  const off_t size = static_cast<off_t>(bytes.size());
  if (size > opened.st_size) {
    const int reserved = fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, size);
    if (reserved != 0 && errno != EOPNOTSUPP && errno != ENOSYS) {
      unlink(recovery.c_str());
      return false;
    }
  }
  if (!WriteAll(file.get(), bytes) || ftruncate(file.get(), size) != 0 || fsync(file.get()) != 0) {
    return false;  // the recovery file holds the new contents for the readers
  }
  // Under this lock no other writer is half-way: every recovery file left is
  // of a writer that ended or failed, and the target now holds what
  // supersedes it. Not before: a writer killed half-way may have left the
  // target cut, and its recovery file is what readers have until this
  // write's own is complete and the target whole again.
  RemoveRecoveries(target, false);
  return file.Close();
}

}  // namespace platform::detail
