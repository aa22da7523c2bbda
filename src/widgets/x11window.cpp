/*
 * Writes the Motif window-manager hints of a fixed-size top-level window through the xcb
 * connection under Qt, so that the window manager offers move, minimise and close but neither
 * resize nor maximise. The window is left alone when the application does not run on X11 or the
 * hints atom cannot be had.
 */
#include "widgets/x11window_p.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace widgets::detail {

namespace {

// The Motif window-manager hints, as window managers still read them.
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kHintsDecorations = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kFunctionMinimize = 1U << 3;
constexpr std::uint32_t kFunctionClose = 1U << 5;
constexpr std::uint32_t kDecorBorder = 1U << 1;
constexpr std::uint32_t kDecorTitle = 1U << 3;
constexpr std::uint32_t kDecorMenu = 1U << 4;
constexpr std::uint32_t kDecorMinimize = 1U << 5;

// Returns the atom for `name`, creating it on the server if no client has yet (only_if_exists is
// 0); XCB_ATOM_NONE when the request fails. The reply comes from malloc in xcb, hence std::free.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

void OfferNoResizeOrMaximize(QWidget& window) {
  // Null when the platform plugin is not xcb (offscreen, Wayland); then nothing is set.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  // winId() creates the native window when there is none yet, so the property has a window to be
  // set on.
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t hintsAtom = InternAtom(connection, "_MOTIF_WM_HINTS");
  if (hintsAtom == XCB_ATOM_NONE) return;
  // Flags, functions, decorations, input mode, status.
  const std::array<std::uint32_t, 5> hints{
      kHintsFunctions | kHintsDecorations, kFunctionMove | kFunctionMinimize | kFunctionClose,
      kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimize, 0, 0};
  // Replaces any earlier value; the property's type is the hints atom itself and its format 32, so
  // the count is in 32-bit items, five here.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hintsAtom, hintsAtom, 32,
                      static_cast<std::uint32_t>(hints.size()), hints.data());
  // Sends the buffered request to the server now instead of leaving it in the output buffer of
  // xcb.
  xcb_flush(connection);
}

}  // namespace widgets::detail
