#pragma once
// Internal to the component layer: the text measurements that size the window
// at start-up, kept from one run to the next.
//
// Before its first show the window measures its fonts to fit cells, status
// bar and frame, and loading the font setup for that is most of what the
// program does before the window appears. While starting, a measurement kept
// by an earlier run under the same font setup is served instead, so the window
// appears at its final size with no font loaded yet. Once the window is on the
// screen, the fonts are loaded for its first paint anyway: every served value
// is then measured for real, the kept ones are brought up to date, and the
// form is told when one was wrong so that it fits itself again.

#include <functional>
#include <string>

namespace widgets {

class TFont;

namespace detail {

// Starts serving kept measurements (TApplication::KeepMeasurementsBetweenRuns).
void KeepMeasurementsBetweenRuns();

// `measure()`, or while starting the value kept for the same font, text and
// kind of measurement ('H' height, 'W' width).
int Measurement(char kind, const TFont& font, const std::string& ansiText,
                const std::function<int()>& measure);

// Whether the program is starting with kept measurements: then the window
// checks them, and keeps its own, once it has been painted.
bool StartingWithKeptMeasurements();

// Ends start-up: measures every served value for real, keeps what was measured
// for the next run, and serves nothing more. True when a served value was
// wrong.
bool CheckKeptMeasurements();

}  // namespace detail
}  // namespace widgets
