/*
 * Builds the message for a text that reads as no code: the echoed text, then either where the
 * first character it names is, or a near control name when there is one.
 */
#include "core/nocode.h"

#include <vector>

#include "core/commonnames.h"
#include "core/shown.h"
#include "core/text.h"

namespace core {

std::string NoCodeMessage(std::string_view text, const ReadingContext& context,
                          const WhereIsAnswer& whereIs) {
  const std::string quoted = '"' + Echoed(text) + '"';
  const std::vector<char32_t> characters = ReadCharacters(Utf8Text(std::string(text)), context);
  // Only the first named character is told.
  if (!characters.empty()) return quoted + " is " + whereIs(characters.front());
  std::string message = quoted + " stands for no code from 0x00 to 0xFF";
  const std::string_view nearest = NearestCommonName(text);
  if (!nearest.empty()) message += "; did you mean " + std::string(nearest) + "?";
  return message;
}

}  // namespace core
