#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/error.h"
#include "platform/paths.h"

namespace platform {

namespace {

// "ﾌｧｲﾙ %s を作成できません" in code page 932 (the first four are half-width katakana).
constexpr char kCannotCreateFile[] =
    "\xCC\xA7\xB2\xD9 %s \x82\xF0\x8D\xEC\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";

// Closes a descriptor on every path; Close() reports the result for writers,
// where a failing close can mean that data did not reach the disk.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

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
  return folder.empty() ? std::string(".") : folder;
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

// A file that exists must be writable itself; a new one needs a writable folder.
bool MayWrite(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) return IsWritableByUser(path);
  return errno == ENOENT && IsWritableByUser(FolderOf(path));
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
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

std::optional<std::string> ReadFileDenyWrite(const std::string& path) {
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid() || flock(file.get(), LOCK_SH | LOCK_NB) != 0) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

void WriteFileExclusive(const std::string& path, std::string_view bytes) {
  CreatePerUserFolderFor(path);
  const auto fail = [&path] { throw PathError(kCannotCreateFile, path); };
  if (!MayWrite(path)) fail();
  // No O_TRUNC: the file is cut only once the lock shows nobody else has it open.
  FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
  if (!file.valid() || flock(file.get(), LOCK_EX | LOCK_NB) != 0) fail();
  if (ftruncate(file.get(), 0) != 0 || !WriteAll(file.get(), bytes) || !file.Close()) fail();
}

bool ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
  CreatePerUserFolderFor(path);
  if (!MayWrite(path) || !IsWritableByUser(FolderOf(path))) return false;
  struct stat old {};
  const bool replacing = stat(path.c_str(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode)) return false;

  // A new file is created with 0666 and the kernel applies the umask, exactly
  // as for a file opened directly; an existing file's bits are copied below.
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  FileDescriptor file(fd);
  if (!file.valid()) return false;

  const bool written = WriteAll(file.get(), bytes) &&
                       (!replacing || fchmod(file.get(), old.st_mode & 07777) == 0) &&
                       fsync(file.get()) == 0;
  if (!file.Close() || !written || rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable; the data is already safe, so this is best effort.
  FileDescriptor folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) fsync(folder.get());
  return true;
}

}  // namespace platform
