// charthos.com both ways: from a console it runs charthos.exe on that
// console and waits for it; started without its parent's console (a
// double-click gives it a console of its own, or it has none) and without
// arguments it starts charthos.exe with nothing of that console and leaves
// at once. A stand-in for charthos.exe (twin_standin.cpp) notes how it was
// started and stays three seconds.

#include <gtest/gtest.h>

#include <string>

#include "win32_test_support.h"

namespace {

using testing_support::Wide;

std::wstring BuildFolder() {
  wchar_t own[MAX_PATH];
  std::wstring path(own, GetModuleFileNameW(nullptr, own, MAX_PATH));
  path.resize(path.find_last_of(L'\\'));  // tests\windows
  path.resize(path.find_last_of(L'\\'));  // tests
  path.resize(path.find_last_of(L'\\') + 1);
  return path;
}

std::string ReadNote(const std::wstring& path) {
  const HANDLE file =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  char buffer[64];
  DWORD n = 0;
  ReadFile(file, buffer, sizeof buffer, &n, nullptr);
  CloseHandle(file);
  return std::string(buffer, n);
}

struct TwinRun {
  DWORD exitCode = 0;
  bool endedBeforeTwin = false;  // the stand-in had ended when the twin ended
  std::string started;           // the stand-in's note of its handles
};

TwinRun RunTwin(const std::wstring& arguments, DWORD flags) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder = std::wstring(temp) + L"charthos-twin-" +
                              std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(GetTickCount64()) + L"\\";
  CreateDirectoryW(folder.c_str(), nullptr);
  CopyFileW((BuildFolder() + L"charthos.com").c_str(), (folder + L"charthos.com").c_str(), FALSE);
  CopyFileW((BuildFolder() + L"tests\\win32\\twin_standin.exe").c_str(),
            (folder + L"charthos.exe").c_str(), FALSE);

  TwinRun run;
  std::wstring commandLine = L"charthos.com" + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW((folder + L"charthos.com").c_str(), commandLine.data(), nullptr, nullptr,
                      FALSE, flags, nullptr, folder.c_str(), &startup, &process)) {
    ADD_FAILURE() << "charthos.com did not start: " << GetLastError();
    return run;
  }
  WaitForSingleObject(process.hProcess, 20000);
  GetExitCodeProcess(process.hProcess, &run.exitCode);
  run.endedBeforeTwin =
      GetFileAttributesW((folder + L"ended.txt").c_str()) != INVALID_FILE_ATTRIBUTES;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // The stand-in's own notes, once it has ended.
  for (int i = 0;
       i < 100 && GetFileAttributesW((folder + L"ended.txt").c_str()) == INVALID_FILE_ATTRIBUTES;
       ++i) {
    Sleep(100);
  }
  run.started = ReadNote(folder + L"started.txt");
  for (const wchar_t* name : {L"charthos.com", L"charthos.exe", L"started.txt", L"ended.txt"}) {
    DeleteFileW((folder + name).c_str());
  }
  RemoveDirectoryW(folder.c_str());
  return run;
}

struct WithoutConsoleCase {
  const char* name;
  DWORD flags;
};

class TwinWithoutConsoleTest : public testing::TestWithParam<WithoutConsoleCase> {};

TEST_P(TwinWithoutConsoleTest, StartsTheWindowAndLeavesAtOnce) {
  const TwinRun run = RunTwin(L"", GetParam().flags);
  EXPECT_EQ(run.exitCode, 0u);
  EXPECT_FALSE(run.endedBeforeTwin) << "the twin waited for the window";
  EXPECT_EQ(run.started, "none") << "the window was given the twin's console";
}

INSTANTIATE_TEST_SUITE_P(Starts, TwinWithoutConsoleTest,
                         testing::Values(WithoutConsoleCase{"OwnConsole", CREATE_NEW_CONSOLE},
                                         WithoutConsoleCase{"NoConsole", DETACHED_PROCESS}),
                         [](const auto& info) { return std::string(info.param.name); });

// From a console, with arguments: the twin waits and passes the exit code on.
TEST(TwinFromAConsoleTest, WaitsForTheProgramAndPassesItsExitCodeOn) {
  const TwinRun run = RunTwin(L" --lookup A", 0);
  EXPECT_EQ(run.exitCode, 7u);
  EXPECT_TRUE(run.endedBeforeTwin);
}

}  // namespace
