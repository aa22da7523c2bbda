#pragma once
// Profile-string (INI file) services: one call reads or writes one value of
// one file, nothing is cached. Sections and keys match without regard to
// letter case; blanks and tabs around names and values are not part of them;
// a line whose first non-blank is ';' is a comment; the first of duplicate
// sections or keys wins; a value in matching outer quotes ('…' or "…") is
// read without them; at most 1023 bytes of a value are returned.

#include <optional>
#include <string>

namespace platform {

constexpr std::size_t kProfileValueMax = 1023;

// The value of `key` in `section` of `path`, or nullopt when the file, the
// section or the key is missing. A key with nothing after '=' gives "".
std::optional<std::string> GetProfileString(const std::string& path, const std::string& section,
                                            const std::string& key);

// Sets `key` in `section` of the file at `readPath`, writing the result to
// `writePath` (the same file, or its per-user copy). Only the key's own line
// changes (or the key is added at the end of its section, or the section at
// the end of the file); every other byte stays. Added lines take the line
// end of the file's first line (CR LF in a new file). A value with blanks
// around it, or in a pair of outer quotes, is written inside double quotes so
// that it reads back unchanged. When `writePath` does not exist yet, the
// contents come from `readPath`. Returns false, changing nothing, when the
// file cannot be read or written, or when a name or value could not be read
// back: a line break anywhere, a ']' in the section, or a key that holds '='
// or starts with ';' or '['.
bool WriteProfileString(const std::string& readPath, const std::string& writePath,
                        const std::string& section, const std::string& key,
                        const std::string& value);

}  // namespace platform
