#pragma once
// The two contents the save loop (save_loop_driver.cpp) writes in turn, of
// different sizes so that a file cut or mixed is told apart from either.

#include <string>

namespace testing_support {

inline std::string SaveLoopContents(int which) {
  const std::string line = which == 0 ? "[Font]\r\nName=first contents\r\n" : "B=second\n";
  std::string contents;
  const std::size_t size = which == 0 ? 300000 : 420000;
  while (contents.size() < size) contents += line;
  return contents;
}

}  // namespace testing_support
