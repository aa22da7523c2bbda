#include "widgets/qt/desktop/measurements_p.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/measurementcache.h"
#include "widgets/font.h"

namespace widgets::detail {

namespace {

struct Served {
  std::string key;
  int value;
  std::function<int()> measure;
};

// Start-up's state: the kept measurements while they are served, and what was
// served from them.
struct StartupMeasurements {
  std::unique_ptr<platform::MeasurementCache> cache;
  std::vector<Served> served;
};

StartupMeasurements& State() {
  static StartupMeasurements state;
  return state;
}

// What a measurement depends on besides the font setup: the toolkit and the
// screen's resolution and scale.
std::string Stamp() {
  std::string stamp = platform::FontSetupStamp() + "qt " + qVersion();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    stamp += " dpi " + std::to_string(screen->logicalDotsPerInchX()) + " " +
             std::to_string(screen->logicalDotsPerInchY()) + " ratio " +
             std::to_string(screen->devicePixelRatio());
  }
  return stamp;
}

std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

// Every attribute of the font that its measurements depend on (its colour
// does not), and the text as hexadecimal bytes, so that the key is one line.
std::string Key(char kind, const TFont& font, const std::string& ansiText) {
  return std::string(1, kind) + " " + Hex(font.Name()) + " " + std::to_string(font.Charset()) +
         " " + std::to_string(font.Height()) + " " + std::to_string(font.Pitch()) + " " +
         std::to_string(font.Style()) + " " + Hex(ansiText);
}

// Whether a kept value could be a measurement of `ansiText` in `font` at
// all: no glyph is more than a few times the font's height tall or wide. A
// damaged or forged cache file is not served, whatever its stamp says, so
// that it cannot give the window a size no font gives it.
bool Plausible(char kind, const TFont& font, const std::string& ansiText, int value) {
  constexpr long long kDefaultHeight = 16;  // a height of 0 asks for the default size
  const long long height = font.Height() == 0 ? kDefaultHeight : std::llabs(font.Height());
  const long long perCharacter = 4 * height + 64;
  const long long characters = kind == 'W' ? static_cast<long long>(ansiText.size()) : 1;
  return value >= 0 && value <= perCharacter * std::max(characters, 1LL);
}

}  // namespace

void KeepMeasurementsBetweenRuns() {
  State().cache =
      std::make_unique<platform::MeasurementCache>(platform::MeasurementCachePath(), Stamp());
}

int Measurement(char kind, const TFont& font, const std::string& ansiText,
                const std::function<int()>& measure) {
  StartupMeasurements& state = State();
  if (!state.cache) return measure();
  const std::string key = Key(kind, font, ansiText);
  const std::optional<int> kept = state.cache->Find(key);
  if (kept && Plausible(kind, font, ansiText, *kept)) {
    state.served.push_back({key, *kept, measure});
    return *kept;
  }
  const int value = measure();
  state.cache->Store(key, value);
  return value;
}

bool StartingWithKeptMeasurements() { return State().cache != nullptr; }

bool CheckKeptMeasurements() {
  StartupMeasurements& state = State();
  if (!state.cache) return false;
  bool wrong = false;
  for (const Served& served : state.served) {
    const int value = served.measure();
    wrong = wrong || value != served.value;
    state.cache->Store(served.key, value);
  }
  state.cache->Save();
  state.cache.reset();
  state.served.clear();
  return wrong;
}

}  // namespace widgets::detail
