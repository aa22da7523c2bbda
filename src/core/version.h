#pragma once
// The program's version and maker lines: the window's menu shows and copies
// them, the terminal front end prints the version.

namespace core {

inline constexpr const char* kVersionCaption = "Charthos v1.20";
inline constexpr const char* kCopyrightCaption = "Copyright (C) 2026 The Charthos developers";

}  // namespace core
