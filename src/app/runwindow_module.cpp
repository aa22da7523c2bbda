// RunWindow where the window is a module. The module runs with the user's
// rights, so it is looked for only where this installation put it (beside
// the executable, or the installation's own folder compiled in as an
// absolute path), and the first of those that exists decides: a file there
// that is damaged, foreign or open to other users' changes is an error, not
// a reason to look further. The file is checked before it is loaded (a cut
// file would fault once mapped, a pipe would block the loader), and what is
// loaded is the very file checked.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/runwindow.h"
#include "app/windowmodule.h"
#include "platform/paths.h"

namespace app {

namespace {

constexpr const char* kModuleName = CHARTHOS_WINDOW_MODULE_NAME;

int Fail(const std::string& what) {
  std::fprintf(stderr, "charthos: the window cannot be started: %s\n", what.c_str());
  return 1;
}

}  // namespace

int RunWindow(int argc, char** argv, const char* appId) {
  std::string tried;
  for (const std::string& path : WindowModuleCandidates(platform::ExecutablePath(), kModuleName,
                                                        CHARTHOS_WINDOW_MODULE_INSTALLED)) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 && errno == ENOENT) {
      tried += (tried.empty() ? "" : " and ") + path;
      continue;
    }
    // O_NONBLOCK: a pipe put here never blocks the open; O_NOFOLLOW: no link
    // leads elsewhere.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return Fail(path + ": " + std::strerror(errno));
    const std::string problem =
        WindowModuleProblem(fd, platform::ExtractFilePath(path), CHARTHOS_WINDOW_STAMP);
    if (!problem.empty()) {
      close(fd);
      return Fail(path + ": " + problem);
    }
    // The descriptor's file, so that nothing swapped in since the check is
    // loaded; the path itself where /proc is missing (the checks above made
    // sure nobody else may change it).
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const bool viaDescriptor = access(self.c_str(), R_OK) == 0;
    // RTLD_LOCAL: the module's own copies of the libraries both halves use
    // stay its own.
    void* module = dlopen((viaDescriptor ? self : path).c_str(), RTLD_NOW | RTLD_LOCAL);
    close(fd);
    if (module == nullptr) {
      const char* error = dlerror();
      return Fail(path + ": " + (error != nullptr ? error : "not loaded"));
    }
    void* entry = dlsym(module, "CharthosRunWindow");
    if (entry == nullptr) return Fail(path + ": no window in it");
    // dlsym gives a data pointer; POSIX guarantees it converts to a function.
    using Entry = int (*)(int, char**, const char*);
    Entry run;
    static_assert(sizeof run == sizeof entry);
    std::memcpy(&run, &entry, sizeof run);
    return run(argc, argv, appId);
  }
  return Fail(std::string(kModuleName) + " is missing (looked for " + tried + ")");
}

}  // namespace app
