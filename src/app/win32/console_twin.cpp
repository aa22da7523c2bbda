// charthos.com: the console twin of charthos.exe. cmd and PowerShell wait
// for a console program but not for a GUI program, so a lookup typed as
// "charthos --lookup A" would print after the prompt had come back; and a
// console program started from Explorer opens a console window. Both
// therefore exist: typed without an extension, "charthos" finds this twin
// first (PATHEXT lists .COM before .EXE), which runs charthos.exe beside it
// on the same console and waits for it; a double-click starts charthos.exe.
// The twin knows no option and prints nothing of its own but the one line
// when charthos.exe is not beside it.

#include "platform/windowsheaders.h"

#include <string>
#include <vector>

#include "app/win32/commandline.h"

namespace {

// charthos.exe beside this program, whatever this one is called.
std::wstring ProgramBeside() {
  std::vector<wchar_t> buffer(MAX_PATH);
  DWORD n = 0;
  while ((n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()))) ==
         buffer.size()) {
    buffer.resize(buffer.size() * 2);
  }
  std::wstring path(buffer.data(), n);
  return path.substr(0, path.find_last_of(L"\\/") + 1) + L"charthos.exe";
}

bool HasArguments() { return app::SplitCommandLine(GetCommandLineW()).size() > 1; }

}  // namespace

int wmain() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  for (const HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
    SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  }
  const std::wstring program = ProgramBeside();
  std::wstring commandLine = GetCommandLineW();  // CreateProcessW may write to it
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                      nullptr, &startup, &process)) {
    constexpr char kMessage[] = "charthos: charthos.exe is missing beside charthos.com\n";
    DWORD written = 0;
    WriteFile(startup.hStdError, kMessage, sizeof kMessage - 1, &written, nullptr);
    return 1;
  }
  CloseHandle(process.hThread);
  // Without arguments the window starts, and the prompt comes back at once.
  DWORD exitCode = 0;
  if (HasArguments()) {
    // Ctrl+C reaches charthos.exe on the same console; the twin waits for it.
    SetConsoleCtrlHandler(nullptr, TRUE);
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &exitCode);
  }
  CloseHandle(process.hProcess);
  return static_cast<int>(exitCode);
}
