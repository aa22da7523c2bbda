// Runs commands in turns and reports, for each, its median time from fork to
// exit and its peak resident memory. Linked statically and written against
// the C library only: a child's peak memory counts the pages it shares with
// its parent until it calls exec, so the parent must be small.
//
//   lookup_probe RUNS NAME=PROGRAM [ARG...] -- NAME=PROGRAM [ARG...] ...
//
// One line per command: "NAME median_ms peak_rss_kib". The output of the
// commands goes to /dev/null. Exits 1 when a command fails.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMaxCommands = 8;
constexpr int kMaxRuns = 10000;

struct Command {
  const char* name;
  char** argv;
  double seconds[kMaxRuns];
  long peakKib;
};

double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool RunOnce(Command& command, int run, int devNull) {
  const double start = Now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(devNull, 1);
    execv(command.argv[0], command.argv);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return false;
  if (run >= 0) command.seconds[run] = Now() - start;
  if (usage.ru_maxrss > command.peakKib) command.peakKib = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int CompareDoubles(const void* a, const void* b) {
  const double x = *static_cast<const double*>(a), y = *static_cast<const double*>(b);
  return (x > y) - (x < y);
}

Command commands[kMaxCommands];

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: lookup_probe RUNS NAME=PROGRAM [ARG...] [-- NAME=PROGRAM ...]\n", stderr);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  if (runs < 1 || runs > kMaxRuns) return 2;
  int count = 0;
  for (int i = 2; i < argc && count < kMaxCommands; ++i) {
    char* equals = std::strchr(argv[i], '=');
    if (equals == nullptr) return 2;
    *equals = '\0';
    commands[count].name = argv[i];
    argv[i] = equals + 1;
    commands[count].argv = argv + i;
    while (i < argc && std::strcmp(argv[i], "--") != 0) ++i;
    if (i < argc) argv[i] = nullptr;  // ends this command's arguments
    ++count;
  }
  const int devNull = open("/dev/null", O_WRONLY);
  for (int c = 0; c < count; ++c) {
    if (!RunOnce(commands[c], -1, devNull)) {  // the warm-up round
      std::fprintf(stderr, "%s failed\n", commands[c].name);
      return 1;
    }
  }
  for (int run = 0; run < runs; ++run) {
    for (int c = 0; c < count; ++c) {
      if (!RunOnce(commands[c], run, devNull)) {
        std::fprintf(stderr, "%s failed\n", commands[c].name);
        return 1;
      }
    }
  }
  for (int c = 0; c < count; ++c) {
    std::qsort(commands[c].seconds, static_cast<size_t>(runs), sizeof(double), CompareDoubles);
    std::printf("%s %.3f %ld\n", commands[c].name, commands[c].seconds[runs / 2] * 1000,
                commands[c].peakKib);
  }
  return 0;
}
