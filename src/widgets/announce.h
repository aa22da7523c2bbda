#pragma once
// Words for assistive technology about what no control shows: a copy made,
// an option switched, a file written. A sighted user sees the outcome (or
// needs no word of it); a screen reader user otherwise hears nothing.

#include "core/text.h"

namespace widgets {

class TForm;

// Has a screen reader speak `text` once, as a notification over `form`,
// without moving the keyboard focus or showing anything on the screen.
// Linux: an AT-SPI notification; Windows: an alert event of an accessible
// object named `text`. Nothing is said while no assistive technology listens.
void Announce(TForm& form, const core::Utf8Text& text);

// The text `form` last announced (empty for none), for the tests of the
// window that announces.
core::Utf8Text LastAnnouncement(const TForm& form);

}  // namespace widgets
