#include "app/win32/console.h"

#include <fcntl.h>
#include <io.h>

#include "platform/windowsheaders.h"

#include <cstdio>

namespace app {

namespace {

// A handle to a file or a pipe, which the program writes its bytes to as
// they are; a console or no handle at all is not redirected.
bool IsRedirected(DWORD stream) {
  const HANDLE handle = GetStdHandle(stream);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  const DWORD type = GetFileType(handle);
  return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

}  // namespace

void ConnectStandardStreams() {
  const bool outRedirected = IsRedirected(STD_OUTPUT_HANDLE);
  const bool errRedirected = IsRedirected(STD_ERROR_HANDLE);
  // The front end writes UTF-8 bytes with "\n" line ends, as on Linux.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  if ((outRedirected && errRedirected) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  // The console's own output buffer; the text reaches it through
  // WriteConsoleW (cli/output.h), which looks the handle up again.
  const HANDLE console =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return;
  if (!outRedirected) SetStdHandle(STD_OUTPUT_HANDLE, console);
  if (!errRedirected) SetStdHandle(STD_ERROR_HANDLE, console);
}

}  // namespace app
