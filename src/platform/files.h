#pragma once
// Whole-file reading and writing with the sharing rules the program relies on:
// while a file is read nobody may write it, while it is written nobody may
// open it. POSIX has no mandatory sharing modes, so both are approximated
// with advisory flock() locks, which every copy of this program honours.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// True when the user may change `path` (a file or a folder). For root, whom
// permission bits do not stop, a path without any write bit (chmod a-w) also
// counts as not writable, so that a read-only settings file or folder is
// respected by every user alike.
bool IsWritableByUser(const std::string& path);

// Whether anything (file or folder) exists at `path`.
bool PathExists(const std::string& path);

// The whole file, read under a shared lock; nullopt on any failure (missing,
// unreadable, locked by a writer, read error).
std::optional<std::string> ReadFileDenyWrite(const std::string& path);

// Creates or truncates `path` under an exclusive lock and writes `bytes`.
// Throws Error "ﾌｧｲﾙ %s を作成できません" (code page 932, %s = path) when the
// file cannot be created (a read-only file or folder as IsWritableByUser
// judges it, a missing folder, another copy holding the file), and the same
// error when the bytes cannot all be written (a full disk), so that no
// failure passes as success.
void WriteFileExclusive(const std::string& path, std::string_view bytes);

// Replaces the contents of `path` with `bytes` so that readers see either the
// old or the new contents, never a mixture: written to a temporary file in the
// same directory, then renamed over it, keeping the old file's permission bits.
// Returns false, changing nothing, when the file or its directory is not
// writable (a read-only file is never replaced), or when writing fails; the
// temporary file is then removed.
//
// Both writers create the per-user folder (paths.h) with its parents when
// `path` lies in it and it is missing; any other missing folder is an error.
bool ReplaceFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace platform
