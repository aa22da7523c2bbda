// The Charthos window moved onto monitors of other DPIs, in-process: Windows
// tells a per-monitor aware window with WM_DPICHANGED (the new DPI and a
// suggested rectangle), a message whose rectangle does not cross processes,
// so this program opens the window itself (its files in a temporary folder)
// and sends the message as Windows does. Prints UTF-8 lines:
//   start <client width>x<client height>
//   <dpi> <client width>x<client height> at <left>,<top>   (for each DPI given)
// tests/win32/windows_window_test.sh compares them with the window started
// at those DPIs.
//
// Usage: refit_probe.exe <dpi> [<dpi> ...]

#include "platform/windowsheaders.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/paths.h"
#include "ui/charthosmain.h"
#include "widgets/application.h"
#include "widgets/win32/control_p.h"

namespace {

void PrintClient(HWND window, const char* label) {
  RECT client{};
  GetClientRect(window, &client);
  RECT frame{};
  GetWindowRect(window, &frame);
  std::printf("%s %ldx%ld at %ld,%ld\n", label, client.right, client.bottom, frame.left, frame.top);
}

}  // namespace

int main(int argc, char** argv) {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(ec) /
                                       ("charthos-refit-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(folder, ec);
  platform::SetExecutablePathForTesting((folder / "charthos.exe").string());
  int exitCode = 1;
  {
    int windowArgc = 1;
    widgets::TApplication application(windowArgc, argv);
    ui::TCharthosMain window;
    window.Show();
    const HWND handle = widgets::detail::FormHandle(window);
    if (handle != nullptr) {
      RECT client{};
      GetClientRect(handle, &client);
      std::printf("start %ldx%ld\n", client.right, client.bottom);
      // Each move puts the window somewhere else, so that the position is
      // seen to be the suggested one.
      for (int i = 1; i < argc; ++i) {
        const int dpi = std::atoi(argv[i]);
        const LONG left = 20 + 40 * i;
        const LONG top = 10 + 30 * i;
        RECT suggested{left, top, left + 100, top + 100};
        SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        PrintClient(handle, argv[i]);
      }
      exitCode = 0;
    }
  }
  std::fflush(stdout);
  std::filesystem::remove_all(folder, ec);
  return exitCode;
}
