// The version resource of charthos.exe: what Explorer's Details tab and the
// installers read must be the version the program prints.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/version.h"
#include "win32_test_support.h"

namespace {

// charthos.exe, which the build puts at the top of the build folder; the
// test runs in its own folder below it.
std::wstring ProgramPath() {
  wchar_t own[MAX_PATH];
  std::wstring path(own, GetModuleFileNameW(nullptr, own, MAX_PATH));
  path.resize(path.find_last_of(L'\\'));  // tests\windows
  path.resize(path.find_last_of(L'\\'));  // tests
  path.resize(path.find_last_of(L'\\') + 1);
  return path + testing_support::Wide(CHARTHOS_EXE);
}

std::wstring Value(const std::vector<char>& block, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueW(block.data(), query.c_str(), &value, &length) || length == 0) return {};
  return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

TEST(VersionResourceTest, ShowsTheProgramsVersion) {
  const std::wstring program = ProgramPath();
  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), nullptr);
  ASSERT_GT(size, 0u) << "no version resource in charthos.exe";
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, block.data()));

  EXPECT_EQ(Value(block, L"FileDescription"), testing_support::Wide(core::kVersionCaption));
  EXPECT_EQ(Value(block, L"ProductName"), L"Charthos");
  EXPECT_EQ(Value(block, L"OriginalFilename"), L"charthos.exe");
  EXPECT_EQ(Value(block, L"LegalCopyright"), testing_support::Wide(core::kCopyrightCaption));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  const std::wstring number = std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                              std::to_wstring(LOWORD(fixed->dwFileVersionMS));
  EXPECT_TRUE(testing_support::Wide(core::kVersionCaption).ends_with(L" v" + number));
}

TEST(VersionResourceTest, CarriesTheIcon) {
  const HMODULE program = LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(program, nullptr);
  EXPECT_NE(FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)),
            nullptr);  // RT_GROUP_ICON
  FreeLibrary(program);
}

}  // namespace
