// charthos.exe: the program on Windows. A GUI-subsystem program, so that
// starting it from Explorer never opens a console; the terminal front end
// takes the console of the program that started it (console.h).

#include "platform/windowsheaders.h"

#include <string>
#include <vector>

#include "app/runwindow.h"
#include "app/win32/commandline.h"
#include "app/win32/console.h"
#include "cli/terminal.h"
#include "platform/widetext.h"

namespace {

// The arguments as the program was given them, in UTF-8: Windows keeps the
// command line in UTF-16, and the ANSI argv of main() would lose every
// character the ANSI code page lacks.
std::vector<std::string> Utf8Arguments() {
  std::vector<std::string> arguments;
  for (const std::wstring& wide : app::SplitCommandLine(GetCommandLineW()))
    arguments.push_back(platform::Narrow(wide));
  return arguments;
}

// Every DLL loaded from now on, by the program or by the system's own DLLs
// on its behalf, comes from the system folder: the program's folder (a
// Downloads folder) is searched first by default and may hold anything.
// Looked up, as Windows 7 has it only with an update.
void LoadDllsFromTheSystemFolderOnly() {
  const FARPROC found =
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories");
  if (found == nullptr) return;
  BOOL(WINAPI * setDefaultDllDirectories)(DWORD) = nullptr;
  static_assert(sizeof setDefaultDllDirectories == sizeof found);
  __builtin_memcpy(&setDefaultDllDirectories, &found, sizeof found);
  setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  LoadDllsFromTheSystemFolderOnly();
  std::vector<std::string> arguments = Utf8Arguments();
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(arguments.size());

  if (argc > 1) app::ConnectStandardStreams();
  if (const auto exitCode = cli::RunFromCommandLine(argc, argv.data())) return *exitCode;
  // The window as on every platform (app/window.cpp), linked in: Windows
  // matches windows to programs by the executable, so no id is announced.
  return CharthosRunWindow(argc, argv.data(), "");
}
