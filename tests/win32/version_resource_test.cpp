// The version resource of charthos.exe: what Explorer's Details tab and the
// installers read must be the version the program prints.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/version.h"
#include "win32_test_support.h"

namespace {

// charthos.exe or its twin charthos.com (`name`), which the build puts at
// the top of the build folder; the test runs in its own folder below it.
std::wstring ProgramPath(const std::wstring& name) {
  wchar_t own[MAX_PATH];
  std::wstring path(own, GetModuleFileNameW(nullptr, own, MAX_PATH));
  path.resize(path.find_last_of(L'\\'));  // tests\windows
  path.resize(path.find_last_of(L'\\'));  // tests
  path.resize(path.find_last_of(L'\\') + 1);
  return path + name;
}

std::wstring Value(const std::vector<char>& block, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueW(block.data(), query.c_str(), &value, &length) || length == 0) return {};
  return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

// charthos.exe and its console twin, which Explorer shows beside it.
class VersionResourceTest : public testing::TestWithParam<const wchar_t*> {
 protected:
  std::wstring program_ = ProgramPath(GetParam());
};

TEST_P(VersionResourceTest, ShowsTheProgramsVersion) {
  const DWORD size = GetFileVersionInfoSizeW(program_.c_str(), nullptr);
  ASSERT_GT(size, 0u) << "no version resource";
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(program_.c_str(), 0, size, block.data()));

  EXPECT_EQ(Value(block, L"FileDescription"), testing_support::Wide(core::kVersionCaption));
  EXPECT_EQ(Value(block, L"ProductName"), L"Charthos");
  EXPECT_EQ(Value(block, L"OriginalFilename"), GetParam());
  // The copyright line the menu shows, and the licence the program is under.
  EXPECT_EQ(Value(block, L"LegalCopyright"),
            testing_support::Wide(core::kCopyrightCaption) + L", MIT License");

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  const std::wstring number = std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                              std::to_wstring(LOWORD(fixed->dwFileVersionMS));
  EXPECT_TRUE(testing_support::Wide(core::kVersionCaption).ends_with(L" v" + number));
}

TEST_P(VersionResourceTest, CarriesTheIcon) {
  const HMODULE program = LoadLibraryExW(program_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(program, nullptr);
  EXPECT_NE(FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)),
            nullptr);  // RT_GROUP_ICON
  FreeLibrary(program);
}

INSTANTIATE_TEST_SUITE_P(Programs, VersionResourceTest,
                         testing::Values(L"charthos.exe", L"charthos.com"), [](const auto& info) {
                           return std::string(info.param[9] == L'e' ? "Exe" : "ConsoleTwin");
                         });

}  // namespace
