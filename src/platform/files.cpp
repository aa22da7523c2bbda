#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/error.h"
#include "platform/files_p.h"
#include "platform/paths.h"

namespace platform {

namespace detail {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::string folder = ExtractFilePath(path);
  if (folder.empty()) return ".";
  return folder.size() == 1 ? folder : folder.substr(0, folder.size() - 1);
}

std::string ReadLinkText(const std::string& path) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 2);  // possibly cut: try again with more room
  }
}

// mkdir -p for the per-user folder only: a missing folder anywhere else is the
// caller's mistake and must fail, not be silently created.
void CreatePerUserFolderFor(const std::string& path) {
  const std::string perUser = PerUserFolder();
  if (perUser.empty() || ExtractFilePath(path) != perUser + "/") return;
  for (std::size_t slash = 1; slash != std::string::npos;) {
    slash = perUser.find('/', slash + 1);
    mkdir(perUser.substr(0, slash).c_str(), 0777);  // EEXIST is fine; failures show on open
  }
}

bool MayWrite(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) return IsWritableByUser(path);
  return errno == ENOENT && IsWritableByUser(FolderOf(path));
}

}  // namespace detail

namespace {

using detail::FileDescriptor;

// "ﾌｧｲﾙ %s を作成できません" in code page 932 (the first four are half-width katakana).
constexpr char kCannotCreateFile[] =
    "\xCC\xA7\xB2\xD9 %s \x82\xF0\x8D\xEC\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";

// How long a reader waits for a writer's in-place write to end.
constexpr auto kReadLockWait = std::chrono::seconds(3);

// Linux gives up after 40 links in a row (ELOOP); so do we.
constexpr int kMaxLinksFollowed = 40;

// Flags of every open: O_NONBLOCK so that a named pipe never makes the open
// wait for its other end, O_NOCTTY so that a terminal device is never adopted.
constexpr int kOpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool IsRegularFile(int fd) {
  struct stat st {};
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Something other than a regular file is at `path` (a pipe, a device, a
// folder); checked before opening, so that no device is ever opened.
bool IsOtherThanRegularFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

}  // namespace

bool PathExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

bool IsWritableByUser(const std::string& path) {
  struct stat st {};
  if (access(path.c_str(), W_OK) != 0 || stat(path.c_str(), &st) != 0) return false;
  // access() says yes to root whatever the mode; a path nobody may write is
  // read-only for root too.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return !S_ISDIR(st.st_mode) || FolderAcceptsNewFiles(path);
}

bool FolderAcceptsNewFiles(const std::string& folder) {
  const std::string where = folder.empty() ? std::string(".") : folder;
  // A file without a name changes nothing in the folder, not even its time:
  // the terminal front end, which only reads, leaves it as it found it.
  const int unnamed = open(where.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (unnamed >= 0) {
    close(unnamed);
    return true;
  }
  // Only a file system without unnamed files gets a named probe.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
  static unsigned counter = 0;
  const std::string prefix = where + "/.charthos-probe-" + std::to_string(getpid()) + "-";
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string probe = prefix + std::to_string(counter++);
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpenFlags, 0600);
    if (fd >= 0) {
      close(fd);
      unlink(probe.c_str());
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

std::optional<std::string> WriteTarget(const std::string& path) {
  std::string current = path;
  for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
    struct stat st {};
    if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    if (st.st_uid != geteuid() && st.st_uid != 0) return std::nullopt;
    const std::string link = detail::ReadLinkText(current);
    if (link.empty()) return std::nullopt;
    current = link.front() == '/' ? link : ExtractFilePath(current) + link;
  }
  return std::nullopt;
}

std::optional<std::string> ReadFileDenyWrite(const std::string& path) {
  bool stillLocked = false;
  return ReadFileDenyWrite(path, stillLocked);
}

std::optional<std::string> ReadFileDenyWrite(const std::string& path, bool& stillLocked) {
  stillLocked = false;
  if (IsOtherThanRegularFile(path)) return std::nullopt;
  FileDescriptor file(open(path.c_str(), O_RDONLY | kOpenFlags));
  struct stat st {};
  if (!file.valid() || !IsRegularFile(file.get())) return std::nullopt;
  // A writer holds its exclusive lock only while it writes in place: wait
  // for it rather than take its file for a missing one.
  const auto deadline = std::chrono::steady_clock::now() + kReadLockWait;
  while (flock(file.get(), LOCK_SH | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) return std::nullopt;
    if (std::chrono::steady_clock::now() >= deadline) {
      stillLocked = true;
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (fstat(file.get(), &st) != 0 || static_cast<std::size_t>(st.st_size) > kMaxFileSize) {
    return std::nullopt;
  }
  // A writer killed or failed half-way through an in-place write left the
  // complete new contents beside the file.
  if (auto recovered = detail::RecoveredContents(WriteTarget(path).value_or(path), st)) {
    return recovered;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    // A file that grows while it is read (a log, /proc) is no file of ours.
    if (bytes.size() + static_cast<std::size_t>(n) > kMaxFileSize) return std::nullopt;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

void WriteFileExclusive(const std::string& path, std::string_view bytes) {
  detail::CreatePerUserFolderFor(path);
  const auto fail = [&path] { throw PathError(kCannotCreateFile, path); };
  const std::optional<std::string> target = WriteTarget(path);
  if (!target || bytes.size() > kMaxFileSize || IsOtherThanRegularFile(*target) ||
      !detail::MayWrite(*target)) {
    fail();
  }
  // No O_TRUNC: the file is cut only once the lock shows nobody else has it
  // open. O_NOFOLLOW: a link put in place of the target since it was found is
  // not followed.
  FileDescriptor file(open(target->c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | kOpenFlags, 0666));
  if (!file.valid() || !IsRegularFile(file.get()) || flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
    fail();
  }
  if (ftruncate(file.get(), 0) != 0 || !detail::WriteAll(file.get(), bytes) || !file.Close()) {
    fail();
  }
}

void ReplaceFileUnderLock(const std::string& path, std::string_view bytes) {
  const WriteLock lock(path);
  if (!lock.held() || !ReplaceFileAtomically(path, bytes)) {
    throw PathError(kCannotCreateFile, WriteTarget(path).value_or(path));
  }
}

}  // namespace platform
