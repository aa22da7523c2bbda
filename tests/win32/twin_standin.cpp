// Stands in for charthos.exe beside charthos.com in the twin's test, a GUI
// program as charthos.exe is (no console of its own): notes
// whether it was given the twin's standard handles ("started"), stays a while
// as the window would, notes its end ("ended") and exits with 7.

#include "platform/windowsheaders.h"

#include <string>

namespace {

std::wstring Beside(const wchar_t* name) {
  wchar_t own[MAX_PATH];
  std::wstring path(own, GetModuleFileNameW(nullptr, own, MAX_PATH));
  return path.substr(0, path.find_last_of(L'\\') + 1) + name;
}

void Note(const wchar_t* name, const std::string& text) {
  const HANDLE file = CreateFileW(Beside(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  const bool handed = output != nullptr && output != INVALID_HANDLE_VALUE;
  Note(L"started.txt", handed ? "handles" : "none");
  Sleep(3000);
  Note(L"ended.txt", "ended");
  return 7;
}
