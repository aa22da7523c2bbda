// Start-up of X11 programs side by side: the time from exec to the map of the
// program's first top-level window, and its resident memory a moment later.
//
//   startup_probe RUNS SETTLE_MS name=program [name=program ...]
//
// Runs on the X server in DISPLAY, which should be a private one with no
// window manager and nothing else on it: the first top-level window mapped
// after a launch is taken to be the program's. Rounds are interleaved (one
// launch of each program per round, the order rotating every round) after a
// discarded warm-up round, so that a slow spell of the machine falls on every
// program alike. The time is taken when the X server's MapNotify arrives, not
// at a polling tick. SETTLE_MS after it, VmRSS is read from /proc; then the
// program gets SIGTERM (SIGKILL after 5 s).
//
// Prints a table with the median time and memory of each program and their
// ratios to the first two programs, the floors (the columns take their names).
// A program may be a script that starts another (a Windows program under
// Wine): the time runs to the map of the window, whoever maps it.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Program {
  std::string name;
  std::string path;
  std::vector<double> milliseconds;
  std::vector<double> rssKib;
};

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

std::optional<double> ResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  double value = 0;
  while (status >> key) {
    if (key == "VmRSS:" && status >> value) return value;
    status.ignore(1 << 12, '\n');
  }
  return std::nullopt;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 500; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10'000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

class MapWatcher {
 public:
  MapWatcher() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) {
      std::fprintf(stderr, "startup_probe: cannot open the display\n");
      std::exit(1);
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
  }
  ~MapWatcher() { xcb_disconnect(connection_); }

  void Drain() {
    while (auto* event = xcb_poll_for_event(connection_)) std::free(event);
  }

  // The time of the next map of a top-level window, or nothing when `pid`
  // exits or 15 s pass first.
  std::optional<double> WaitForMap(pid_t pid) {
    const double deadline = NowMs() + 15'000;
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (NowMs() < deadline) {
      while (auto* event = xcb_poll_for_event(connection_)) {
        const double at = NowMs();
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                            !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
        std::free(event);
        if (mapped) return at;
      }
      if (waitpid(pid, nullptr, WNOHANG) == pid) return std::nullopt;
      poll(&fd, 1, 50);
    }
    return std::nullopt;
  }

 private:
  xcb_connection_t* connection_;
};

void Launch(MapWatcher& watcher, Program& program, bool measured, int settleMs) {
  watcher.Drain();
  const double start = NowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const std::optional<double> mapped = watcher.WaitForMap(pid);
  if (!mapped) {
    std::fprintf(stderr, "startup_probe: %s showed no window\n", program.name.c_str());
    Stop(pid);
    return;
  }
  usleep(settleMs * 1000);
  const std::optional<double> rss = ResidentKib(pid);
  Stop(pid);
  if (!measured || !rss) return;
  program.milliseconds.push_back(*mapped - start);
  program.rssKib.push_back(*rss);
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: startup_probe RUNS SETTLE_MS name=program name=program ...\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const int settleMs = std::atoi(argv[2]);
  std::vector<Program> programs;
  for (int i = 3; i < argc; ++i) {
    const std::string entry = argv[i];
    const size_t equals = entry.find('=');
    if (equals == std::string::npos) {
      std::fprintf(stderr, "startup_probe: %s is not name=program\n", argv[i]);
      return 2;
    }
    programs.push_back({entry.substr(0, equals), entry.substr(equals + 1), {}, {}});
  }

  MapWatcher watcher;
  const int count = static_cast<int>(programs.size());
  for (int round = 0; round <= runs; ++round) {  // round 0 warms the caches up
    for (int k = 0; k < count; ++k) {
      Launch(watcher, programs[(round + k) % count], round > 0, settleMs);
    }
    std::fputc('.', stderr);
  }
  std::fputc('\n', stderr);

  const double bareMs = Median(programs[0].milliseconds), bareRss = Median(programs[0].rssKib);
  const double textMs = Median(programs[1].milliseconds), textRss = Median(programs[1].rssKib);
  // The ratio columns are named after the two floors.
  const std::string first = "/" + programs[0].name, second = "/" + programs[1].name;
  std::printf("%-12s %5s %10s %8s %8s %8s %8s %8s\n", "program", "runs", "median ms", first.c_str(),
              second.c_str(), "RSS MiB", first.c_str(), second.c_str());
  for (const Program& p : programs) {
    const double ms = Median(p.milliseconds), rss = Median(p.rssKib);
    std::printf("%-12s %2zu/%-2d %10.1f %8.2f %8.2f %8.1f %8.2f %8.2f\n", p.name.c_str(),
                p.milliseconds.size(), runs, ms, ms / bareMs, ms / textMs, rss / 1024,
                rss / bareRss, rss / textRss);
  }
  return 0;
}
