/*
 * Turns the lookup box's texts into what it shows and says: the message split into rows, the
 * summary heard as the choices change, the texts spoken for Enter with nothing to take and for a
 * pick, a text cut to the line's UTF-16 length, and a pasted or set text made one line with its
 * caret kept in place. Each function stands alone and keeps no state.
 */
#include "widgets/shared/lookuptexts.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace widgets::detail {

namespace {

// Only LF becomes a blank here; a CR stays as it is.
std::string OneLine(const core::Utf8Text& message) {
  std::string line = message.Units();
  for (char& c : line) {
    if (c == '\n') c = ' ';
  }
  return line;
}

// The length of the UTF-8 sequence a lead byte opens (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::vector<core::Utf8Text> MessageRows(const core::Utf8Text& message) {
  std::vector<core::Utf8Text> rows;
  if (message.empty()) return rows;
  const std::string& units = message.Units();
  // Running up to start == size keeps an empty last row after a final "\n": "a\n" gives "a" and
  // "".
  for (std::size_t start = 0; start <= units.size();) {
    std::size_t end = units.find('\n', start);
    if (end == std::string::npos) end = units.size();
    rows.emplace_back(units.substr(start, end - start));
    start = end + 1;
  }
  return rows;
}

core::Utf8Text ChoicesSummary(const TLookupChoices& choices) {
  if (!choices.Summary.empty()) return choices.Summary;
  if (!choices.Items.empty()) return choices.Items.front();
  return core::Utf8Text(OneLine(choices.Message));
}

core::Utf8Text NothingToTakeText(const core::Utf8Text& nothingToTake,
                                 const TLookupChoices& choices) {
  const std::string message = OneLine(choices.Message);
  if (message.empty()) return nothingToTake;
  if (nothingToTake.empty()) return core::Utf8Text(message);
  return core::Utf8Text(nothingToTake.Units() + ": " + message);
}

core::Utf8Text PickText(int row, int count, const core::Utf8Text& item) {
  return core::Utf8Text(std::to_string(row + 1) + " of " + std::to_string(count) + ": " +
                        item.Units());
}

core::Utf8Text CutToLength(const core::Utf8Text& text, int maxLength) {
  const std::string& units = text.Units();
  std::string line;
  int codeUnits = 0;
  // Counts UTF-16 units from each UTF-8 lead byte; with maxLength 3, "ab" and a four-byte emoji
  // stop after "ab", since the emoji would need units 3 and 4.
  for (std::size_t i = 0; i < units.size();) {
    // A sequence cut short at the text's end is taken only as far as its bytes go.
    const std::size_t length =
        std::min(SequenceLength(static_cast<unsigned char>(units[i])), units.size() - i);
    const int width = length == 4 ? 2 : 1;
    if (codeUnits + width > maxLength) break;
    codeUnits += width;
    line.append(units, i, length);
    i += length;
  }
  return core::Utf8Text(line);
}

std::u16string OneLineText(std::u16string_view text, int* position) {
  const auto isBreak = [](char16_t c) {
    return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029';
  };
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && isBreak(text[start])) ++start;
  while (end > start && isBreak(text[end - 1])) --end;
  std::u16string joined;
  int joinedPosition = 0;
  for (std::size_t i = start; i < end; ++i) {
    // The LF of a CR LF adds nothing, so the pair makes one blank.
    const bool crlf = text[i] == u'\n' && i > start && text[i - 1] == u'\r';
    if (!crlf) joined += isBreak(text[i]) ? u' ' : text[i];
    // After each unit before the caret, the caret sits at the joined length: in "a\r\nb" with
    // position 3, it ends at 2, still before "b".
    if (position != nullptr && static_cast<int>(i) < *position)
      joinedPosition = static_cast<int>(joined.size());
  }
  if (position != nullptr) *position = joinedPosition;
  return joined;
}

bool IsAction(std::size_t firstAction, int row) {
  // A negative row (none picked) is never an action.
  return row >= 0 && static_cast<std::size_t>(row) >= firstAction;
}

}  // namespace widgets::detail
