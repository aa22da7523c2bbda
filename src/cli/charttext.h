#pragma once
// The chart as text for a fixed-width terminal: the cells the window shows
// (core's chart rules), each drawn through the code page of the window font
// as the window draws it, centred in columns of equal display width.

#include <array>
#include <string>

#include "core/unicode.h"
#include "settings/storedview.h"

namespace cli {

// The columns one character takes in a terminal: 0 for a combining mark, 2
// for a wide (East Asian) character, 1 otherwise.
int DisplayWidth(char32_t c);

// Which bytes of the code page are lead bytes of a double-byte character.
using LeadBytes = std::array<bool, 256>;

// The codes FIRST..LAST a table is asked for; all 256 when not narrowed.
struct CodeSpan {
  int first = 0x00;
  int last = 0xFF;
};

// The chart for `view`, one line per grid row ending in a line end, cells
// separated by one blank. A byte that is no character of its own in
// `characters` shows as one of two marks, told apart as the window tells
// them apart: ⬚ (a dotted box) for a byte the code page leaves unassigned, ⊏
// (a box open on its right) for a lead byte (as `leadBytes` says); a C1
// control as U+FFFD; a C0 control as its control
// picture (␛ for ESC), never as itself, so that raw-code cells cannot steer
// the terminal. Narrowed to `span`, only the header row and the grid rows
// holding a code of the span are printed, and a cell outside it is left
// blank: each cell still stands under its headers, so its code reads as in
// the whole chart.
std::string ChartText(const settings::ViewOptions& view, const core::ByteCharacters& characters,
                      const LeadBytes& leadBytes = {}, CodeSpan span = {});

}  // namespace cli
