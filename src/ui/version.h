#pragma once
// The program's version and maker lines, as the menu shows and copies them.

#include "core/version.h"

namespace ui {

using core::kCopyrightCaption;
using core::kVersionCaption;

}  // namespace ui
