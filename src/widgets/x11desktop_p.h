#pragma once
// Internal to the component layer: where the program deals with the X11
// desktop beyond what Qt does for it — window-manager hints and the hand-over
// of the clipboard at exit. Nothing happens on other platforms (offscreen,
// Wayland).

#include <chrono>

class QWidget;

namespace widgets::detail {

// Marks `window`, a top-level window of fixed size, as one that can be moved,
// minimised and closed but neither resized nor maximised, so that window
// managers offer no maximise button and no resize handles for it. Qt always
// announces resizing in the window's Motif hints, which some window managers
// follow over the fixed size. Creates the native window if it does not exist
// yet; call before the window is first shown.
void OfferNoResizeOrMaximize(QWidget& window);

// At exit, while the application object still exists: when this program owns
// the clipboard and a clipboard manager runs (the owner of the
// CLIPBOARD_MANAGER selection), asks the manager to save the clipboard
// (SAVE_TARGETS) and serves its requests until it answers or `timeout`
// passes. Then lets go of the clipboard. A manager that saved it has taken it
// over; one that keeps copies of its own and never answers (xfce4-clipman)
// puts its copy back when the clipboard is left without an owner. Either
// way Qt, which would otherwise ask once more at exit, does not wait its
// five seconds for an answer that does not come. Without a manager the text
// goes with the program, as with every X11 program.
void HandClipboardToManager(std::chrono::milliseconds timeout);

}  // namespace widgets::detail
