#include "cli/output.h"

#ifdef _WIN32
#include "platform/windowsheaders.h"

#include <algorithm>
#include <string>

#include "platform/widetext.h"
#endif

namespace cli {

#ifdef _WIN32

namespace {

bool consoleWriteFailed = false;

// The console behind `stream`, or nullptr when it goes to a pipe or a file.
HANDLE ConsoleOf(std::FILE* stream) {
  const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)
             ? handle
             : nullptr;
}

}  // namespace

void WriteText(std::FILE* stream, std::string_view utf8) {
  const HANDLE console = ConsoleOf(stream);
  if (console == nullptr) {
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
    return;
  }
  const std::wstring text = platform::Widen(utf8);
  // A console takes a limited amount per call on older systems: write in pieces.
  for (std::size_t at = 0; at < text.size();) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - at, 8192));
    if (!WriteConsoleW(console, text.data() + at, chunk, &written, nullptr) || written == 0) {
      consoleWriteFailed = true;
      return;
    }
    at += written;
  }
}

bool ConsoleWriteFailed() { return consoleWriteFailed; }

#else

void WriteText(std::FILE* stream, std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stream);
}

bool ConsoleWriteFailed() { return false; }

#endif

}  // namespace cli
