#pragma once
// Questions and texts the window puts to the user in a box of their own:
// the toolkit's message box with its own Yes and No, and a window that
// shows a longer text to read (and scroll) at the user's pace.

#include <string>

#include "core/text.h"

namespace widgets {

class TForm;

// Asks `question` in a modal box over `owner` with the question icon and
// the buttons Yes and No, titled `ansiCaption`; true for Yes. No is the
// default button and what closing the box answers: a question about the
// user's own data is never answered Yes by an Enter pressed unread.
bool AskYesNo(TForm* owner, const std::string& ansiCaption, const core::Utf8Text& question);

// Shows `text` in a modal window over `owner`, titled `title`, in a
// read-only text box (a screen reader reads it line by line, the user can
// select and copy from it) with a Close button; Esc closes it too.
void ShowTextWindow(TForm* owner, const core::Utf8Text& title, const core::Utf8Text& text);

}  // namespace widgets
