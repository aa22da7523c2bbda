#pragma once
// A fresh temporary folder per test, removed with everything in it afterwards,
// plus the byte-exact file helpers the file tests need.

#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace testing_support {

// A path the program names in UTF-8 as a path of the standard library: on
// Windows a std::string path would be read in the ANSI code page.
inline std::filesystem::path FsPath(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

class TempDir {
 public:
#ifdef _WIN32
  TempDir() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    const std::u8string base = std::filesystem::temp_directory_path(ec).u8string();
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      const std::string name =
          "charthos-test-" + std::to_string(_getpid()) + "-" + std::to_string(counter++);
      std::string candidate(base.begin(), base.end());
      if (!candidate.empty() && candidate.back() != '\\') candidate += '\\';
      candidate += name;
      if (std::filesystem::create_directory(FsPath(candidate), ec)) path_ = candidate;
    }
  }
#else
  TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/charthos-test-XXXXXX";
    path_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
  }
#endif
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    // Tests make folders read-only; give the bits back so that removal works.
    std::error_code ec;
#ifdef _WIN32
    // Tests make files read-only; give the attribute back so that removal works.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FsPath(path_), ec)) {
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::add, ec);
    }
#else
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ec)) {
      if (entry.is_directory()) chmod(entry.path().c_str(), 0700);
    }
    chmod(path_.c_str(), 0700);
#endif
    std::filesystem::remove_all(FsPath(path_), ec);
  }

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

inline void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(FsPath(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The file's bytes; "" when it is missing or not a file.
inline std::string ReadBytes(const std::string& path) {
  if (!std::filesystem::is_regular_file(FsPath(path))) return {};
  std::ifstream in(FsPath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool PathExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(FsPath(path), ec);
}

inline unsigned ModeOf(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// Sets (or, with nullptr, removes) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    hadOld_ = std::getenv(name) != nullptr;
    Set(name, value);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() { Set(name_.c_str(), hadOld_ ? old_.c_str() : nullptr); }

 private:
#ifdef _WIN32
  // Windows' C library passes the change on to the process's own block,
  // which the Windows calls read; an empty value removes the variable.
  static void Set(const char* name, const char* value) {
    _putenv_s(name, value != nullptr ? value : "");
  }
#else
  static void Set(const char* name, const char* value) {
    value != nullptr ? setenv(name, value, 1) : unsetenv(name);
  }
#endif

  std::string name_;
  std::string old_;
  bool hadOld_ = false;
};

}  // namespace testing_support
