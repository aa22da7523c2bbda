/*
 * Talks to the X server directly through XCB for things the toolkit does not expose. It can mark a
 * window as neither resizable nor maximizable, and ask the window manager for a window's frame
 * before the window is mapped. It can also hand the clipboard's contents to a clipboard manager.
 * Each entry point returns at once when the application is not running on the xcb platform. Atoms
 * are interned with a blocking round trip each time, and 32-bit properties are read through a
 * shared helper. The clipboard handover waits in a nested event loop, so that the toolkit can keep
 * answering the manager's requests for data while it waits.
 */
#include "widgets/qt/desktop/x11desktop_p.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace widgets::detail {

namespace {

// The Motif window-manager hints, as window managers still read them.
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kHintsDecorations = 1U << 1;
// The function list leaves out resize and maximize, so a window manager that reads these hints
// offers neither. The decorations likewise leave out the maximize button.
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kFunctionMinimize = 1U << 3;
constexpr std::uint32_t kFunctionClose = 1U << 5;
constexpr std::uint32_t kDecorBorder = 1U << 1;
constexpr std::uint32_t kDecorTitle = 1U << 3;
constexpr std::uint32_t kDecorMenu = 1U << 4;
constexpr std::uint32_t kDecorMinimize = 1U << 5;

// With only_if_exists set to 0 the server creates the atom if it is missing. XCB_ATOM_NONE is
// returned only when no reply comes.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// Null under any other platform plugin, and then every function below does nothing.
xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t selection) {
  xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, selection), nullptr);
  if (reply == nullptr) return XCB_NONE;
  const xcb_window_t owner = reply->owner;
  std::free(reply);
  return owner;
}

// The items of a property of 32-bit items and of type `type`; none when the
// window has no such property.
std::vector<std::uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type) {
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr),
      &std::free);
  // The value length is in bytes, so dividing by 4 gives the item count. For example, frame
  // extents of 16 bytes give 4 items. At most 1024 items are read.
  if (!reply || reply->format != 32 || reply->type != type) return {};
  const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

// Ends `loop` when the answer to a conversion of `selection` reaches
// `requestor`. Events pass through Qt's event loop, which meanwhile serves
// the manager's requests for the clipboard's contents.
class SelectionNotifyWatch : public QAbstractNativeEventFilter {
 public:
  SelectionNotifyWatch(xcb_window_t requestor, xcb_atom_t selection, QEventLoop& loop)
      : requestor_(requestor), selection_(selection), loop_(loop) {}

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Masking strips the bit that marks an event sent with SendEvent, so an answer delivered that
    // way still matches.
    if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
    // Other selection notifications go on to the toolkit unchanged.
    if (notify->requestor != requestor_ || notify->selection != selection_) return false;
    loop_.quit();
    return true;
  }

 private:
  xcb_window_t requestor_;
  xcb_atom_t selection_;
  QEventLoop& loop_;
};

}  // namespace

void OfferNoResizeOrMaximize(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  // winId() creates the native window if it does not exist yet.
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t hintsAtom = InternAtom(connection, "_MOTIF_WM_HINTS");
  if (hintsAtom == XCB_ATOM_NONE) return;
  // Flags, functions, decorations, input mode, status.
  const std::array<std::uint32_t, 5> hints{
      kHintsFunctions | kHintsDecorations, kFunctionMove | kFunctionMinimize | kFunctionClose,
      kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimize, 0, 0};
  // The property's type is the hints atom itself, holding 5 items of 32 bits.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hintsAtom, hintsAtom, 32,
                      static_cast<std::uint32_t>(hints.size()), hints.data());
  // Flushing sends the request now rather than at the toolkit's next flush.
  xcb_flush(connection);
}

std::optional<QMargins> AnnouncedFrame(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_atom_t request = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const std::vector<std::uint32_t> supported =
      Property32(connection, root, InternAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  // Only a window manager that lists the request in _NET_SUPPORTED answers it. Otherwise the
  // caller falls back to the toolkit's own frame.
  if (request == XCB_ATOM_NONE ||
      std::find(supported.begin(), supported.end(), request) == supported.end()) {
    return std::nullopt;
  }

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  // The message goes to the root window with the substructure masks, which is where the window
  // manager listens.
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);

  // The answer is a property change that Qt's event reader sees, so look at
  // the property itself until it is there.
  const xcb_atom_t extents = InternAtom(connection, "_NET_FRAME_EXTENTS");
  // Polls every 2 ms for at most 250 ms, blocking the GUI thread meanwhile.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
  do {
    const std::vector<std::uint32_t> frame = Property32(connection, id, extents, XCB_ATOM_CARDINAL);
    // QMargins takes left, top, right, bottom, so the items are taken as 0, 2, 1, 3. For example,
    // {2, 2, 24, 2} gives a top of 24.
    if (frame.size() == 4) {  // left, right, top, bottom
      return QMargins(static_cast<int>(frame[0]), static_cast<int>(frame[2]),
                      static_cast<int>(frame[1]), static_cast<int>(frame[3]));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

void HandClipboardToManager(std::chrono::milliseconds timeout) {
  xcb_connection_t* connection = X11Connection();
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (connection == nullptr || !clipboard->ownsClipboard()) return;
  const xcb_atom_t manager = InternAtom(connection, "CLIPBOARD_MANAGER");
  // Without an owner of CLIPBOARD_MANAGER there is no manager to hand the contents to.
  if (manager == XCB_ATOM_NONE || SelectionOwner(connection, manager) == XCB_NONE) return;

  // A window of our own receives the manager's answer.
  const xcb_window_t requestor = xcb_generate_id(connection);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  // An input-only 1×1 window that is never mapped, used only to name the requestor.
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, requestor, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  QEventLoop loop;
  SelectionNotifyWatch watch(requestor, manager, loop);
  // The filter is installed before the request, so an early answer is not missed.
  qGuiApp->installNativeEventFilter(&watch);
  xcb_convert_selection(connection, requestor, manager, InternAtom(connection, "SAVE_TARGETS"),
                        InternAtom(connection, "CHARTHOS_SAVE_TARGETS"), XCB_CURRENT_TIME);
  xcb_flush(connection);
  // The timeout ends the wait when the manager never answers. exec() returns on whichever comes
  // first.
  QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
  loop.exec();
  // The filter holds a reference to the loop, so it is removed before both go out of scope.
  qGuiApp->removeNativeEventFilter(&watch);
  xcb_destroy_window(connection, requestor);
  // Clipboard ownership is given up only if this program still owns it after the wait.
  if (clipboard->ownsClipboard()) clipboard->clear(QClipboard::Clipboard);
  xcb_flush(connection);
}

}  // namespace widgets::detail
