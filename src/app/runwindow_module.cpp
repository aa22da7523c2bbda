// RunWindow where the window is a module: it is looked for beside the
// executable (a build, or a folder the user put both in), then where an
// installation puts it relative to the executable (lib/charthos/), then where
// the build that made this executable put it (a copy of build/charthos
// elsewhere still opens its window).

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/runwindow.h"
#include "platform/paths.h"

namespace app {

namespace {

constexpr const char* kModuleName = CHARTHOS_WINDOW_MODULE_NAME;

std::vector<std::string> ModuleCandidates() {
  const std::string folder = platform::ExtractFilePath(platform::ExecutablePath());
  return {
      folder + kModuleName,
      folder + CHARTHOS_WINDOW_MODULE_FROM_BINDIR "/" + kModuleName,
      CHARTHOS_WINDOW_MODULE_BUILT,
  };
}

}  // namespace

int RunWindow(int argc, char** argv, const char* appId) {
  std::string errors;
  for (const std::string& path : ModuleCandidates()) {
    // RTLD_LOCAL: the module's own copies of the libraries both halves use
    // stay its own.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      if (const char* error = dlerror()) errors += std::string("\n  ") + error;
      continue;
    }
    void* entry = dlsym(module, "CharthosRunWindow");
    if (entry == nullptr) {
      errors += "\n  " + path + ": no window in it";
      continue;
    }
    // dlsym gives a data pointer; POSIX guarantees it converts to a function.
    using Entry = int (*)(int, char**, const char*);
    Entry run;
    static_assert(sizeof run == sizeof entry);
    std::memcpy(&run, &entry, sizeof run);
    return run(argc, argv, appId);
  }
  std::fprintf(stderr,
               "charthos: the window cannot be started: %s was not found or not loaded:%s\n",
               kModuleName, errors.c_str());
  return 1;
}

}  // namespace app
