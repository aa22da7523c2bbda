// The error path every event handler takes, the same on every backend; the
// application object itself is the backend's (qt/, win32/application.cpp).
#include "widgets/application.h"

namespace widgets {

void Dispatch(const std::function<void()>& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& error) {
    try {
      TApplication::Instance().ShowException(error);
    } catch (...) {
      // The box itself failed (out of memory): nothing is left to show it with.
    }
  } catch (...) {
    // Not one of the program's errors, and it carries no message to show.
  }
}

}  // namespace widgets
