#pragma once
// Profile-string (INI file) services. Sections and keys match without regard
// to letter case; blanks and tabs around names and values are not part of
// them; a line whose first non-blank is ';' is a comment; the first of
// duplicate sections or keys wins; a value in matching outer quotes ('…' or
// "…") is read without them; at most 1023 bytes of a value are returned.
//
// A reading of the file is a ProfileSnapshot, a group of writes made as one
// change a ProfileUpdate; nothing is cached between them. A window's settings
// at start-up or at its close read the file once each way.

#include <optional>
#include <string>

#include "platform/files.h"

namespace platform {

constexpr std::size_t kProfileValueMax = 1023;

// One reading of a profile file, taken at construction.
class ProfileSnapshot {
 public:
  explicit ProfileSnapshot(const std::string& path);

  // The value of `key` in `section`, or nullopt when the file, the section or
  // the key is missing. A key with nothing after '=' gives "".
  std::optional<std::string> Get(const std::string& section, const std::string& key) const;

  // The file exists, a write could replace it, but it could not be read
  // (kept locked by a writer, unreadable to the user).
  bool Unreadable() const { return unreadable_; }
  // Unreadable because a writer (another program, another copy of this one)
  // still held it locked after the wait.
  bool HeldByWriter() const { return unreadable_ && heldByWriter_; }

 private:
  bool heldByWriter_ = false;
  std::optional<std::string> text_;
  bool unreadable_ = false;
};

// A group of writes to one profile file, made as one change. The first Set
// takes the file's WriteLock, so that the writes of other copies of the
// program wait until Commit or destruction, and reads the file once; each Set
// changes that text in memory; Commit replaces the file with it. Changes not
// committed are dropped.
class ProfileUpdate {
 public:
  // Reads from `readPath` and writes to `writePath` (the same file, or its
  // per-user copy); when `writePath` does not exist yet, the contents come
  // from `readPath`.
  ProfileUpdate(std::string readPath, std::string writePath);

  // Sets `key` in `section`. Only the key's own line changes (or the key is
  // added at the end of its section, or the section at the end of the file);
  // every other byte stays. Added lines take the line end of the file's first
  // line (CR LF in a new file). A value with blanks around it, or in a pair of
  // outer quotes, is written inside double quotes so that it reads back
  // unchanged. Returns false, changing nothing, when a name or value could
  // not be read back (a line break anywhere, a ']' in the section, or a key
  // that holds '=' or starts with ';' or '[') or (checked at the first Set)
  // the file cannot be read, locked or replaced.
  bool Set(const std::string& section, const std::string& key, const std::string& value);

  // Writes the changed text to the file (nothing when no Set changed it) and
  // lets the lock go. Returns false when the file could not be replaced.
  bool Commit();

 private:
  bool Open();

  std::string readPath_;
  std::string writePath_;
  std::optional<WriteLock> lock_;
  std::optional<std::string> text_;
  bool changed_ = false;
  bool failed_ = false;
};

}  // namespace platform
