// Where the program's files live on Windows: beside the executable, or in
// %APPDATA%\Charthos when the executable's folder is not writable (a program
// installed under Program Files). Paths are UTF-8 with "\" as separator.

#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/paths.h"
#include "platform/win32_p.h"

namespace platform {

namespace {

std::string& ExecutablePathOverride() {
  static std::string path;
  return path;
}

// GetModuleFileNameW cuts a long path to the buffer without saying so other
// than by filling it: grow until it fits.
std::string ModuleFileName() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return {};
    if (n < buffer.size()) return detail::Narrow(std::wstring_view(buffer.data(), n));
    buffer.resize(buffer.size() * 2);
  }
}

// The value of an environment variable in UTF-8; "" when unset.
std::string EnvironmentValue(const wchar_t* name) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
  value.resize(length < size ? length : 0);
  return detail::Narrow(value);
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// "C:\…", "\\server\…": a path that names its drive or share.
bool IsAbsolute(std::string_view path) {
  return (path.size() >= 3 && path[1] == ':' && IsSeparator(path[2])) ||
         (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]));
}

// Where the file name of `path` starts: after the last "\", "/" or drive ":".
std::size_t FileNameStart(const std::string& path) {
  const auto delimiter = path.find_last_of("\\/:");
  return delimiter == std::string::npos ? 0 : delimiter + 1;
}

}  // namespace

std::string HomeFolder() { return EnvironmentValue(L"USERPROFILE"); }

std::string XdgBaseFolder(const char* variable, const char* fallback) {
  const std::string value = EnvironmentValue(detail::Widen(variable).c_str());
  if (IsAbsolute(value)) return value;
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + "\\" + fallback;
}

std::string ExecutablePath() {
  const std::string& override = ExecutablePathOverride();
  return override.empty() ? ModuleFileName() : override;
}

void SetExecutablePathForTesting(std::string path) { ExecutablePathOverride() = std::move(path); }

std::string ExtractFilePath(const std::string& path) { return path.substr(0, FileNameStart(path)); }

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos || dot < FileNameStart(path)) return path + ext;
  return path.substr(0, dot) + ext;
}

std::string PerUserFolder() {
  const std::string appData = EnvironmentValue(L"APPDATA");
  return IsAbsolute(appData) ? appData + "\\Charthos" : std::string();
}

char PathSeparator() { return '\\'; }

}  // namespace platform
