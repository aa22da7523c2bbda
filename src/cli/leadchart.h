#pragma once
// The chart of one lead byte's double-byte codes for a terminal, laid out as
// the byte chart is (cli/charttext.h): the headers *0 … *F across, the rows of
// trail bytes (4* … F* in code page 932) down, each cell the character of
// the lead byte and that trail byte.

#include <cstdint>
#include <string>

#include "core/doublebyte.h"

namespace cli {

// What marks a cell whose trail byte is ASCII punctuation
// (core::IsAsciiPunctuationTrail), after its character.
inline constexpr char kAsciiTrailMark = '!';

// The chart of `lead` in the code page of `rules`, one line per row ending
// in a line end, cells separated by one blank and centred in columns of
// equal display width. A row is printed when one of its bytes is a trail
// byte; a cell whose byte is none, or whose pair the code page leaves
// unassigned, is blank. When a cell is marked, a last line says what the
// mark means.
std::string LeadChartText(std::uint8_t lead, const core::DoubleByteRules& rules);

// The lead bytes of `rules` as runs: "81-9F, E0-FC"; empty for none.
std::string LeadByteRuns(const core::DoubleByteRules& rules);

}  // namespace cli
