#pragma once
// Internal to the component layer: where the program deals with the X11
// desktop beyond what Qt does for it — window-manager hints, the frame a
// window will get, and the hand-over of the clipboard at exit. Nothing
// happens on other platforms (offscreen, Wayland).

#include <QMargins>

#include <chrono>
#include <optional>

class QWidget;

namespace widgets::detail {

// Marks `window`, a top-level window of fixed size, as one that can be moved,
// minimised and closed but neither resized nor maximised, so that window
// managers offer no maximise button and no resize handles for it. Qt always
// announces resizing in the window's Motif hints, which some window managers
// follow over the fixed size. Creates the native window if it does not exist
// yet; call before the window is first shown.
void OfferNoResizeOrMaximize(QWidget& window);

// The frame the window manager will put around `window`, a top-level window
// not shown yet, as the window manager announces it before mapping
// (_NET_REQUEST_FRAME_EXTENTS answered in _NET_FRAME_EXTENTS). Nothing
// without a window manager that takes the request, or when it does not
// answer within a moment. Creates the native window if it does not exist
// yet, with the properties it will be shown with.
std::optional<QMargins> AnnouncedFrame(QWidget& window);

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
