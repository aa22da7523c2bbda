#include "widgets/qt/desktop/dialogplacement_p.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWindow>

#include <optional>

#include "widgets/qt/desktop/x11desktop_p.h"
#include "widgets/screenplacement.h"

namespace widgets::detail {

namespace {

// The frame the dialog will have: the window manager's answer when it gives
// one before the dialog is mapped; else the dialog's own frame where the
// platform knows it already; else the frame of its owner, which is mapped
// and framed already (none without a window manager).
QMargins ExpectedFrame(QDialog& dialog, const QWidget* owner) {
  if (const std::optional<QMargins> announced = AnnouncedFrame(dialog)) return *announced;
  dialog.winId();
  if (const QMargins own = dialog.windowHandle()->frameMargins(); !own.isNull()) return own;
  const QWindow* ownerWindow = owner != nullptr ? owner->window()->windowHandle() : nullptr;
  return ownerWindow != nullptr ? ownerWindow->frameMargins() : QMargins();
}

ScreenRect ToScreenRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

}  // namespace

void PlaceDialog(QDialog& dialog, QWidget* owner) {
  dialog.ensurePolished();
  if (QLayout* layout = dialog.layout()) layout->activate();
  dialog.resize(dialog.size().expandedTo(dialog.minimumSizeHint()));
  const QWidget* ownerWindow = owner != nullptr ? owner->window() : nullptr;
  const QScreen* screen =
      ownerWindow != nullptr ? ownerWindow->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->availableGeometry();

  const QMargins frame = ExpectedFrame(dialog, owner);
  const QSize outer = dialog.size().grownBy(frame);
  const ScreenPoint placed =
      ownerWindow != nullptr
          ? CentredOver(ToScreenRect(ownerWindow->frameGeometry()), {outer.width(), outer.height()},
                        ToScreenRect(area))
          : PlacedWithoutOwner({outer.width(), outer.height()}, ToScreenRect(area));
  const QPoint frameTopLeft(placed.x, placed.y);
  // The dialog's window exists now, so the toolkit takes a position as the
  // client area's: give the client area's place inside the frame.
  dialog.setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), dialog.size()));
}

}  // namespace widgets::detail
