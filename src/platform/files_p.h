#pragma once
// Helpers shared by the sources of the file services (files.h); not for use
// outside the platform module.

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include <string>
#include <string_view>

namespace platform::detail {

// Closes a descriptor on every path; Close() reports the result for writers,
// where a failing close can mean that data did not reach the disk.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) close(fd_);
      fd_ = other.Release();
    }
    return *this;
  }
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Gives the descriptor up without closing it.
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

// Writes every byte, retrying after signals; false on any error.
bool WriteAll(int fd, std::string_view bytes);

// The folder of `path` without its trailing '/'; "." for a bare name.
std::string FolderOf(const std::string& path);

// The text of the symbolic link at `path`; "" when it is none or unreadable.
std::string ReadLinkText(const std::string& path);

// mkdir -p for the per-user folder, when `path` lies in it; nothing otherwise.
void CreatePerUserFolderFor(const std::string& path);

// A file that exists must be writable itself; a new one needs a writable folder.
bool MayWrite(const std::string& path);

// Writes `bytes` over the file `target` itself (whose stat is `old`), for a
// file whose owner or group a replacement would change; see inplacewrite.cpp.
// False, with the old contents intact or recoverable, on any failure.
bool WriteInPlace(const std::string& target, std::string_view bytes, const struct stat& old);

// The contents that a writer of `target` (whose stat is `file`) killed or
// failed half-way through its in-place write left in a recovery file; nullopt
// when there is none.
std::optional<std::string> RecoveredContents(const std::string& target, const struct stat& file);

// Removes the recovery files of `target`: those of processes that ended, or all.
void RemoveRecoveries(const std::string& target, bool onlyOfEndedProcesses);

}  // namespace platform::detail
