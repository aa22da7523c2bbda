#pragma once
// A time limit for one scope of a test: a test of something that used to hang
// (an open that waits for a pipe's writer) ends the test program with a
// message instead of waiting for the test runner's own limit.

#ifdef _WIN32
#include <cstdio>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <thread>
#else
#include <signal.h>
#include <unistd.h>
#endif

namespace testing_support {

#ifdef _WIN32
// Windows has no alarm(): a thread that waits for the scope's end or the time.
class Deadline {
 public:
  explicit Deadline(unsigned seconds)
      : watcher_([this, seconds] {
          std::unique_lock lock(mutex_);
          if (!done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return over_; })) {
            std::fputs("\nDeadline passed: the test hangs\n", stderr);
            std::_Exit(124);
          }
        }) {}
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
  ~Deadline() {
    {
      std::lock_guard lock(mutex_);
      over_ = true;
    }
    done_.notify_one();
    watcher_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool over_ = false;
  std::thread watcher_;
};
#else
class Deadline {
 public:
  explicit Deadline(unsigned seconds) {
    signal(SIGALRM, &Deadline::Expired);
    alarm(seconds);
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
  ~Deadline() { alarm(0); }

 private:
  static void Expired(int) {
    constexpr char kMessage[] = "\nDeadline passed: the test hangs\n";
    (void)!write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    _exit(124);
  }
};
#endif

}  // namespace testing_support
