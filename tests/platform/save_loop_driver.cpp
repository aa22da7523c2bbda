// Saves a file over and over, as the program saves its settings, alternating
// between two contents, until it is killed: the test kills it at random
// points and looks at what is left.
//
//   save_loop_driver <file> <uid> <gid> <extra gid>
// Runs as <uid> (primary group <gid>, also in <extra gid>); needs root to
// change to them. Writes "ready\n" to stdout before the first save.

#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/error.h"
#include "platform/files.h"
#include "save_loop.h"

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const gid_t extra = static_cast<gid_t>(std::atol(argv[4]));
  if (setgroups(1, &extra) != 0 || setgid(static_cast<gid_t>(std::atol(argv[3]))) != 0 ||
      setuid(static_cast<uid_t>(std::atol(argv[2]))) != 0) {
    return 2;
  }
  const std::string contents[2] = {testing_support::SaveLoopContents(0),
                                   testing_support::SaveLoopContents(1)};
  std::fputs("ready\n", stdout);
  std::fflush(stdout);
  for (int i = 1;; ++i) {
    try {
      platform::ReplaceFileUnderLock(argv[1], contents[i % 2]);
    } catch (const platform::Error&) {
      return 1;
    }
  }
}
