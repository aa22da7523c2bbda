// The program's files at their worst: a settings file and a name file near
// the largest size that is read (platform::kMaxFileSize). The settings file's
// reads at start-up and writes at a close are measured one by one (IniFile)
// beside the batch the window uses (IniSnapshot, IniUpdate); the name file's
// load is measured for time and for peak memory against the file's size.

#include <malloc.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/explaintables.h"
#include "explain/explainfile.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "settings/inifile.h"

namespace {

// A folder of its own, with the program's files in it, removed at the end.
class Folder {
 public:
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "charthos-bench-XXXXXX");
    path_ = mkdtemp(pattern.data());
    platform::SetExecutablePathForTesting(path_ + "/charthos");
  }
  ~Folder() {
    platform::SetExecutablePathForTesting("");
    std::filesystem::remove_all(path_);
  }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Nearly the largest settings file read: comment lines, then the sections.
std::string EnormousSettings() {
  std::string text;
  const std::string comment = "; " + std::string(60, '-') + "\r\n";
  while (text.size() + comment.size() < platform::kMaxFileSize - 4096) text += comment;
  return text + "[MainWindow]\r\nLeft=10\r\nTop=20\r\n[Font]\r\nHeight=-12\r\n";
}

constexpr const char* kStartUpKeys[14][2] = {{"MainWindow", "Vertical"},
                                             {"MainWindow", "8bits"},
                                             {"MainWindow", "RawCode"},
                                             {"MainWindow", "Left"},
                                             {"MainWindow", "Top"},
                                             {"Font", "Name"},
                                             {"Font", "Charset"},
                                             {"Font", "Color"},
                                             {"Font", "Height"},
                                             {"Font", "Pitch"},
                                             {"Font", "Style"},
                                             {"MainWindow", "Color"},
                                             {"MainWindow", "FixedColor"},
                                             {"CustomColors", "ColorA"}};

template <typename Reader>
void ReadStartUpKeys(const Reader& reader) {
  for (const auto& key : kStartUpKeys)
    benchmark::DoNotOptimize(reader.ReadString(key[0], key[1], ""));
}

template <typename Writer>
void WriteCloseKeys(Writer& writer) {
  for (int i = 0; i < 13; ++i) writer.WriteString(kStartUpKeys[i][0], kStartUpKeys[i][1], "1");
}

void BM_StartUpReadsOneByOne(benchmark::State& state) {
  Folder folder;
  WriteFile(folder / "charthos.INI", EnormousSettings());
  const settings::IniFile ini(folder / "charthos.INI");
  for (auto _ : state) ReadStartUpKeys(ini);
}
BENCHMARK(BM_StartUpReadsOneByOne)->Unit(benchmark::kMillisecond);

void BM_StartUpReadsFromASnapshot(benchmark::State& state) {
  Folder folder;
  WriteFile(folder / "charthos.INI", EnormousSettings());
  const settings::IniFile ini(folder / "charthos.INI");
  for (auto _ : state) ReadStartUpKeys(settings::IniSnapshot(ini));
}
BENCHMARK(BM_StartUpReadsFromASnapshot)->Unit(benchmark::kMillisecond);

void BM_CloseWritesOneByOne(benchmark::State& state) {
  Folder folder;
  WriteFile(folder / "charthos.INI", EnormousSettings());
  settings::IniFile ini(folder / "charthos.INI");
  for (auto _ : state) WriteCloseKeys(ini);
}
BENCHMARK(BM_CloseWritesOneByOne)->Unit(benchmark::kMillisecond);

void BM_CloseWritesAsOneUpdate(benchmark::State& state) {
  Folder folder;
  WriteFile(folder / "charthos.INI", EnormousSettings());
  const settings::IniFile ini(folder / "charthos.INI");
  for (auto _ : state) {
    settings::IniUpdate update(ini);
    WriteCloseKeys(update);
    update.Commit();
  }
}
BENCHMARK(BM_CloseWritesAsOneUpdate)->Unit(benchmark::kMillisecond);

// The high-water mark of this process's resident memory, in kilobytes.
long PeakResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  return 0;
}

// How far `work`, run once, raises the resident memory, in kilobytes: run in
// a child process whose freed heap is first given back and whose high-water
// mark is reset (/proc/self/clear_refs), so earlier work does not hide it.
long PeakKilobytes(const std::function<void()>& work) {
  int result[2];
  if (pipe(result) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = PeakResidentKilobytes();
    work();
    const long growth = PeakResidentKilobytes() - before;
    (void)!write(result[1], &growth, sizeof growth);
    _exit(0);
  }
  close(result[1]);
  long growth = -1;
  (void)!read(result[0], &growth, sizeof growth);
  close(result[0]);
  waitpid(pid, nullptr, 0);
  return growth;
}

// A name file of nothing but empty lines: its first 128 lines are used.
void BM_LoadExplainTablesFromEmptyLines(benchmark::State& state) {
  Folder folder;
  const std::size_t size = platform::kMaxFileSize - 1;
  WriteFile(folder / "ExplainE.txt", std::string(size, '\n'));
  for (auto _ : state) explain::LoadExplainTables();
  state.counters["peak_memory_per_file_byte"] =
      static_cast<double>(PeakKilobytes([] { explain::LoadExplainTables(); })) * 1024 /
      static_cast<double>(size);
}
BENCHMARK(BM_LoadExplainTablesFromEmptyLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
