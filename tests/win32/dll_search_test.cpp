// A DLL the window loads late (the screen readers' oleacc.dll) comes from the
// system folder, never from the program's folder, even with an oleacc.dll
// there and Wine told to prefer a native DLL (WINEDLLOVERRIDES=oleacc=n,b,
// set by the test's CMake rule).

#include <gtest/gtest.h>

#include <string>

#include "widgets/win32/windows_p.h"
#include "win32_test_support.h"

namespace {

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(towlower(c));
  return text;
}

std::wstring ModulePath(HMODULE module) {
  wchar_t path[MAX_PATH];
  return std::wstring(path, GetModuleFileNameW(module, path, MAX_PATH));
}

TEST(DllSearchTest, ALateDllIsNotTakenFromTheProgramsFolder) {
  std::wstring beside = ModulePath(nullptr);
  beside.resize(beside.find_last_of(L'\\') + 1);
  beside += L"oleacc.dll";
  ASSERT_NE(GetFileAttributesW(beside.c_str()), INVALID_FILE_ATTRIBUTES)
      << "the fake oleacc.dll is not beside the test";
  ASSERT_EQ(GetModuleHandleW(L"oleacc.dll"), nullptr);

  widgets::detail::LateFunction(L"oleacc.dll", "AccessibleObjectFromWindow");

  wchar_t loaded[8] = {};
  EXPECT_EQ(GetEnvironmentVariableW(L"CHARTHOS_FAKE_DLL_LOADED", loaded, 8), 0u)
      << "the oleacc.dll beside the program was loaded";
  const HMODULE module = GetModuleHandleW(L"oleacc.dll");
  ASSERT_NE(module, nullptr) << "the system's oleacc.dll was not loaded";
  EXPECT_NE(Lower(ModulePath(module)), Lower(beside));
}

}  // namespace
