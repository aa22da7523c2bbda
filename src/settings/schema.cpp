/*
 * Reads and writes each schema setting through one overload per setting type. Each overload passes
 * the setting's section, key and fallback to the matching IniSnapshot or IniUpdate call.
 */
#include "settings/schema.h"

#include "settings/colortext.h"

namespace settings {

int Read(const IniSnapshot& ini, const IntegerSetting& setting) {
  return ini.ReadInteger(setting.section, setting.key, setting.fallback);
}

bool Read(const IniSnapshot& ini, const BoolSetting& setting) {
  return ini.ReadBool(setting.section, setting.key, setting.fallback);
}

std::string Read(const IniSnapshot& ini, const TextSetting& setting) {
  return ini.ReadString(setting.section, setting.key, setting.fallback);
}

platform::TColor Read(const IniSnapshot& ini, const ColorSetting& setting) {
  // The fallback is first turned into its text, so a missing key also goes through StringToColor
  // and gives the fallback back. A stored text that is no colour throws instead of falling back.
  return StringToColor(
      ini.ReadString(setting.section, setting.key, ColorToString(setting.fallback)));
}

void Write(IniUpdate& ini, const IntegerSetting& setting, int value) {
  ini.WriteInteger(setting.section, setting.key, value);
}

void Write(IniUpdate& ini, const BoolSetting& setting, bool value) {
  ini.WriteBool(setting.section, setting.key, value);
}

void Write(IniUpdate& ini, const TextSetting& setting, const std::string& value) {
  ini.WriteString(setting.section, setting.key, value);
}

void Write(IniUpdate& ini, const ColorSetting& setting, platform::TColor value) {
  ini.WriteString(setting.section, setting.key, ColorToString(value));
}

}  // namespace settings
