// Writes one key into an arbitrary INI file and checks that the key reads back
// as written and that nothing else in the file changed.
//
// Input: one mode byte ('r' = names and value taken raw, which may be refused;
// anything else = made writable first, so the write must succeed), then the
// section, key and value, each ended by a zero byte, then the file's bytes.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/profile.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string TakeField(std::string_view& input) {
  const std::size_t end = std::min(input.find('\0'), input.size());
  std::string field(input.substr(0, end));
  input.remove_prefix(std::min(end + 1, input.size()));
  return field;
}

// Replaces the bytes that no name or value may hold, so that the write is one
// the profile services must accept.
std::string Tamed(std::string text, std::string_view forbidden) {
  for (char& c : text) {
    if (forbidden.find(c) != std::string_view::npos) c = '_';
  }
  return text;
}

std::string TamedKey(std::string key) {
  key = Tamed(std::move(key), "\r\n=");
  const std::size_t first = key.find_first_not_of(" \t");
  if (first != std::string::npos && (key[first] == ';' || key[first] == '['))
    key.insert(first, "k");
  return key;
}

std::string TamedSection(std::string section) {
  section = Tamed(std::move(section), "\r\n]");
  // A last byte above 0x7F (blanks around the name do not count) might be the
  // lead byte of a double-byte character that would swallow the bracket.
  const std::size_t last = section.find_last_not_of(" \t");
  if (last != std::string::npos && static_cast<unsigned char>(section[last]) >= 0x80) {
    section.insert(last + 1, "x");
  }
  return section;
}

const std::string& TempPath() {
  static const std::string path = [] {
    const std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return folder + "/ini_roundtrip_fuzzer." + std::to_string(getpid()) + ".INI";
  }();
  static const bool removedAtExit = std::atexit([] { unlink(path.c_str()); }) == 0;
  (void)removedAtExit;
  return path;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t CountLineEnds(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++n;
  }
  return n;
}

// The bytes of `before` that `after` does not share at its start or its end.
std::string_view ChangedPart(std::string_view before, std::string_view after) {
  std::size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
    ++prefix;
  }
  std::size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  return before.substr(prefix, before.size() - prefix - suffix);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.empty()) return 0;
  const bool raw = input.front() == 'r';
  input.remove_prefix(1);
  std::string section = TakeField(input);
  std::string key = TakeField(input);
  std::string value = TakeField(input).substr(0, platform::kProfileValueMax);
  if (!raw) {
    section = TamedSection(std::move(section));
    key = TamedKey(std::move(key));
    value = Tamed(std::move(value), "\r\n");
  }
  const std::string before(input);
  {
    std::ofstream out(TempPath(), std::ios::binary | std::ios::trunc);
    out.write(before.data(), static_cast<std::streamsize>(before.size()));
  }

  platform::ProfileUpdate update(TempPath(), TempPath());
  const bool written = update.Set(section, key, value) && update.Commit();
  const std::string after = ReadAll(TempPath());
  if (!written) {
    Check(raw);              // a tamed write must be accepted
    Check(after == before);  // a refused write changes nothing
    return 0;
  }
  Check(platform::ProfileSnapshot(TempPath()).Get(section, key) == value);
  // Every other line is kept: what changed lies inside one line of the old
  // file (the key's value) or nowhere (lines were only added), and at most a
  // line end, a section line and the key line were added.
  const std::string_view changed = ChangedPart(before, after);
  Check(changed.find_first_of("\r\n") == std::string_view::npos);
  Check(CountLineEnds(after) <= CountLineEnds(before) + 3);
  return 0;
}
