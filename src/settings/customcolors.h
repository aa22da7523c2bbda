#pragma once
// The 16 custom colours of the colour dialog, kept in the CustomColors section
// as ColorA … ColorP: hex digits of 0x00BBGGRR without a prefix ("FFFFFF" is
// white, "0000FF" red). The dialog holds them as a list of "ColorX=value"
// texts, and as 16 slots (platform::CustomColorSlots) where an empty text is
// an unset slot.

#include <string>
#include <vector>

#include "platform/color.h"
#include "settings/inifile.h"

namespace settings {

// Replaces `list` by the 16 entries "ColorA=…" … "ColorP=…" read from the file
// ("FFFFFF" for a missing key). Other keys of the section are not read.
void LoadCustomColors(const IniFile& ini, std::vector<std::string>& list);

// Writes each entry "name=value" of `list`, in order; entries without '=' or
// with '=' first are skipped. Throws the write error of IniFile::WriteString,
// leaving the later entries unwritten.
void SaveCustomColors(IniFile& ini, const std::vector<std::string>& list);

// The 16 slots of `list`, found by name ("ColorA" … "ColorP", any letter
// case, the first entry of a name): an empty or missing value is unset, any
// other is read as "$" + value. Throws platform::Error
// "'$<value>' は整数ではありません" for a value that is not hex digits.
platform::CustomColorSlots CustomColorsFromList(const std::vector<std::string>& list);

// Sets the value of each slot's entry in `list` to at least six upper-case hex
// digits ("0080FF", "FFFFFFFF" for unset), appending the entry when missing.
void CustomColorsToList(const platform::CustomColorSlots& slots, std::vector<std::string>& list);

}  // namespace settings
