// Atomic replacement of a file and the lock that serialises its writers.

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/sysmacros.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/files.h"
#include "platform/files_p.h"
#include "platform/paths.h"

namespace platform {

namespace {

using detail::FileDescriptor;
using detail::FolderOf;

constexpr auto kLockWait = std::chrono::seconds(5);
constexpr auto kLockRetry = std::chrono::milliseconds(5);

std::string FileNameOf(const std::string& path) {
  return path.substr(ExtractFilePath(path).size());
}

std::string TemporaryName(const std::string& target, pid_t pid, int attempt) {
  return target + ".tmp" + std::to_string(pid) + "-" + std::to_string(attempt);
}

// The process that made the temporary whose name ends in `suffix` ("<pid>-<n>"
// after "<name>.tmp"); 0 when the name is not one of ours.
pid_t OwnerOfTemporary(std::string_view suffix) {
  pid_t pid = 0;
  const char* end = suffix.data() + suffix.size();
  const auto [afterPid, pidError] = std::from_chars(suffix.data(), end, pid);
  if (pidError != std::errc() || pid <= 0 || afterPid == end || *afterPid != '-') return 0;
  int attempt = 0;
  const auto [afterAttempt, attemptError] = std::from_chars(afterPid + 1, end, attempt);
  return attemptError == std::errc() && afterAttempt == end ? pid : 0;
}

// A process killed between creating and renaming its temporary leaves it
// behind, a full copy of the file each time; remove those whose process no
// longer runs. A live one belongs to a copy that is writing right now.
void RemoveStaleTemporaries(const std::string& target) {
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(FolderOf(target).c_str()), closedir);
  if (!folder) return;
  const std::string prefix = FileNameOf(target) + ".tmp";
  while (const dirent* entry = readdir(folder.get())) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix)) continue;
    const pid_t owner = OwnerOfTemporary(name.substr(prefix.size()));
    if (owner != 0 && owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH) {
      unlinkat(dirfd(folder.get()), entry->d_name, 0);
    }
  }
}

// Gives the new file at `fd` the old file's owner and group, so that a
// replacement takes the file from nobody; false when the system does not let
// this user do that (another user's file, a group the user is not in).
bool KeepOwner(int fd, const struct stat* old) {
  struct stat made {};
  if (!old || fstat(fd, &made) != 0) return !old;
  if (made.st_uid == old->st_uid && made.st_gid == old->st_gid) return true;
  return fchown(fd, old->st_uid, old->st_gid) == 0;
}

// The new contents, with the old file's permission bits when it had one
// (after fchown, which may clear the set-user-ID bit).
bool Fill(int fd, std::string_view bytes, const struct stat* old) {
  return detail::WriteAll(fd, bytes) && (!old || fchmod(fd, old->st_mode & 07777) == 0) &&
         fsync(fd) == 0;
}

// Gives the unnamed file open at `fd` the name `name`.
bool LinkUnnamed(int fd, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno == EEXIST) return false;
  // Without /proc; allowed to privileged processes only.
  return linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

// The complete new file under a temporary name beside `target`, written while
// it had no name where the file system allows that (O_TMPFILE); "" on failure,
// leaving nothing behind. `ownerKept` turns false when the new file could not
// be given the old one's owner and group.
std::string WriteTemporary(const std::string& target, std::string_view bytes,
                           const struct stat* old, bool& ownerKept) {
  // A new file is created with 0666 and the kernel applies the umask, exactly
  // as for a file opened directly; an existing file's bits are copied.
  FileDescriptor unnamed(open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (unnamed.valid()) {
    ownerKept = KeepOwner(unnamed.get(), old);
    if (!ownerKept || !Fill(unnamed.get(), bytes, old)) return {};
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string name = TemporaryName(target, getpid(), attempt);
      if (LinkUnnamed(unnamed.get(), name)) return name;
      if (errno != EEXIST) break;  // cannot be named here: write a named one instead
    }
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = TemporaryName(target, getpid(), attempt);
    FileDescriptor file(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.valid() && errno == EEXIST) continue;
    if (!file.valid()) return {};
    ownerKept = KeepOwner(file.get(), old);
    if (ownerKept && Fill(file.get(), bytes, old) && file.Close()) return name;
    unlink(name.c_str());
    return {};
  }
  return {};
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether /proc/locks shows a lock that a live process holds on the file with
// inode `ino` of device `dev`; true when that cannot be told.
bool AnyLockOn(dev_t dev, ino_t ino) {
  // Read with the system's calls, not a stream: iostreams would link the
  // C++ library's locale machinery (half the terminal front end's size) into
  // every program that can replace a file.
  FileDescriptor file(open("/proc/locks", O_RDONLY | O_CLOEXEC));
  if (!file.valid()) return true;
  std::string locks;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(file.get(), buffer, sizeof buffer)) > 0)
    locks.append(buffer, static_cast<std::size_t>(got));
  if (got < 0) return true;
  // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF": device in hex, inode in decimal.
  char key[64];
  std::snprintf(key, sizeof key, " %02x:%02x:%llu ", major(dev), minor(dev),
                static_cast<unsigned long long>(ino));
  return locks.find(key) != std::string::npos;
}

// A folder of the user's own for the locks of files in shared folders:
// $XDG_RUNTIME_DIR when it is the user's and nobody else's, else the user's
// cache folder. "" when there is none.
std::string OwnLockFolder() {
  const auto own = [](const std::string& folder) {
    struct stat st {};
    return !folder.empty() && folder.front() == '/' && stat(folder.c_str(), &st) == 0 &&
           S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
  };
  std::string base;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && own(runtime)) {
    base = runtime;
  } else {
    base = XdgBaseFolder("XDG_CACHE_HOME", ".cache");
    if (base.empty() || base.front() != '/') return {};
    mkdir(base.c_str(), 0700);
    base += "/charthos";
    mkdir(base.c_str(), 0700);
  }
  const std::string folder = base + "/locks";
  mkdir(folder.c_str(), 0700);
  return own(folder) ? folder : std::string();
}

// Where the lock of `target` is taken. Beside it, where only those who may
// replace the file can create names; in a sticky folder (/tmp), where anyone
// may create a name that then nobody else can remove, in a folder of the
// user's own instead, under a name made from the file's full path: there only
// the file's owner can replace it anyway (nobody may rename over another's
// file in a sticky folder), so only the owner's copies need to wait for one
// another.
std::string LockPathFor(const std::string& target) {
  struct stat folder {};
  if (stat(FolderOf(target).c_str(), &folder) != 0 || (folder.st_mode & S_ISVTX) == 0) {
    return target + ".lock";
  }
  char* resolved = realpath(FolderOf(target).c_str(), nullptr);
  const std::string full =
      (resolved != nullptr ? std::string(resolved) : FolderOf(target)) + "/" + FileNameOf(target);
  std::free(resolved);
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const unsigned char c : full) hash = (hash ^ c) * 1099511628211ull;
  const std::string own = OwnLockFolder();
  if (own.empty()) return {};
  char key[32];
  std::snprintf(key, sizeof key, "%016llx-", static_cast<unsigned long long>(hash));
  return own + "/" + key + FileNameOf(target) + ".lock";
}

}  // namespace

bool CanReplaceFile(const std::string& path) {
  const std::optional<std::string> target = WriteTarget(path);
  if (!target) return false;
  struct stat st {};
  if (stat(target->c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
  return detail::MayWrite(*target) && IsWritableByUser(FolderOf(*target));
}

bool ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
  detail::CreatePerUserFolderFor(path);
  const std::optional<std::string> target = WriteTarget(path);
  if (!target || bytes.size() > kMaxFileSize || !CanReplaceFile(*target)) return false;
  struct stat old {};
  const bool replacing = stat(target->c_str(), &old) == 0;

  RemoveStaleTemporaries(*target);
  bool ownerKept = true;
  const std::string temp = WriteTemporary(*target, bytes, replacing ? &old : nullptr, ownerKept);
  if (!ownerKept) return detail::WriteInPlace(*target, bytes, old);
  if (temp.empty()) return false;
  if (rename(temp.c_str(), target->c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  // The recovery files of writers that ended half-way spoke for the file
  // just replaced; only now, with the new file in its place, are they stale.
  // (An in-place write removes them itself once the file is whole again.)
  detail::RemoveRecoveries(*target, true);
  // Make the rename itself durable; the data is already safe, so this is best effort.
  FileDescriptor folder(open(FolderOf(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) fsync(folder.get());
  return true;
}

WriteLock::WriteLock(const std::string& path) {
  detail::CreatePerUserFolderFor(path);
  const std::optional<std::string> target = WriteTarget(path);
  // A folder the user may not change is respected even by root.
  if (!target || !IsWritableByUser(FolderOf(*target))) return;
  lockPath_ = LockPathFor(*target);
  if (lockPath_.empty()) return;
  const auto deadline = std::chrono::steady_clock::now() + kLockWait;
  for (;;) {
    // Read-only is enough for flock(), and lets a user lock a file another
    // user's copy created; a lock file this copy creates is made readable by
    // all, whatever the umask, so that every user who may write the file may
    // take its lock.
    FileDescriptor file(open(lockPath_.c_str(),
                             O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                             0644));
    if (file.valid()) {
      fchmod(file.get(), 0644);
    } else if (errno == EEXIST) {
      file =
          FileDescriptor(open(lockPath_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
      if (!file.valid() && errno == ENOENT) continue;  // let go of in between
      if (!file.valid() && errno == EACCES) {
        if (RemoveUnopenableStaleLock()) continue;
        if (std::chrono::steady_clock::now() >= deadline) return;
        std::this_thread::sleep_for(kLockRetry);  // another user's copy holds it
        continue;
      }
    }
    struct stat locked {};
    if (!file.valid() || fstat(file.get(), &locked) != 0 || !S_ISREG(locked.st_mode)) return;
    if (flock(file.get(), LOCK_EX | LOCK_NB) == 0) {
      // The copy that held the lock before removes the file as it lets go;
      // a lock on a removed file locks nothing, so take the new one.
      struct stat named {};
      if (stat(lockPath_.c_str(), &named) == 0 && SameFile(named, locked)) {
        fd_ = file.Release();
        return;
      }
      continue;
    }
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(kLockRetry);
  }
}

bool WriteLock::RemoveUnopenableStaleLock() const {
  // A lock file this user may not open was left by another user's copy that
  // ended without letting go (killed), or is held by one right now. Only a
  // file no process holds a lock on is taken away.
  struct stat st {};
  if (lstat(lockPath_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (AnyLockOn(st.st_dev, st.st_ino)) return false;
  return unlink(lockPath_.c_str()) == 0 || errno == ENOENT;
}

WriteLock::~WriteLock() {
  if (fd_ < 0) return;
  unlink(lockPath_.c_str());  // still locked, so no other copy holds this file's lock
  close(fd_);
}

}  // namespace platform
