// Prints the window that owns an X11 selection, 0 when it has no owner:
//   selection_owner CLIPBOARD_MANAGER
// The desktop tests use it to wait for a clipboard manager to take its place.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SELECTION\n", argv[0]);
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(argv[1])), argv[1]),
      nullptr);
  xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, atom != nullptr ? atom->atom : XCB_NONE),
      nullptr);
  std::printf("%u\n", owner != nullptr ? owner->owner : 0U);
  std::free(owner);
  std::free(atom);
  xcb_disconnect(connection);
  return 0;
}
