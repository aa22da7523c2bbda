// The file services of files.h on Windows. Windows enforces the sharing
// rules itself: a reader opens with FILE_SHARE_READ only (nobody may write
// meanwhile), a writer with no sharing at all.

#include <string>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/win32_p.h"

namespace platform {

namespace detail {

std::wstring WidePath(const std::string& path) {
  std::wstring wide = Widen(path);
  for (wchar_t& c : wide) {
    if (c == L'/') c = L'\\';
  }
  return wide;
}

DWORD AttributesOf(const std::string& path) { return GetFileAttributesW(WidePath(path).c_str()); }

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::string folder = ExtractFilePath(path);
  if (folder.empty()) return ".";
  // "C:\" and "\" keep their separator: without it they name something else.
  if (folder.size() == 1 || folder.back() == ':' || (folder.size() == 3 && folder[1] == ':')) {
    return folder;
  }
  return folder.substr(0, folder.size() - 1);
}

void CreatePerUserFolderFor(const std::string& path) {
  const std::string perUser = PerUserFolder();
  if (perUser.empty() || ExtractFilePath(path) != perUser + "\\") return;
  // Every prefix that ends before a separator, the drive ("C:") and the
  // share ("\\server\share") included: creating those fails harmlessly.
  for (std::size_t at = perUser.find_first_of("\\/", 3);;
       at = perUser.find_first_of("\\/", at + 1)) {
    CreateDirectoryW(WidePath(perUser.substr(0, at)).c_str(), nullptr);  // failures show on open
    if (at == std::string::npos) break;
  }
}

bool MayWrite(const std::string& path) {
  if (AttributesOf(path) != INVALID_FILE_ATTRIBUTES) return IsWritableByUser(path);
  return GetLastError() == ERROR_FILE_NOT_FOUND && IsWritableByUser(FolderOf(path));
}

}  // namespace detail

namespace {

using detail::Handle;
using detail::WidePath;

// "ﾌｧｲﾙ %s を作成できません" in code page 932 (the first four are half-width katakana).
constexpr char kCannotCreateFile[] =
    "\xCC\xA7\xB2\xD9 %s \x82\xF0\x8D\xEC\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";

// A name that Windows takes for a device wherever it stands (CON, NUL, COM1,
// LPT1, "nul.txt" …): its full path is the device's, "\\.\NUL". Checked
// before opening, so that no device is ever opened.
bool IsDeviceName(const std::string& path) {
  const std::wstring wide = WidePath(path);
  if (wide.starts_with(L"\\\\.\\")) return true;  // the device namespace itself
  wchar_t full[MAX_PATH];
  const DWORD n = GetFullPathNameW(wide.c_str(), MAX_PATH, full, nullptr);
  return n > 0 && n < MAX_PATH && std::wstring_view(full, n).starts_with(L"\\\\.\\");
}

// A file on a disk, not a folder, a pipe or a console.
bool IsRegularFile(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info;
  return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool IsOtherThanRegularFile(const std::string& path) {
  if (IsDeviceName(path)) return true;
  const DWORD attributes = detail::AttributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Whether `path` may be opened with `access`: a sharing violation means that
// the user may, only not now.
bool CanOpenFor(const std::string& path, DWORD access, DWORD flags) {
  Handle handle(CreateFileW(WidePath(path).c_str(), access,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, flags, nullptr));
  return handle.valid() || GetLastError() == ERROR_SHARING_VIOLATION;
}

}  // namespace

bool PathExists(const std::string& path) {
  return detail::AttributesOf(path) != INVALID_FILE_ATTRIBUTES;
}

bool IsWritableByUser(const std::string& path) {
  if (IsDeviceName(path)) return false;
  const DWORD attributes = detail::AttributesOf(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  // A folder's read-only attribute only marks a customised folder; what
  // counts for it is whether a file can be added, which only adding one
  // tells for sure (Wine grants FILE_ADD_FILE whatever the Unix rights).
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return CanOpenFor(path, FILE_ADD_FILE, FILE_FLAG_BACKUP_SEMANTICS) &&
           FolderAcceptsNewFiles(path);
  }
  return (attributes & FILE_ATTRIBUTE_READONLY) == 0 && CanOpenFor(path, FILE_WRITE_DATA, 0);
}

bool FolderAcceptsNewFiles(const std::string& folder) {
  static unsigned counter = 0;
  std::string prefix = folder.empty() ? std::string(".") : folder;
  if (prefix.back() != '\\' && prefix.back() != '/') prefix += '\\';
  prefix += ".charthos-probe-" + std::to_string(GetCurrentProcessId()) + "-";
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::wstring probe = WidePath(prefix + std::to_string(counter++));
    // Removed by the system as the handle closes, even if the program dies.
    HANDLE file = CreateFileW(
        probe.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      CloseHandle(file);
      return true;
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) return false;
  }
  return false;
}

// Windows has symbolic links, but only administrators and developers create
// them; a write goes to the path as given.
std::optional<std::string> WriteTarget(const std::string& path) { return path; }

std::optional<std::string> ReadFileDenyWrite(const std::string& path) {
  bool stillLocked = false;
  return ReadFileDenyWrite(path, stillLocked);
}

std::optional<std::string> ReadFileDenyWrite(const std::string& path, bool& stillLocked) {
  stillLocked = false;
  if (IsOtherThanRegularFile(path)) return std::nullopt;
  // A writer keeps others out only while it writes: wait a few seconds for
  // it rather than take its file for a missing one.
  const ULONGLONG deadline = GetTickCount64() + 3000;
  const auto open = [&path] {
    return CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  HANDLE opened = open();
  while (opened == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION &&
         GetTickCount64() < deadline) {
    Sleep(5);
    opened = open();
  }
  if (opened == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION) {
    stillLocked = true;
    return std::nullopt;
  }
  Handle file(opened);
  LARGE_INTEGER size;
  if (!file.valid() || !IsRegularFile(file.get()) || !GetFileSizeEx(file.get(), &size) ||
      static_cast<unsigned long long>(size.QuadPart) > kMaxFileSize) {
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size.QuadPart));
  char buffer[65536];
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(file.get(), buffer, sizeof buffer, &n, nullptr)) return std::nullopt;
    if (n == 0) return bytes;
    if (bytes.size() + n > kMaxFileSize) return std::nullopt;
    bytes.append(buffer, n);
  }
}

void WriteFileExclusive(const std::string& path, std::string_view bytes) {
  detail::CreatePerUserFolderFor(path);
  const auto fail = [&path] { throw PathError(kCannotCreateFile, path); };
  if (bytes.size() > kMaxFileSize || IsOtherThanRegularFile(path) || !detail::MayWrite(path)) {
    fail();
  }
  // No sharing: nobody reads a half-written file. Cut only once it is ours.
  Handle file(CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid() || !IsRegularFile(file.get())) fail();
  if (!SetEndOfFile(file.get()) || !detail::WriteAll(file.get(), bytes) || !file.Close()) fail();
}

void ReplaceFileUnderLock(const std::string& path, std::string_view bytes) {
  const WriteLock lock(path);
  if (!lock.held() || !ReplaceFileAtomically(path, bytes)) {
    throw PathError(kCannotCreateFile, WriteTarget(path).value_or(path));
  }
}

}  // namespace platform
