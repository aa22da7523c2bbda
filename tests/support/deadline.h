#pragma once
// A time limit for one scope of a test: a test of something that used to hang
// (an open that waits for a pipe's writer) ends the test program with a
// message instead of waiting for the test runner's own limit.

#include <signal.h>
#include <unistd.h>

namespace testing_support {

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

}  // namespace testing_support
