/*
 * Keeps integer measurements keyed by text in a file that is only believed under the stamp it was
 * written with. The constructor accepts the file only when it begins with the header line and a
 * "stamp" line equal to the given stamp. It then loads each complete key-tab-integer line into a
 * sorted map. Store marks the map changed only on a real difference, and Save rewrites the whole
 * file in one atomic replacement. FontSetupStamp joins modification times and font configuration
 * variables, so any change there makes an older file's stamp line differ and the cache start
 * empty.
 */
#include "platform/measurementcache.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "platform/files.h"
#include "platform/paths.h"

namespace platform {

namespace {

constexpr std::string_view kHeader = "charthos font measurements 1\n";

std::string ModificationTime(const std::string& path) {
  struct stat st {};
  // A missing path still adds "-", so a folder appearing or vanishing changes the stamp.
  if (stat(path.c_str(), &st) != 0) return "-";
  return std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // The "=" prefix keeps an empty value ("=") apart from an unset one ("-").
  return value == nullptr ? "-" : std::string("=") + value;
}

// One "key<TAB>value" line; false for anything else.
bool ParseEntry(std::string_view line, std::string& key, int& value) {
  const auto tab = line.find('\t');
  if (tab == std::string_view::npos) return false;
  const std::string_view number = line.substr(tab + 1);
  // The whole text after the tab must be the integer. For example, "width\t12" gives key "width"
  // and 12, while "width\t12 " or "width\t+12" is rejected.
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return false;
  key.assign(line.substr(0, tab));
  return true;
}

}  // namespace

std::string FontSetupStamp() {
  const std::string home = HomeFolder();
  const std::string paths[] = {
      "/etc/fonts",
      "/etc/fonts/conf.d",
      "/etc/fonts/fonts.conf",
      "/etc/fonts/local.conf",
      "/usr/share/fonts",
      "/usr/local/share/fonts",
      "/var/cache/fontconfig",
      XdgBaseFolder("XDG_CONFIG_HOME", ".config") + "/fontconfig",
      XdgBaseFolder("XDG_DATA_HOME", ".local/share") + "/fonts",
      XdgBaseFolder("XDG_CACHE_HOME", ".cache") + "/fontconfig",
      home + "/.fonts",
      home + "/.fonts.conf",
  };
  std::string stamp;
  for (const std::string& path : paths) stamp += ModificationTime(path) + " ";
  for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
    stamp += Environment(name) + " ";
  }
  return stamp;
}

std::string MeasurementCachePath() {
  const std::string folder = XdgBaseFolder("XDG_CACHE_HOME", ".cache");
  return folder.empty() ? std::string() : folder + "/charthos/font-measurements";
}

MeasurementCache::MeasurementCache(std::string path, std::string stamp)
    : path_(std::move(path)), stamp_(std::move(stamp)) {
  if (path_.empty()) return;
  const std::optional<std::string> bytes = ReadFileDenyWrite(path_);
  const std::string stampLine = "stamp\t" + stamp_ + "\n";
  // A missing file, an unknown header or a different stamp leaves the cache empty.
  if (!bytes || !bytes->starts_with(std::string(kHeader) + stampLine)) return;
  std::string_view rest = std::string_view(*bytes).substr(kHeader.size() + stampLine.size());
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    if (end == std::string_view::npos) break;  // a cut last line is not trusted
    std::string key;
    int value = 0;
    // Malformed lines are skipped, and a repeated key keeps its last value.
    if (ParseEntry(rest.substr(0, end), key, value)) entries_[key] = value;
    rest.remove_prefix(end + 1);
  }
}

std::optional<int> MeasurementCache::Find(std::string_view key) const {
  // The std::less<> comparator lets a string_view be looked up without building a string.
  const auto found = entries_.find(key);
  if (found == entries_.end()) return std::nullopt;
  return found->second;
}

void MeasurementCache::Store(std::string_view key, int value) {
  if (key.find_first_of("\t\n") != std::string_view::npos) return;
  const auto found = entries_.find(key);
  // Storing an equal value leaves changed_ false, so Save writes nothing.
  if (found != entries_.end() && found->second == value) return;
  entries_.insert_or_assign(std::string(key), value);
  changed_ = true;
}

void MeasurementCache::Save() {
  // A stamp with a line break would split the stamp line and never match on reading, so nothing is
  // saved.
  if (!changed_ || path_.empty() || stamp_.find('\n') != std::string::npos) return;
  std::string bytes = std::string(kHeader) + "stamp\t" + stamp_ + "\n";
  for (const auto& [key, value] : entries_) bytes += key + "\t" + std::to_string(value) + "\n";
  std::error_code error;
  std::filesystem::create_directories(ExtractFilePath(path_), error);
  // changed_ stays true on any failure, so a later Save tries again.
  if (!error && ReplaceFileAtomically(path_, bytes)) changed_ = false;
}

}  // namespace platform
