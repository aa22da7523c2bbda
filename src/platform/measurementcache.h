#pragma once
// Text measurements kept from one run to the next, so that the window can be
// sized before any font is loaded. Loading the font configuration and the
// first face is most of what a start-up costs before the window appears, and
// the few measurements that decide the window's size are the same at every
// start while the fonts and their configuration stay as they are.
//
// The cache is an aid, never a source of truth: a missing, unreadable, foreign
// or stale file is an empty cache, a failed write is ignored, and the caller
// checks what it was served once the fonts are loaded anyway.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A text that changes whenever the font setup may have changed: the
// modification times of the font configuration files and folders, of the
// font folders and of the font caches that a font installation updates, and
// the environment variables that point the font configuration elsewhere.
std::string FontSetupStamp();

// The file that keeps the window's measurements:
// $XDG_CACHE_HOME/charthos/font-measurements (default ~/.cache/charthos/…);
// "" when no home folder is known.
std::string MeasurementCachePath();

class MeasurementCache {
 public:
  // The entries of the file at `path` when it was written under `stamp`;
  // otherwise none.
  MeasurementCache(std::string path, std::string stamp);

  std::optional<int> Find(std::string_view key) const;

  // Records `value` for `key`. A key with a tab or a line break cannot be
  // kept in the file and is ignored.
  void Store(std::string_view key, int value);

  // Writes the entries, creating the folder, when they changed since the
  // file was read. Best-effort: a failure leaves the old file as it was.
  void Save();

 private:
  std::string path_;
  std::string stamp_;
  std::map<std::string, int, std::less<>> entries_;
  bool changed_ = false;
};

}  // namespace platform
