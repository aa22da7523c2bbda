#pragma once
// Whole-file reading and writing with the sharing rules the program relies on:
// while a file is read nobody may write it, while it is written nobody may
// open it. POSIX has no mandatory sharing modes, so both are approximated
// with advisory flock() locks, which every copy of this program honours.
//
// Only regular files are read or written, and none larger than kMaxFileSize:
// a named pipe, a device or a link to one (/dev/zero) counts as unreadable and
// unwritable, and no open waits for another process (a pipe's writer).
//
// A symbolic link is written through to the file it leads to, in that file's
// folder, only when every link on the way belongs to the user or to root (the
// rule Linux applies to links in shared folders); a link owned by anyone else
// makes the path unwritable.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The largest file the program reads or writes (16 MiB); the settings file
// and the name files are a few kilobytes.
inline constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;

// True when the user may change `path` (a file or a folder). For root, whom
// permission bits do not stop, a path without any write bit (chmod a-w) also
// counts as not writable, so that a read-only settings file or folder is
// respected by every user alike. A folder counts as writable only when a
// file can really be created in it (see FolderAcceptsNewFiles): what the
// system says of its rights can be wrong (Wine grants a folder's rights
// whatever its Unix permissions).
bool IsWritableByUser(const std::string& path);

// Whether a new file can be created in `folder`: creates a file of a name
// nobody uses there, exclusively, and removes it again at once.
bool FolderAcceptsNewFiles(const std::string& folder);

// Whether anything (file or folder) exists at `path`.
bool PathExists(const std::string& path);

// The file that a write to `path` changes: `path` itself, or the end of the
// chain of symbolic links that starts there (a relative link counts from its
// own folder). The end need not exist yet. nullopt when a link on the way
// belongs to someone other than the user or root, or the chain does not end.
std::optional<std::string> WriteTarget(const std::string& path);

// The whole file, read under a shared lock; nullopt on any failure (missing,
// not a regular file, larger than kMaxFileSize, unreadable, still locked by a
// writer after a few seconds' wait, read error). A writer writing the file
// in place holds it locked only while it writes: the reader waits for it.
// When a writer was killed half-way through an in-place write, the complete
// new contents it left beside the file are what is read.
std::optional<std::string> ReadFileDenyWrite(const std::string& path);
// The same read; `stillLocked` is set when it failed because a writer (another
// copy of the program, another program) still held the file after the wait.
std::optional<std::string> ReadFileDenyWrite(const std::string& path, bool& stillLocked);

// Creates or truncates `path` (through a link, see WriteTarget) under an
// exclusive lock and writes `bytes`. Throws Error "ﾌｧｲﾙ %s を作成できません"
// (code page 932, %s = path) when the file cannot be created (a read-only
// file or folder as IsWritableByUser judges it, a missing folder, another
// copy holding the file, no regular file, a link that may not be followed),
// and the same error when the bytes cannot all be written (a full disk), so
// that no failure passes as success.
void WriteFileExclusive(const std::string& path, std::string_view bytes);

// Whether ReplaceFileAtomically may replace `path` now: a link that may be
// followed, a regular file or none, the file (when it exists) and its folder
// writable. Changes nothing.
bool CanReplaceFile(const std::string& path);

// Replaces the contents of `path` (through a link, see WriteTarget) with
// `bytes` so that readers see either the old or the new contents, never a
// mixture: written to a new file in the same folder, then renamed over it,
// keeping the old file's permission bits. A file whose owner or group the
// user cannot give a new file (another user's, shared through its group) is
// written over in place instead, so that it stays theirs: the new contents
// first go to a recovery file beside it, so that a full disk fails before the
// file is touched and a writer killed half-way leaves contents every reader
// recovers; another user's file in a sticky folder (/tmp) is never written
// into. Where the file system allows it the
// new file has no name until it is complete (O_TMPFILE), so that a process
// killed while writing leaves nothing behind; named temporaries
// "<name>.tmp<pid>-<n>" that a killed process left are removed here.
// Returns false, changing nothing, when CanReplaceFile says no, when `bytes`
// exceed kMaxFileSize, or when writing fails.
//
// Both writers create the per-user folder (paths.h) with its parents when
// `path` lies in it and it is missing; any other missing folder is an error.
bool ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// ReplaceFileAtomically under a WriteLock, for a whole file written at once
// (not read, changed and written back): readers see the old or the new file,
// never an empty or half-written one. Throws the error of WriteFileExclusive
// when the lock cannot be taken or the file cannot be replaced.
void ReplaceFileUnderLock(const std::string& path, std::string_view bytes);

// An exclusive lock that serialises the read-change-replace sequences of the
// copies of this program on one file. A replaced file is a new file, so the
// lock is taken on "<target>.lock" beside the file that WriteTarget(path)
// names; in a sticky folder (/tmp), where another user's file of that name
// could be neither opened nor removed, on a lock file in a folder of the
// user's own ($XDG_RUNTIME_DIR, else the cache folder) named after the
// file's full path. The lock file exists only while the lock is held, and is readable by
// every user so that all who may write the file may take it (one left behind
// unreadable by another user's copy is removed once no process holds it).
// Waits up to a few
// seconds for another copy to finish. Creates the per-user folder as the
// writers do. Reading needs no lock: a replacement is atomic.
class WriteLock {
 public:
  explicit WriteLock(const std::string& path);
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  ~WriteLock();

  // False when the lock could not be taken (an unwritable or missing folder,
  // a link that may not be followed, another copy holding it too long).
  bool held() const { return fd_ >= 0; }

 private:
  bool RemoveUnopenableStaleLock() const;

  std::string lockPath_;
  int fd_ = -1;
};

}  // namespace platform
