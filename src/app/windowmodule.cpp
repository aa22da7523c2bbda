#include "app/windowmodule.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace app {

namespace {

// Larger than any window module this program builds, by far; a file this
// large is no module of ours and is not read.
constexpr off_t kMaxModuleSize = 512 * 1024 * 1024;

#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr int kMachine = EM_386;
#else
constexpr int kMachine = -1;  // not checked
#endif

bool BelongsToUser(const struct stat& st) { return st.st_uid == 0 || st.st_uid == geteuid(); }

bool OthersMayWrite(const struct stat& st) { return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0; }

// The module's bytes, read whole, in pages of their own rather than the
// heap's: the C library takes the free of a block this large as a sign that
// large blocks come and go, and from then on serves them from its heap,
// which keeps them when they are freed; the window, whose images and caches
// are such blocks, would hold a megabyte and more for good.
class FileBytes {
 public:
  FileBytes(int fd, std::size_t size) : capacity_(std::max<std::size_t>(size, 1)) {
    void* pages =
        mmap(nullptr, capacity_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return;
    data_ = static_cast<char*>(pages);
    while (size_ < size) {
      const ssize_t n = pread(fd, data_ + size_, size - size_, static_cast<off_t>(size_));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      size_ += static_cast<std::size_t>(n);
    }
  }
  ~FileBytes() {
    if (data_ != nullptr) munmap(data_, capacity_);
  }
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  std::string_view View() const { return {data_, size_}; }

 private:
  std::size_t capacity_;
  char* data_ = nullptr;
  std::size_t size_ = 0;
};

// Whether every program header's and section header's part of the file lies
// inside the `size` bytes read.
std::string ElfProblem(std::string_view file) {
  using Ehdr = ElfW(Ehdr);
  using Phdr = ElfW(Phdr);
  const std::size_t size = file.size();
  Ehdr header{};
  if (size < sizeof header || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0) {
    return "not a shared library";
  }
  std::memcpy(&header, file.data(), sizeof header);
  if (header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
      header.e_type != ET_DYN || (kMachine >= 0 && header.e_machine != kMachine)) {
    return "a library for another machine";
  }
  const auto inside = [size](std::uint64_t offset, std::uint64_t length) {
    return offset <= size && length <= size - offset;
  };
  if (header.e_phentsize != sizeof(Phdr) ||
      !inside(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Phdr))) {
    return "damaged (cut short?)";
  }
  for (int i = 0; i < header.e_phnum; ++i) {
    Phdr part{};
    std::memcpy(&part, file.data() + header.e_phoff + i * sizeof(Phdr), sizeof part);
    if (part.p_type == PT_LOAD && !inside(part.p_offset, part.p_filesz)) {
      return "damaged (cut short?)";
    }
  }
  if (header.e_shoff != 0 &&
      !inside(header.e_shoff, std::uint64_t{header.e_shnum} * header.e_shentsize)) {
    return "damaged (cut short?)";
  }
  return {};
}

}  // namespace

std::vector<std::string> WindowModuleCandidates(const std::string& executablePath,
                                                const std::string& moduleName,
                                                const std::string& installedModule) {
  std::vector<std::string> candidates;
  const std::size_t slash = executablePath.rfind('/');
  if (!executablePath.empty() && executablePath.front() == '/' && slash != std::string::npos) {
    candidates.push_back(executablePath.substr(0, slash + 1) + moduleName);
  }
  if (!installedModule.empty() && installedModule.front() == '/' &&
      std::find(candidates.begin(), candidates.end(), installedModule) == candidates.end()) {
    candidates.push_back(installedModule);
  }
  return candidates;
}

std::string WindowModuleProblem(int fd, const std::string& folder, std::string_view expectedStamp) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return std::strerror(errno);
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  if (!BelongsToUser(st)) return "owned by another user";
  if (OthersMayWrite(st)) return "writable by other users";
  struct stat around {};
  if (stat(folder.c_str(), &around) != 0) return folder + ": " + std::strerror(errno);
  if (!BelongsToUser(around) || OthersMayWrite(around)) {
    return "in a folder other users may change (" + folder + ")";
  }
  if (st.st_size > kMaxModuleSize) return "too large for a window module";
  const FileBytes bytes(fd, static_cast<std::size_t>(st.st_size));
  const std::string_view file = bytes.View();
  if (file.size() != static_cast<std::size_t>(st.st_size)) return "cannot be read whole";
  if (std::string problem = ElfProblem(file); !problem.empty()) return problem;
  const std::size_t mark = file.find(kWindowStampMark);
  if (mark == std::string::npos) return "not a window module of this program";
  const std::size_t begin = mark + kWindowStampMark.size();
  const std::size_t end = file.find('\0', begin);
  const std::string_view stamp =
      file.substr(begin, end == std::string_view::npos ? end : end - begin);
  if (stamp != expectedStamp) {
    return "from another version of the program (" + std::string(stamp.substr(0, 80)) +
           ", this one needs " + std::string(expectedStamp) + ")";
  }
  return {};
}

}  // namespace app
