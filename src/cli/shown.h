#pragma once
// The terminal shows what it echoes as the window does: the rule lives in
// core (core/shown.h), under the names the terminal front end has always used.

#include "core/shown.h"

namespace cli {

using core::Echoed;
using core::IsBidiControl;
using core::kEchoedCharacters;
using core::Shown;

}  // namespace cli
