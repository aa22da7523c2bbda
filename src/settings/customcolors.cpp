/*
 * Moves the sixteen custom colours between the settings section, a list of "ColorX=value" texts
 * and a fixed array of slots. Load and Save move the list to and from the file.
 * CustomColorsFromList and CustomColorsToList convert between the list and the slots, and both
 * find a slot's entry with FindEntry, so a slot is read from and written to the same entry.
 */
#include "settings/customcolors.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/ansi.h"
#include "settings/integertext.h"

namespace settings {

namespace {

constexpr char kSection[] = "CustomColors";

// Slot 0 gives "ColorA" and slot 15 gives "ColorP".
std::string SlotName(std::size_t slot) { return "Color" + std::string(1, char('A' + slot)); }

// Index of the first entry "name=…" of `list` whose name, the text before its
// first '=', is `name` in any letter case. A later entry of the same name is
// never the one read or replaced.
std::optional<std::size_t> FindEntry(const std::vector<std::string>& list, std::string_view name) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    // An entry without '=' has no name and is passed over.
    const auto equals = list[i].find('=');
    if (equals != std::string::npos &&
        platform::SameTextIgnoringCase(std::string_view(list[i]).substr(0, equals), name)) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace

void LoadCustomColors(const IniFile& ini, std::vector<std::string>& list) {
  list.clear();
  for (std::size_t slot = 0; slot < 16; ++slot) {
    const std::string name = SlotName(slot);
    list.push_back(name + "=" + ini.ReadString(kSection, name, "FFFFFF"));
  }
}

void SaveCustomColors(IniFile& ini, const std::vector<std::string>& list) {
  for (const std::string& entry : list) {
    const auto equals = entry.find('=');
    // When equals is 0 the name is empty, and that entry is not written.
    if (equals == std::string::npos || equals == 0) continue;
    ini.WriteString(kSection, entry.substr(0, equals), entry.substr(equals + 1));
  }
}

platform::CustomColorSlots CustomColorsFromList(const std::vector<std::string>& list) {
  platform::CustomColorSlots slots{};
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    const auto entry = FindEntry(list, SlotName(slot));
    // The value is everything after the first '=', so "ColorA=12=3" gives "12=3", which then fails
    // to parse and throws.
    const std::string value = entry ? list[*entry].substr(list[*entry].find('=') + 1) : "";
    if (value.empty()) {
      slots[slot] = platform::kUnsetCustomColor;
      continue;
    }
    // The "$" prefix makes ParseInteger read the digits as hex, so "FFFFFF" becomes 16777215. A
    // blank at the start of the value fails, because blanks are stripped only before the "$".
    const std::string text = "$" + value;
    const auto parsed = ParseInteger(text);
    if (!parsed) throw NotAnIntegerError(text);
    slots[slot] = static_cast<std::uint32_t>(*parsed);
  }
  return slots;
}

void CustomColorsToList(const platform::CustomColorSlots& slots, std::vector<std::string>& list) {
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    char digits[9];
    // Nine bytes fit the eight digits of the largest 32-bit value and the NUL. Smaller values are
    // zero-padded to six digits, so 0x80FF gives "0080FF".
    std::snprintf(digits, sizeof digits, "%06X", static_cast<unsigned>(slots[slot]));
    const std::string entry = SlotName(slot) + "=" + digits;
    if (const auto at = FindEntry(list, SlotName(slot))) {
      list[*at] = entry;
    } else {
      list.push_back(entry);
    }
  }
}

}  // namespace settings
