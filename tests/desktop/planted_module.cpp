// A library that someone else put where the program might look for its
// window: loading it at all runs its constructor, which leaves a mark in the
// file CHARTHOS_PLANTED_MARK names.

#include <cstdio>
#include <cstdlib>

__attribute__((constructor)) static void LeaveMark() {
  if (const char* mark = std::getenv("CHARTHOS_PLANTED_MARK")) {
    if (std::FILE* file = std::fopen(mark, "w")) std::fclose(file);
  }
}
