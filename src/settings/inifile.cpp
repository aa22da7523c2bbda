#include "settings/inifile.h"

#include <utility>

#include "platform/error.h"
#include "platform/profile.h"
#include "settings/integertext.h"

namespace settings {

namespace {

// "%s に書き込めません" in code page 932.
constexpr char kCannotWrite[] =
    "%s \x82\xC9\x8F\x91\x82\xAB\x8D\x9E\x82\xDF\x82\xDC\x82\xB9\x82\xF1";

}  // namespace

IniFile::IniFile(platform::SidecarPaths paths) : paths_(std::move(paths)) {}

IniFile::IniFile(const std::string& path) : paths_{path, path} {}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  return platform::GetProfileString(paths_.read, section, key).value_or(defaultValue);
}

int IniFile::ReadInteger(const std::string& section, const std::string& key,
                         int defaultValue) const {
  const auto text = platform::GetProfileString(paths_.read, section, key);
  if (!text) return defaultValue;
  return ParseIntegerValue(*text).value_or(defaultValue);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key,
                       bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  if (!platform::WriteProfileString(paths_.read, paths_.write, section, key, value)) {
    throw platform::PathError(kCannotWrite, paths_.write);
  }
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

IniFile ProgramSettings() { return IniFile(platform::SettingsFilePaths()); }

}  // namespace settings
