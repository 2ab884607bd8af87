// What a hostile or broken X client can do to another program's window: destroy it.
// Usage: destroy_window WINDOW (its id, decimal or 0x hexadecimal)
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fputs("destroy_window: no X server\n", stderr);
    return 1;
  }
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  xcb_generic_error_t* error =
      xcb_request_check(connection, xcb_destroy_window_checked(connection, window));
  xcb_disconnect(connection);
  if (error) {
    std::fprintf(stderr, "destroy_window: no window %s\n", argv[1]);
    return 1;
  }
  return 0;
}
