#pragma once
// Internal to the component layer: where the font and colour dialogs open.

class QDialog;
class QWidget;

namespace widgets::detail {

// Sizes `dialog` to its layout and places its outer frame centred over the
// owner's window, moved only as far as keeps it inside the available area
// of the owner's screen, so that it opens where the user is looking,
// wherever the window stands. Without an owner it is centred horizontally
// on the primary screen, with a third of the free height of the screen's
// available area above it and two thirds below. The frame is the one the
// window manager will draw around the dialog; there is none without a
// window manager.
void PlaceDialog(QDialog& dialog, QWidget* owner);

}  // namespace widgets::detail
