// The message box and the text window on Win32: MessageBoxW, and a modal
// window with a read-only multi-line edit box and a Close button.
#include "widgets/win32/windows_p.h"

#include "widgets/form.h"
#include "widgets/messagebox.h"
#include "widgets/win32/control_p.h"

namespace widgets {

namespace {

// The class is registered by the first TextWindow; kTextId is the edit box's id, and kWidth by
// kHeight is the client area its children fill.
constexpr const wchar_t* kClassName = L"CharthosTextWindow";
constexpr int kTextId = 101;
constexpr int kWidth = 640;
constexpr int kHeight = 440;

HWND OwnerWindow(TForm* owner) {
  return owner != nullptr ? detail::FormHandle(*owner) : GetActiveWindow();
}

// An edit box shows "\r\n" as a line end, a lone "\n" as nothing.
std::wstring WithCrLf(const std::wstring& text) {
  // Each \n gets a \r before it: "a\nb" becomes "a\r\nb".
  std::wstring lines;
  for (wchar_t c : text) {
    if (c == L'\n') lines += L'\r';
    lines += c;
  }
  return lines;
}

// Construction builds the hidden window and its children, Run shows it and pumps messages until
// Procedure sets done_, and the destructor destroys it; `this` reaches Procedure as creation data.
class TextWindow {
 public:
  TextWindow(HWND owner, const core::Utf8Text& title, const core::Utf8Text& text) : owner_(owner) {
    detail::RegisterOnce(kClassName, &TextWindow::Procedure, 0, COLOR_BTNFACE,
                         detail::ClassIcon::kProgram);
    // The keys' table is aligned in columns: a fixed-pitch face keeps them.
    font_ = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
    // The button takes the system's message font, as dialogs do; being created rather than stock,
    // it is the font the destructor deletes.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    buttonFont_ = CreateFontIndirectW(&metrics.lfMessageFont);

    // The frame is grown around a 640 by 440 client area, so children placed within kWidth and
    // kHeight fit inside the borders and caption.
    RECT frame{0, 0, kWidth, kHeight};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    window_ = CreateWindowExW(WS_EX_DLGMODALFRAME, kClassName, detail::Utf8ToWide(title).c_str(),
                              style, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                              owner, nullptr, detail::Instance(), this);
    // From y 10 the edit box is 380 high, ending at 390 and leaving the bottom 50 pixels for the
    // button.
    text_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", WithCrLf(detail::Utf8ToWide(text)).c_str(),
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL |
                                ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                            10, 10, kWidth - 20, kHeight - 60, window_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTextId)),
                            detail::Instance(), nullptr);
    SendMessageW(text_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    // The button spans x 545 to 630 and y 400 to 428; its id IDCANCEL makes a click and Escape,
    // through IsDialogMessageW, close the window alike.
    HWND close = CreateWindowExW(
        0, L"BUTTON", L"Close", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, kWidth - 95,
        kHeight - 40, 85, 28, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDCANCEL)),
        detail::Instance(), nullptr);
    SendMessageW(close, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_), FALSE);
    detail::PlaceDialog(window_, owner);
  }

  ~TextWindow() {
    DestroyWindow(window_);
    DeleteObject(buttonFont_);
  }
  TextWindow(const TextWindow&) = delete;
  TextWindow& operator=(const TextWindow&) = delete;

  void Run() {
    if (owner_ != nullptr) EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOW);
    SetFocus(text_);
    SendMessageW(text_, EM_SETSEL, 0, 0);
    MSG message{};
    // The loop ends when done_ is set, or when GetMessageW returns 0 for WM_QUIT or -1 for an
    // error.
    while (!done_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
      if (IsDialogMessageW(window_, &message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    // A WM_QUIT taken off the queue here is posted again with its exit code, so the program's own
    // loop ends too.
    if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
    // The owner is enabled and activated before the destructor destroys this window, so activation
    // goes back to it.
    if (owner_ != nullptr) {
      EnableWindow(owner_, TRUE);
      SetActiveWindow(owner_);
    }
  }

 private:
  // The TextWindow is stored from the creation data at WM_NCCREATE; messages that come before it
  // find nullptr and go to DefWindowProcW.
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      SetWindowLongPtrW(
          window, GWLP_USERDATA,
          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<TextWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr) {
      // Closing only sets done_ for Run's loop; returning 0 from WM_CLOSE keeps DefWindowProcW
      // from destroying the window, which the destructor does.
      if ((message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) || message == WM_CLOSE) {
        self->done_ = true;
        return 0;
      }
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  HWND owner_;
  HFONT font_ = nullptr;
  HFONT buttonFont_ = nullptr;
  HWND window_ = nullptr;
  HWND text_ = nullptr;
  bool done_ = false;
};

}  // namespace

// No is the default button, so Enter does not answer yes; every result but IDYES gives false.
bool AskYesNo(TForm* owner, const std::string& ansiCaption, const core::Utf8Text& question) {
  const std::wstring text = detail::Utf8ToWide(question);
  const std::wstring caption = detail::AnsiToWide(ansiCaption);
  return MessageBoxW(OwnerWindow(owner), text.c_str(), caption.c_str(),
                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void ShowTextWindow(TForm* owner, const core::Utf8Text& title, const core::Utf8Text& text) {
  TextWindow window(owner != nullptr ? detail::FormHandle(*owner) : nullptr, title, text);
  window.Run();
}

}  // namespace widgets
