// Where the program's own files are read and written: one rule for every
// system, over the path services each system gives (paths.cpp,
// paths_win32.cpp).

#include "platform/files.h"
#include "platform/paths.h"

namespace platform {

SidecarPaths LocateSidecar(const std::string& fileName) {
  const std::string folder = ExtractFilePath(ExecutablePath());
  const std::string beside = folder + fileName;
  if (IsWritableByUser(folder.empty() ? "." : folder)) return {beside, beside};
  const std::string perUserFolder = PerUserFolder();
  if (perUserFolder.empty()) return {beside, beside};  // nowhere else to go; writing will fail
  const std::string perUser = perUserFolder + PathSeparator() + fileName;
  return {PathExists(perUser) ? perUser : beside, perUser};
}

SidecarPaths SettingsFilePaths() {
  const std::string exe = ExecutablePath();
  return LocateSidecar(ChangeFileExt(exe.substr(ExtractFilePath(exe).size()), ".INI"));
}

}  // namespace platform
