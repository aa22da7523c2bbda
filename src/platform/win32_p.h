#pragma once
// Helpers shared by the Windows sources of the platform module; not for use
// outside it. Paths and texts are UTF-8 everywhere in the program and become
// UTF-16 only at the Windows call.

#include "platform/windowsheaders.h"

#include <string>
#include <string_view>

#include "platform/widetext.h"

namespace platform::detail {

using platform::Narrow;
using platform::Widen;

// A path for the wide Windows calls: "/" read as "\", so that a path built
// with either separator names the same file.
std::wstring WidePath(const std::string& path);

// Closes a handle on every path; Close() reports the result for writers.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE Release() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
  }
  bool Close() {
    const HANDLE handle = Release();
    return CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

// Writes every byte; false on any error.
bool WriteAll(HANDLE file, std::string_view bytes);

// The folder of `path` without its trailing separator; "." for a bare name.
std::string FolderOf(const std::string& path);

// Creates the per-user folder with its parents, when `path` lies in it.
void CreatePerUserFolderFor(const std::string& path);

// A file that exists must be writable itself; a new one needs a writable folder.
bool MayWrite(const std::string& path);

// The attributes of `path`, INVALID_FILE_ATTRIBUTES when it does not exist.
DWORD AttributesOf(const std::string& path);

}  // namespace platform::detail
