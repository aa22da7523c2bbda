// Atomic replacement of a file and the lock that serialises its writers, on
// Windows: the new contents go to a temporary beside the file, which takes
// the old file's attributes and access list and is then renamed over it
// (MoveFileExW). Not ReplaceFileW: where it fails (the old file held open) it
// may leave a backup file of its own behind.

#include <charconv>
#include <chrono>
#include <string>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/win32_p.h"

// After windows.h: the security calls need its types.
#include <aclapi.h>

namespace platform {

namespace {

using detail::FolderOf;
using detail::Handle;
using detail::WidePath;

constexpr auto kLockWait = std::chrono::seconds(5);
constexpr DWORD kLockRetryMilliseconds = 5;

std::string TemporaryName(const std::string& target, DWORD pid, int attempt) {
  return target + ".tmp" + std::to_string(pid) + "-" + std::to_string(attempt);
}

// The process that made the temporary whose name ends in `suffix` ("<pid>-<n>"
// after "<name>.tmp"); 0 when the name is not one of ours.
DWORD OwnerOfTemporary(std::string_view suffix) {
  DWORD pid = 0;
  const char* end = suffix.data() + suffix.size();
  const auto [afterPid, pidError] = std::from_chars(suffix.data(), end, pid);
  if (pidError != std::errc() || pid == 0 || afterPid == end || *afterPid != '-') return 0;
  int attempt = 0;
  const auto [afterAttempt, attemptError] = std::from_chars(afterPid + 1, end, attempt);
  return attemptError == std::errc() && afterAttempt == end ? pid : 0;
}

bool ProcessIsGone(DWORD pid) {
  Handle process(OpenProcess(SYNCHRONIZE, FALSE, pid));
  if (!process.valid()) return GetLastError() == ERROR_INVALID_PARAMETER;
  return WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0;
}

// A process killed after writing its temporary and before the replacement
// leaves it behind; remove those whose process no longer runs.
void RemoveStaleTemporaries(const std::string& target) {
  const std::string folder = ExtractFilePath(target);
  const std::string prefix = target.substr(folder.size()) + ".tmp";
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(WidePath(target + ".tmp*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = detail::Narrow(found.cFileName);
    if (!name.starts_with(prefix)) continue;
    const DWORD owner = OwnerOfTemporary(std::string_view(name).substr(prefix.size()));
    if (owner != 0 && owner != GetCurrentProcessId() && ProcessIsGone(owner)) {
      DeleteFileW(WidePath(folder + name).c_str());
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// Marks an open file for deletion when its last handle closes (or takes the
// mark back): a process killed while writing then leaves no temporary.
bool SetDeleteOnClose(HANDLE file, bool remove) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = remove ? TRUE : FALSE;
  return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) !=
         0;
}

// The complete new file under a temporary name beside `target`; "" on
// failure, leaving nothing behind.
std::string WriteTemporary(const std::string& target, std::string_view bytes) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = TemporaryName(target, GetCurrentProcessId(), attempt);
    Handle file(CreateFileW(WidePath(name).c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid() && GetLastError() == ERROR_FILE_EXISTS) continue;
    if (!file.valid()) return {};
    const bool marked = SetDeleteOnClose(file.get(), true);
    if (detail::WriteAll(file.get(), bytes) && FlushFileBuffers(file.get()) &&
        (!marked || SetDeleteOnClose(file.get(), false)) && file.Close()) {
      return name;
    }
    if (file.valid() && marked) return {};  // deleted as the handle closes
    file.Close();
    DeleteFileW(WidePath(name).c_str());
    return {};
  }
  return {};
}

// What the user set on the old file stays on the new one: its attributes
// (hidden, not indexed …) and its access list, unless that was inherited
// from the folder anyway. Best effort: the new contents matter more.
void KeepAttributesAndAccess(const std::wstring& old, const std::wstring& replacement) {
  const DWORD attributes = GetFileAttributesW(old.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  if ((attributes & kKept) != 0) SetFileAttributesW(replacement.c_str(), attributes & kKept);
  PACL acl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(old.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                            nullptr, &acl, nullptr, &descriptor) != ERROR_SUCCESS) {
    return;
  }
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  if (acl != nullptr && GetSecurityDescriptorControl(descriptor, &control, &revision) &&
      (control & SE_DACL_PROTECTED) != 0) {
    SetNamedSecurityInfoW(const_cast<wchar_t*>(replacement.c_str()), SE_FILE_OBJECT,
                          DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                          nullptr, acl, nullptr);
  }
  LocalFree(descriptor);
}

}  // namespace

bool CanReplaceFile(const std::string& path) {
  const DWORD attributes = detail::AttributesOf(path);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return false;
  }
  return detail::MayWrite(path) && IsWritableByUser(FolderOf(path));
}

bool ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
  detail::CreatePerUserFolderFor(path);
  if (bytes.size() > kMaxFileSize || !CanReplaceFile(path)) return false;
  RemoveStaleTemporaries(path);
  const std::string temp = WriteTemporary(path, bytes);
  if (temp.empty()) return false;
  const std::wstring target = WidePath(path);
  const std::wstring replacement = WidePath(temp);
  KeepAttributesAndAccess(target, replacement);
  const bool replaced = MoveFileExW(replacement.c_str(), target.c_str(),
                                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  if (!replaced) DeleteFileW(replacement.c_str());
  return replaced;
}

// The lock file is opened by every copy with full sharing and deleted when
// the last handle on it closes; LockFileEx on its first byte is the lock, and
// Windows lets it go when the process ends, however it ends. The handle is
// kept in the int that holds a descriptor elsewhere: Windows handles fit in
// 32 bits (HandleToLong, LongToHandle).
WriteLock::WriteLock(const std::string& path) {
  detail::CreatePerUserFolderFor(path);
  if (!IsWritableByUser(FolderOf(path))) return;
  lockPath_ = path + ".lock";
  const std::wstring lockPath = WidePath(lockPath_);
  const auto deadline = std::chrono::steady_clock::now() + kLockWait;
  for (;;) {
    Handle file(CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE,
                            nullptr));
    // Access denied here is a lock file another copy is deleting: try again.
    const DWORD error = file.valid() ? ERROR_SUCCESS : GetLastError();
    if (file.valid()) {
      OVERLAPPED first{};
      if (LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                     &first)) {
        fd_ = HandleToLong(file.Release());
        return;
      }
      if (GetLastError() != ERROR_LOCK_VIOLATION && GetLastError() != ERROR_IO_PENDING) return;
    } else if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) {
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) return;
    Sleep(kLockRetryMilliseconds);
  }
}

WriteLock::~WriteLock() {
  if (fd_ < 0) return;
  const HANDLE file = LongToHandle(fd_);
  OVERLAPPED first{};
  UnlockFileEx(file, 0, 1, 0, &first);
  CloseHandle(file);  // the last handle deletes the lock file
}

}  // namespace platform
