#pragma once
// The settings file as the program uses it: each read or write is one call of
// the profile-string services on the file, nothing is cached, and the object
// holds only the paths. Reads never fail; writes fail with an error.

#include <string>

#include "platform/paths.h"

namespace settings {

class IniFile {
 public:
  // Reads from `paths.read`, writes to `paths.write` (see platform::LocateSidecar).
  explicit IniFile(platform::SidecarPaths paths);
  // Reads and writes the one file at `path`.
  explicit IniFile(const std::string& path);

  // The path written to, as the write error names it.
  const std::string& FileName() const { return paths_.write; }

  // The value of `key` in `section`, or `defaultValue` when the file, the
  // section or the key is missing. A key with nothing after '=' gives "".
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // The value read as an integer ("0x20", "$20", " 32" and "32" are all 32),
  // or `defaultValue` when it is missing or not an integer.
  int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
  // The value read as an integer, non-zero being true; `defaultValue` when it
  // is missing or not an integer (the word "true" is not one).
  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;

  // Store a value. Throw platform::Error "<path> に書き込めません" (code page
  // 932) when the file cannot be written or the value cannot be stored (a line
  // break in a name or value).
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  // Written in decimal: "-12".
  void WriteInteger(const std::string& section, const std::string& key, int value);
  // Written "1" or "0".
  void WriteBool(const std::string& section, const std::string& key, bool value);

 private:
  platform::SidecarPaths paths_;
};

// The program's settings file, its path computed afresh at every call.
IniFile ProgramSettings();

}  // namespace settings
