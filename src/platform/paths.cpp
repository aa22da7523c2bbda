#include "platform/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/files_p.h"

namespace platform {

namespace {

std::string& ExecutablePathOverride() {
  static std::string path;
  return path;
}

// The running executable's path. When the file has been replaced or removed
// since the program started (an update: cp new && mv new charthos), Linux
// names it "<path> (deleted)"; the program's files still belong beside <path>.
// A file whose name really ends so is told apart by being the running one.
std::string ReadExecutableLink() {
  constexpr std::string_view kDeleted = " (deleted)";
  const std::string path = detail::ReadLinkText("/proc/self/exe");
  if (!path.ends_with(kDeleted)) return path;
  struct stat running {};
  struct stat named {};
  if (stat("/proc/self/exe", &running) == 0 && stat(path.c_str(), &named) == 0 &&
      running.st_dev == named.st_dev && running.st_ino == named.st_ino) {
    return path;
  }
  return path.substr(0, path.size() - kDeleted.size());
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

char PathSeparator() { return '/'; }

}  // namespace platform
