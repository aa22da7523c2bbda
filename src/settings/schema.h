#pragma once
// The settings file's schema: every value the window stores, with its
// section, key, type and what it reads as when missing or unreadable. The
// window's settings and the stored view options read and write through these
// declarations only; the custom colours of the colour dialog, a family of
// sixteen keys, are customcolors.h's.

#include <string>

#include "platform/color.h"
#include "platform/design.h"
#include "settings/inifile.h"

namespace settings {

// `Form` tells settings of the same C++ type apart by how the file holds
// them (a colour is an integer, written as a name).
template <typename Value, typename Form = Value>
struct Setting {
  const char* section;
  const char* key;
  Value fallback;  // what a missing (or, for numbers, unreadable) value reads as
};

using IntegerSetting = Setting<int>;  // decimal, read in any integer notation
using BoolSetting = Setting<bool>;    // "1" or "0", read as an integer
using TextSetting = Setting<const char*>;
struct ColorForm;
using ColorSetting = Setting<platform::TColor, ColorForm>;  // a colour name or "$" and eight digits

namespace schema {

inline constexpr const char* kMainWindow = "MainWindow";
inline constexpr const char* kFont = "Font";

inline constexpr IntegerSetting kLeft{kMainWindow, "Left", 0};
inline constexpr IntegerSetting kTop{kMainWindow, "Top", 0};
inline constexpr BoolSetting kVertical{kMainWindow, "Vertical", false};
inline constexpr BoolSetting kEightBits{kMainWindow, "8bits", false};
inline constexpr BoolSetting kRawCode{kMainWindow, "RawCode", false};
inline constexpr ColorSetting kGridColor{kMainWindow, "Color", platform::kDesignGridColor};
inline constexpr ColorSetting kFixedColor{kMainWindow, "FixedColor", platform::kDesignFixedColor};
// The code page chosen for the chart (an offered number); 0, or missing: the font's.
inline constexpr IntegerSetting kCodePage{kMainWindow, "CodePage", 0};

inline constexpr TextSetting kFontName{kFont, "Name", platform::kDesignFontName};
inline constexpr IntegerSetting kFontCharset{kFont, "Charset", platform::kDesignFontCharset};
inline constexpr ColorSetting kFontColor{kFont, "Color", platform::kDesignFontColor};
inline constexpr IntegerSetting kFontHeight{kFont, "Height", platform::kDesignFontHeight};
inline constexpr IntegerSetting kFontPitch{kFont, "Pitch", 0};
inline constexpr IntegerSetting kFontStyle{kFont, "Style", 0};

}  // namespace schema

int Read(const IniSnapshot& ini, const IntegerSetting& setting);
bool Read(const IniSnapshot& ini, const BoolSetting& setting);
std::string Read(const IniSnapshot& ini, const TextSetting& setting);
// Throws platform::Error, as StringToColor, for a value that is no colour.
platform::TColor Read(const IniSnapshot& ini, const ColorSetting& setting);

// Each throws the write error of IniUpdate.
void Write(IniUpdate& ini, const IntegerSetting& setting, int value);
void Write(IniUpdate& ini, const BoolSetting& setting, bool value);
void Write(IniUpdate& ini, const TextSetting& setting, const std::string& value);
void Write(IniUpdate& ini, const ColorSetting& setting, platform::TColor value);

}  // namespace settings
