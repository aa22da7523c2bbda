#pragma once
// One read or one write of a profile file, each a snapshot or an update of
// its own: what the file tests check value by value.

#include <optional>
#include <string>

#include "platform/profile.h"

namespace testing_support {

inline std::optional<std::string> ReadProfileValue(const std::string& path,
                                                   const std::string& section,
                                                   const std::string& key) {
  return platform::ProfileSnapshot(path).Get(section, key);
}

inline bool WriteProfileValue(const std::string& readPath, const std::string& writePath,
                              const std::string& section, const std::string& key,
                              const std::string& value) {
  platform::ProfileUpdate update(readPath, writePath);
  return update.Set(section, key, value) && update.Commit();
}

}  // namespace testing_support
