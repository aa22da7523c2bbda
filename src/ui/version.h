#pragma once
// The program's version and maker lines, as the menu shows and copies them.

namespace ui {

inline constexpr const char* kVersionCaption = "Charthos v1.20";
inline constexpr const char* kCopyrightCaption = "Copyright (C) 2026 The Charthos developers";

}  // namespace ui
