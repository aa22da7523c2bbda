#pragma once
// What the Windows tests share: wide paths, handles that close themselves,
// access lists set from their text form, and the environment as Windows
// calls see it.

#include "platform/windowsheaders.h"
// windows.h first: these need its types.
#include <aclapi.h>
#include <sddl.h>

#include <optional>
#include <string>

namespace testing_support {

inline std::wstring Wide(const std::string& utf8) {
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

class OpenFile {
 public:
  // Opens `path` as another program would, with `access` and `share`.
  OpenFile(const std::string& path, DWORD access, DWORD share, DWORD disposition = OPEN_EXISTING)
      : handle_(CreateFileW(Wide(path).c_str(), access, share, nullptr, disposition,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (valid()) CloseHandle(handle_);
  }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

// Gives `path` the access list `sddl` (e.g. "D:P(D;;0x6;;;WD)(A;;FA;;;WD)":
// writing denied to everyone, everything else allowed). False on failure.
inline bool SetAccessList(const std::string& path, const wchar_t* sddl) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor,
                                                            nullptr)) {
    return false;
  }
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL acl = nullptr;
  GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted);
  std::wstring wide = Wide(path);
  const DWORD result = SetNamedSecurityInfoW(
      wide.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
      nullptr, nullptr, acl, nullptr);
  LocalFree(descriptor);
  return result == ERROR_SUCCESS;
}

// Sets (or, with nullopt, removes) an environment variable as Windows calls
// read it, for one scope; Unicode values included.
class ScopedWideEnv {
 public:
  ScopedWideEnv(const wchar_t* name, const std::optional<std::string>& value) : name_(name) {
    wchar_t buffer[32768];
    const DWORD length = GetEnvironmentVariableW(name, buffer, 32768);
    if (length > 0 && length < 32768) old_ = std::wstring(buffer, length);
    SetEnvironmentVariableW(name, value ? Wide(*value).c_str() : nullptr);
  }
  ScopedWideEnv(const ScopedWideEnv&) = delete;
  ScopedWideEnv& operator=(const ScopedWideEnv&) = delete;
  ~ScopedWideEnv() { SetEnvironmentVariableW(name_.c_str(), old_ ? old_->c_str() : nullptr); }

 private:
  std::wstring name_;
  std::optional<std::wstring> old_;
};

}  // namespace testing_support
