#pragma once
// What the lookup box shows and says, the same on every backend: the rows
// of a message, and what a screen reader hears of the list while the focus
// stays in the line (lookupdialog.h).

#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "widgets/lookupdialog.h"

namespace widgets::detail {

// The rows a message takes in the list's place: one a line ("\n" between
// lines); none for no message.
std::vector<core::Utf8Text> MessageRows(const core::Utf8Text& message);

// What is heard as the choices change: the program's summary; without one,
// the first choice, or the message on one line when there is no choice.
core::Utf8Text ChoicesSummary(const TLookupChoices& choices);

// What Enter or OK says with nothing to take: the box's NothingToTake, then
// ": " and the message on one line; either alone when the other is empty.
core::Utf8Text NothingToTakeText(const core::Utf8Text& nothingToTake,
                                 const TLookupChoices& choices);

// What is heard when Up, Down or the mouse picks a choice: "2 of 5: item"
// (row counted from 0).
core::Utf8Text PickText(int row, int count, const core::Utf8Text& item);

// True when row `row` of a list whose actions start at `firstAction`
// (TLookupChoices::FirstAction) is an action done in the box rather than a
// choice that closes it.
bool IsAction(std::size_t firstAction, int row);

// `text` cut to `maxLength` UTF-16 code units, what the line holds of it (a
// character outside the basic plane counts two and is never cut in half).
core::Utf8Text CutToLength(const core::Utf8Text& text, int maxLength);

// The line is one line: `text` (UTF-16, as a paste or a set text brings it)
// with each line break (LF, CR, CR LF, U+2028, U+2029) made one blank, and
// the breaks at its ends dropped ("1B\n" is "1B"). `position`, when given, is
// a place in `text` (a caret), moved to the same place in the result.
std::u16string OneLineText(std::u16string_view text, int* position = nullptr);

}  // namespace widgets::detail
