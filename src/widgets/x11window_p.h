#pragma once
// Internal to the component layer: what the program tells an X11 window
// manager beyond what Qt's window flags can say. Nothing happens on other
// platforms (offscreen, Wayland).

class QWidget;

namespace widgets::detail {

// Marks `window`, a top-level window of fixed size, as one that can be moved,
// minimised and closed but neither resized nor maximised, so that window
// managers offer no maximise button and no resize handles for it. Qt always
// announces resizing in the window's Motif hints, which some window managers
// follow over the fixed size. Creates the native window if it does not exist
// yet; call before the window is first shown.
void OfferNoResizeOrMaximize(QWidget& window);

}  // namespace widgets::detail
