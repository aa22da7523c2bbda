// A stand-in for the program whose executable file changes while it runs.
// Usage: probe replace|remove|keep. "replace" puts a copy of the file in its
// place, as an update does (cp new && mv new charthos); "remove" deletes it;
// "keep" leaves it. Then prints the executable's path and the settings file
// the program would write, one per line.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/paths.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string action = argv[1];
  const std::string self = platform::ExecutablePath();
  if (action == "replace") {
    std::filesystem::copy_file(self, self + ".new");
    std::filesystem::rename(self + ".new", self);
  } else if (action == "remove") {
    std::filesystem::remove(self);
  } else if (action != "keep") {
    return 2;
  }
  std::printf("%s\n%s\n", platform::ExecutablePath().c_str(),
              platform::SettingsFilePaths().write.c_str());
  return 0;
}
