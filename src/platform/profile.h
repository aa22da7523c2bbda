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
// the end of the file); every other byte stays. Returns false, changing
// nothing, when the file cannot be written or when the section, key or value
// holds a line break.
bool WriteProfileString(const std::string& readPath, const std::string& writePath,
                        const std::string& section, const std::string& key,
                        const std::string& value);

}  // namespace platform
