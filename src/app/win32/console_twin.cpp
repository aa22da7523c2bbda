// charthos.com: the console twin of charthos.exe. cmd and PowerShell wait
// for a console program but not for a GUI program, so a lookup typed as
// "charthos --lookup A" would print after the prompt had come back; and a
// console program started from Explorer opens a console window. Both
// therefore exist: typed without an extension, "charthos" finds this twin
// first (PATHEXT lists .COM before .EXE), which runs charthos.exe beside it
// on the same console and waits for it. Started without a console of its
// parent (a double-click in Explorer, which gives it a console of its own),
// it lets that console go, starts charthos.exe and leaves at once, so that
// no empty console window stays beside the chart.
// The twin knows no option and prints nothing of its own but the one line
// when charthos.exe cannot be started.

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

// Whether the console this program has was made for it alone (a start from
// Explorer or with a new console), or it has none, and its output goes to no
// file or pipe: then nobody reads what it would print, and its window would
// only stand empty beside the chart.
bool WithoutTheParentsConsole() {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (output == nullptr || output == INVALID_HANDLE_VALUE) return true;
  const DWORD type = GetFileType(output);
  if (type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE) return false;
  DWORD processes[2];
  return GetConsoleProcessList(processes, 2) == 1;
}

// The path as CreateProcessW takes it: past the classic limit of MAX_PATH
// characters only in its long form ("\\?\C:\…").
std::wstring LongForm(const std::wstring& path) {
  if (path.size() < MAX_PATH || path.starts_with(L"\\\\?\\")) return path;
  if (path.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + path.substr(2);
  return L"\\\\?\\" + path;
}

bool Start(const std::wstring& program, std::wstring commandLine, BOOL inherit,
           STARTUPINFOW& startup, PROCESS_INFORMATION& process) {
  if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, inherit, 0, nullptr,
                     nullptr, &startup, &process)) {
    return true;
  }
  const DWORD error = GetLastError();
  if (program.size() < MAX_PATH) return false;
  // A long path: in its long form, else in its short (8.3) form.
  commandLine = GetCommandLineW();
  if (CreateProcessW(LongForm(program).c_str(), commandLine.data(), nullptr, nullptr, inherit, 0,
                     nullptr, nullptr, &startup, &process)) {
    return true;
  }
  std::vector<wchar_t> shortPath(program.size() + 8);
  const DWORD n = GetShortPathNameW(LongForm(program).c_str(), shortPath.data(),
                                    static_cast<DWORD>(shortPath.size()));
  if (n > 0 && n < shortPath.size()) {
    std::wstring shortProgram(shortPath.data(), n);
    if (shortProgram.starts_with(L"\\\\?\\")) shortProgram.erase(0, 4);
    commandLine = GetCommandLineW();
    if (CreateProcessW(shortProgram.c_str(), commandLine.data(), nullptr, nullptr, inherit, 0,
                       nullptr, nullptr, &startup, &process)) {
      return true;
    }
  }
  SetLastError(error);
  return false;
}

// "charthos: charthos.exe is missing beside charthos.com" when it is, else
// the system's own words for what went wrong.
void ReportFailure(HANDLE errors, DWORD error) {
  std::string message = "charthos: ";
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
    message += "charthos.exe is missing beside charthos.com\n";
  } else {
    char* text = nullptr;
    const DWORD n = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
        reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = n > 0 ? std::string(text, n) : "error " + std::to_string(error);
    if (text != nullptr) LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
    message += "charthos.exe cannot be started: " + reason + "\n";
  }
  DWORD written = 0;
  WriteFile(errors, message.data(), static_cast<DWORD>(message.size()), &written, nullptr);
}

}  // namespace

int wmain() {
  const std::wstring program = ProgramBeside();
  PROCESS_INFORMATION process{};
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;

  if (!HasArguments() && WithoutTheParentsConsole()) {
    // Nobody reads this console: let it go (its window closes) and start
    // the program as Explorer would have started charthos.exe.
    FreeConsole();
    if (!Start(program, GetCommandLineW(), FALSE, startup, process)) return 1;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
  }

  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  for (const HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
    SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  }
  if (!Start(program, GetCommandLineW(), TRUE, startup, process)) {
    ReportFailure(startup.hStdError, GetLastError());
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
