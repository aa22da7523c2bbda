// Feeds arbitrary bytes to SplitExplainLines and checks its results against
// the line rules stated independently here.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "explain/explainfile.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The text up to the first zero byte, every line end (CR LF, lone CR, lone LF)
// written as one LF.
std::string WithLfLineEnds(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') {
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      text += '\n';
    } else {
      text += bytes[i];
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = explain::SplitExplainLines(bytes);

  std::size_t total = 0;
  for (const std::string& line : lines) {
    Check(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    total += line.size();
  }
  Check(total + (lines.empty() ? 0 : lines.size() - 1) <= size);

  // Joined with LF, the lines give back the text; a final line end adds one LF
  // and no empty last line.
  const std::string text = WithLfLineEnds(bytes);
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += '\n';
    joined += lines[i];
  }
  if (!text.empty() && text.back() == '\n') joined += '\n';
  Check(joined == text);

  // Asked for fewer lines, the split gives the first ones of the full split.
  const std::size_t wanted = size % 131;
  const std::vector<std::string> first = explain::SplitExplainLines(bytes, wanted);
  Check(first.size() == std::min(wanted, lines.size()));
  Check(std::equal(first.begin(), first.end(), lines.begin()));
  return 0;
}
