#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/files.h"

namespace platform {

namespace {

std::string& ExecutablePathOverride() {
  static std::string path;
  return path;
}

std::string ReadExecutableLink() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
    buffer.resize(buffer.size() * 2);  // possibly cut: try again with more room
  }
}

}  // namespace

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
    return pw->pw_dir;
  }
  return {};
}

std::string XdgBaseFolder(const char* variable, const char* fallback) {
  // The XDG rules ignore a relative value.
  if (const char* xdg = std::getenv(variable); xdg != nullptr && xdg[0] == '/') return xdg;
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + "/" + fallback;
}

std::string ExecutablePath() {
  const std::string& override = ExecutablePathOverride();
  return override.empty() ? ReadExecutableLink() : override;
}

void SetExecutablePathForTesting(std::string path) { ExecutablePathOverride() = std::move(path); }

std::string ExtractFilePath(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
  const auto slash = path.rfind('/');
  const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
  const auto dot = path.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return path + ext;
  return path.substr(0, dot) + ext;
}

std::string PerUserFolder() {
  const std::string config = XdgBaseFolder("XDG_CONFIG_HOME", ".config");
  return config.empty() ? std::string() : config + "/charthos";
}

SidecarPaths LocateSidecar(const std::string& fileName) {
  const std::string folder = ExtractFilePath(ExecutablePath());
  const std::string beside = folder + fileName;
  if (IsWritableByUser(folder.empty() ? "." : folder)) return {beside, beside};
  const std::string perUserFolder = PerUserFolder();
  if (perUserFolder.empty()) return {beside, beside};  // nowhere else to go; writing will fail
  const std::string perUser = perUserFolder + "/" + fileName;
  return {PathExists(perUser) ? perUser : beside, perUser};
}

SidecarPaths SettingsFilePaths() {
  const std::string exe = ExecutablePath();
  const std::string name = exe.substr(ExtractFilePath(exe).size());
  return LocateSidecar(ChangeFileExt(name, ".INI"));
}

}  // namespace platform
