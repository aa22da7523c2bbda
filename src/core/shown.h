#pragma once
// Text shown, never obeyed: whatever the terminal or the window echoes from a
// file (a name), an argument or a typed text (an echoed TEXT) or a code page
// passes through here first. In a terminal a control character, C0 or C1,
// would move the cursor, retitle the window or clear the screen; in both, a
// bidirectional control would reorder the line around it (a pasted U+202E
// turns "1B" into "B1"), and a byte that is no UTF-8 may be taken as a C1
// control by the terminal itself. Both faces show such a text alike.

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// `text` (UTF-8 as far as it is) with every character a terminal would obey
// written as an escape: C0 controls and DEL as \xHH (\e \n \t \r for the
// common four), C1 controls, bidirectional controls and the line and
// paragraph separators as \uHHHH, and every byte that is no part of
// well-formed UTF-8 as \xHH. Everything else is kept as it is, backslashes
// included, so that a text without such characters is shown unchanged.
std::string Shown(std::string_view text);

// The echo of a user's text in a message: Shown, and cut after `maxCharacters`
// characters with "…", so that a 100 kB argument does not flood the terminal.
inline constexpr std::size_t kEchoedCharacters = 60;
std::string Echoed(std::string_view text, std::size_t maxCharacters = kEchoedCharacters);

// True for the characters that reorder a line in a terminal that lays out
// bidirectional text: the marks (LRM, RLM, ALM), embeddings, overrides and
// isolates.
bool IsBidiControl(char32_t c);

}  // namespace core
