// The application on Win32: the common controls, the message loop with the
// main form, and the default error box as a Windows message box.
#include "widgets/win32/form_p.h"

#include "platform/error.h"
#include "widgets/application.h"

namespace widgets {

namespace {

TApplication* instance = nullptr;

}  // namespace

namespace detail {
struct ApplicationBackend {};
}  // namespace detail

// Windows has the Japanese faces the program stores ("ＭＳ Ｐゴシック"): no
// mapping of face names is needed here.
TApplication::TApplication(int& /*argc*/, char** /*argv*/)
    : backend_(std::make_unique<detail::ApplicationBackend>()) {
  instance = this;
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_BAR_CLASSES | ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&controls);
}

TApplication::~TApplication() { instance = nullptr; }

TApplication& TApplication::Instance() { return *instance; }

void TApplication::SetTitle(const std::string& ansiTitle) { title_ = ansiTitle; }

// The icon is the program's resource (every size in one .ico), which each
// window class of the backend carries: nothing to load from a folder.
void TApplication::SetIcon(const std::string& /*resourceFolder*/) {}

// GDI measures a font in microseconds once Windows has it: nothing to keep.
void TApplication::KeepMeasurementsBetweenRuns() {}

// Windows matches windows to programs by the executable: no id is needed.
void TApplication::SetDesktopFileName(const std::string& /*id*/) {}

int TApplication::Run(TForm& mainForm) {
  detail::FormWindow::SetMainForm(&mainForm);
  mainForm.Show();
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  detail::FormWindow::SetMainForm(nullptr);
  return static_cast<int>(message.wParam);
}

void TApplication::ShowException(const std::exception& error) {
  HWND owner = GetActiveWindow();
  const std::wstring text = detail::Utf8ToWide(platform::ErrorBoxTextUtf8(error));
  const std::wstring caption = detail::AnsiToWide(title_);
  MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONSTOP);
}

}  // namespace widgets
