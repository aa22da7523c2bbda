// The lookup box on Win32: a modal window with a labelled edit line above a
// labelled list box, OK and Cancel below. The line keeps the keyboard focus;
// Up, Down, Page Up and Page Down move through the list meanwhile.
#include "widgets/win32/windows_p.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "widgets/application.h"
#include "widgets/form.h"
#include "widgets/lookupdialog.h"
#include "widgets/shared/lookuptexts.h"
#include "widgets/win32/control_p.h"
#include "widgets/win32/msaa_p.h"

namespace widgets {

namespace {

// One window class, registered once, serves every lookup box.
constexpr const wchar_t* kClassName = L"CharthosLookup";
// The control IDs that Procedure's WM_COMMAND dispatches on.
constexpr int kLineId = 101;
constexpr int kListId = 102;
// Narrow enough not to cover most of the chart.
constexpr int kWidth = 340;
// kWidth by kHeight is the client area; AdjustWindowRectEx grows it into the outer frame.
constexpr int kHeight = 280;

// One modal run of the lookup box. The constructor builds the window and controls and fills the
// list, Run loops until done_, and Text and Chosen are read afterwards. The destructor releases
// the window and font.
class LookupBox {
 public:
  // The dialog's callbacks and texts are copied, so no reference to the dialog is kept.
  LookupBox(HWND owner, const TLookupDialog& dialog)
      : owner_(owner),
        lookup_(dialog.OnLookup),
        act_(dialog.OnAct),
        nothingToTake_(dialog.NothingToTake) {
    RegisterOnce();
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    // When CreateFontIndirectW fails, font_ stays null, the controls keep the system font, and
    // nothing is deleted.
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);

    RECT frame{0, 0, kWidth, kHeight};
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
    // The box is created hidden at 0,0. PlaceDialog moves it and Run shows it, and `this` reaches
    // Procedure through WM_NCCREATE.
    window_ = detail::CheckedWindow(
        CreateWindowExW(WS_EX_DLGMODALFRAME, kClassName, detail::Utf8ToWide(dialog.Caption).c_str(),
                        style, 0, 0, frame.right - frame.left, frame.bottom - frame.top, owner,
                        nullptr, detail::Instance(), this),
        "Cannot create the lookup box");
    // A throw leaves the constructor unfinished, so the destructor never runs; the window and font
    // are released here before rethrowing.
    try {
      AddControls(dialog);
    } catch (...) {
      DestroyWindow(window_);
      if (font_ != nullptr) DeleteObject(font_);
      throw;
    }
    detail::PlaceDialog(window_, owner);
    // The list is filled for the starting text before the box is shown.
    ShowChoices();
    // Selecting the whole line lets the first keystroke replace it.
    SendMessageW(line_, EM_SETSEL, 0, -1);
  }

  void AddControls(const TLookupDialog& dialog) {
    // Layout from the top: label at y 10, line at 30, list label at 62, then the list from 82.
    // With kHeight 280 the list is 148 high and ends at 230, and the buttons span 240 to 268.
    Add(L"STATIC", detail::Utf8ToWide(dialog.TextLabel), 0, 10, 10, kWidth - 20, 18, 0);
    line_ = Add(L"EDIT",
                detail::Utf8ToWide(detail::CutToLength(OneLine(dialog.Text()), dialog.MaxLength)),
                WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 10, 30, kWidth - 20, 24, kLineId);
    // A single-line edit would keep a paste's first line only.
    SetWindowSubclass(line_, &LineProcedure, 1, 0);
    // A negative MaxLength clamps to 0, which EM_LIMITTEXT takes as the edit control's largest
    // limit.
    SendMessageW(line_, EM_LIMITTEXT, static_cast<WPARAM>(std::max(dialog.MaxLength, 0)), 0);
    Add(L"STATIC", detail::Utf8ToWide(dialog.ChoicesLabel), 0, 10, 62, kWidth - 20, 18, 0);
    // LBS_NOTIFY makes the list send the LBN_SELCHANGE and LBN_DBLCLK that Procedure handles.
    // LBS_NOINTEGRALHEIGHT keeps the height exact rather than rounded to whole rows.
    list_ = Add(L"LISTBOX", L"",
                WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 10, 82,
                kWidth - 20, kHeight - 132, kListId);
    // BS_DEFPUSHBUTTON together with IsDialogMessageW turns Enter in the line into IDOK.
    ok_ = Add(L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, kWidth - 190, kHeight - 40, 85, 28,
              IDOK);
    Add(L"BUTTON", L"Cancel", WS_TABSTOP | BS_PUSHBUTTON, kWidth - 95, kHeight - 40, 85, 28,
        IDCANCEL);
  }

  // Destroying the box destroys its child controls first, so the font they use is deleted only
  // after them.
  ~LookupBox() {
    DestroyWindow(window_);
    if (font_ != nullptr) DeleteObject(font_);
  }
  LookupBox(const LookupBox&) = delete;
  LookupBox& operator=(const LookupBox&) = delete;

  // Runs the box modal over its owner; true when a choice was taken.
  bool Run() {
    // A disabled owner takes no input, which is what makes the box modal.
    if (owner_ != nullptr) EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOW);
    SetFocus(line_);
    MSG message{};
    // The loop ends when done_ is set, or when GetMessageW returns 0 for WM_QUIT or -1 on error.
    while (!done_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
      // Up, Down, Page Up and Page Down typed in the line go to the list instead and never reach
      // the edit control.
      if (message.message == WM_KEYDOWN && message.hwnd == line_ && PassToList(message)) continue;
      // IsDialogMessageW handles Tab, Enter and Escape among the box's controls.
      if (IsDialogMessageW(window_, &message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    // A quit asked for meanwhile belongs to the main loop.
    if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
    // The owner is re-enabled before the box is destroyed, so activation can return to it.
    if (owner_ != nullptr) {
      EnableWindow(owner_, TRUE);
      SetActiveWindow(owner_);
    }
    // chosen_ is set only by TakeChoice, on a row that is not an action.
    return chosen_ >= 0;
  }

  std::string Text() const {
    // The extra unit holds the terminator GetWindowTextW writes; the resize drops it.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(line_)) + 1, L'\0');
    GetWindowTextW(line_, text.data(), static_cast<int>(text.size()));
    text.resize(text.size() - 1);
    return detail::WideToUtf8(text);
  }
  int Chosen() const { return chosen_; }

 private:
  static void RegisterOnce() {
    detail::RegisterOnce(kClassName, &LookupBox::Procedure, 0, COLOR_BTNFACE,
                         detail::ClassIcon::kProgram);
  }

  HWND Add(const wchar_t* kind, const std::wstring& text, DWORD style, int x, int y, int width,
           int height, int id) {
    // Each control is a visible child that carries its ID in the HMENU argument.
    HWND control = detail::CheckedWindow(
        CreateWindowExW(0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                        window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        detail::Instance(), nullptr),
        "Cannot create the lookup box");
    // Without the message font (null), the system's.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return control;
  }

  // The text goes UTF-8 to UTF-16, through OneLineText, and back again.
  static core::Utf8Text OneLine(const core::Utf8Text& text) {
    const std::wstring wide = detail::Utf8ToWide(text);
    const std::u16string joined = detail::OneLineText(
        std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
    return core::Utf8Text(detail::WideToUtf8(
        std::wstring_view(reinterpret_cast<const wchar_t*>(joined.data()), joined.size())));
  }

  // The clipboard's text, or nothing when it holds none.
  static std::optional<std::wstring> ClipboardText(HWND window) {
    // While another window holds the clipboard, OpenClipboard fails and the paste does nothing.
    if (!OpenClipboard(window)) return std::nullopt;
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
        // wcsnlen is bounded by the block's size, so text without a terminator is not read past
        // the block.
        text = std::wstring(units, wcsnlen(units, GlobalSize(data) / sizeof(wchar_t)));
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
    return text;
  }

  // The line's paste: one line of the clipboard's text (OneLineText), over
  // the selection, as long as the line's limit lets it.
  static LRESULT CALLBACK LineProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR id, DWORD_PTR) {
    // Returning without DefSubclassProc keeps the edit control's own paste from running.
    // EM_REPLACESEL with TRUE makes the paste undoable.
    if (message == WM_PASTE) {
      if (const std::optional<std::wstring> text = ClipboardText(window)) {
        const std::u16string joined = detail::OneLineText(
            std::u16string_view(reinterpret_cast<const char16_t*>(text->data()), text->size()));
        // Each char16_t becomes one wchar_t, both 16-bit UTF-16 units on Windows.
        const std::wstring line(joined.begin(), joined.end());
        SendMessageW(window, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
      }
      return 0;
    }
    // The subclass is removed at WM_NCDESTROY, the last message the control receives.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, &LineProcedure, id);
    return DefSubclassProc(window, message, wParam, lParam);
  }

  // Returning true means the key was consumed; the list gets the same key message, as if pressed
  // in it.
  bool PassToList(const MSG& message) {
    switch (message.wParam) {
      case VK_UP:
      case VK_DOWN:
      case VK_PRIOR:
      case VK_NEXT: SendMessageW(list_, WM_KEYDOWN, message.wParam, message.lParam); return true;
      default: return false;
    }
  }

  void ShowChoices() {
    TLookupChoices choices;
    const std::string text = Text();
    // lookup_ runs inside Dispatch, as act_ does in TakeChoice. With no lookup_ set, choices stay
    // default and the list stays empty.
    Dispatch([&] {
      if (lookup_) choices = lookup_(core::Utf8Text(text));
    });
    SendMessageW(list_, LB_RESETCONTENT, 0, 0);
    for (const core::Utf8Text& item : choices.Items) {
      SendMessageW(list_, LB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(detail::Utf8ToWide(item).c_str()));
    }
    hasChoices_ = !choices.Items.empty();
    firstAction_ = choices.FirstAction;
    // Shown where the choices would be, one row a line, but nothing to pick.
    if (!hasChoices_) {
      for (const core::Utf8Text& line : detail::MessageRows(choices.Message)) {
        SendMessageW(list_, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(detail::Utf8ToWide(line).c_str()));
      }
    }
    // The first row is selected when there are choices, none (-1) otherwise, and OK is enabled
    // only with choices.
    SendMessageW(list_, LB_SETCURSEL, hasChoices_ ? 0 : static_cast<WPARAM>(-1), 0);
    EnableWindow(ok_, hasChoices_ ? TRUE : FALSE);
    // The text a failed take announces is worked out now for these choices.
    nothingToTakeText_ = detail::NothingToTakeText(nothingToTake_, choices);
    Describe(detail::ChoicesSummary(choices));
  }

  // The choice Up, Down or the mouse picked, with its place in the list.
  void DescribePick() {
    // LB_GETCURSEL returns LB_ERR (-1) when nothing is selected.
    const auto row = static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0));
    if (!hasChoices_ || row < 0) return;
    const auto length = static_cast<int>(SendMessageW(list_, LB_GETTEXTLEN, row, 0));
    if (length < 0) return;
    std::wstring item(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list_, LB_GETTEXT, row, reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<std::size_t>(length));
    const auto count = static_cast<int>(SendMessageW(list_, LB_GETCOUNT, 0, 0));
    Describe(detail::PickText(row, count, core::Utf8Text(detail::WideToUtf8(item))));
  }

  // What a screen reader hears of the list while the focus stays in the
  // line: the line's description.
  void Describe(const core::Utf8Text& text) {
    // Repeating the current description is skipped; TakeChoice clears it first to get past this.
    if (text == description_) return;
    description_ = text;
    detail::SetAccessibleDescription(line_, text.Units());
  }

  void TakeChoice() {
    const auto row = static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0));
    if (!hasChoices_ || row < 0) {
      // Not without a sign: the list shows why, and a screen reader hears
      // it, again at every press.
      MessageBeep(MB_OK);
      if (!nothingToTakeText_.empty()) {
        // Clearing first makes the same text differ from description_, so it is set anew at every
        // press.
        Describe(core::Utf8Text());
        Describe(nothingToTakeText_);
      }
      return;
    }
    // A row IsAction counts as an action runs act_ with the line's text and row, and the box stays
    // open. Any other row ends the run as the choice.
    if (detail::IsAction(firstAction_, row)) {
      const core::Utf8Text text(Text());
      Dispatch([&] {
        if (act_) act_(text, row);
      });
      return;
    }
    chosen_ = row;
    done_ = true;
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      // lpCreateParams is the LookupBox given to CreateWindowExW; messages before WM_NCCREATE fall
      // through to DefWindowProcW.
      SetWindowLongPtrW(
          window, GWLP_USERDATA,
          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<LookupBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr) {
      switch (message) {
        case WM_COMMAND:
          switch (LOWORD(wParam)) {
            case kLineId:
              // Every edit of the line runs the lookup again.
              if (HIWORD(wParam) == EN_CHANGE) self->ShowChoices();
              return 0;
            case kListId:
              if (HIWORD(wParam) == LBN_DBLCLK) self->TakeChoice();
              if (HIWORD(wParam) == LBN_SELCHANGE) {
                // Message rows cannot be picked: a selection the user makes among them is cleared
                // at once.
                if (!self->hasChoices_) {
                  SendMessageW(self->list_, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
                } else {
                  self->DescribePick();
                }
              }
              return 0;
            // IDOK comes from the button or from Enter through IsDialogMessageW.
            case IDOK: self->TakeChoice(); return 0;
            // Cancel, Escape or the close box end the run with chosen_ still -1, so Run returns
            // false. The destructor destroys the window.
            case IDCANCEL: self->done_ = true; return 0;
            default: break;
          }
          break;
        case WM_CLOSE: self->done_ = true; return 0;
        default: break;
      }
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  HWND owner_;
  std::function<TLookupChoices(const core::Utf8Text&)> lookup_;
  std::function<void(const core::Utf8Text&, int)> act_;
  core::Utf8Text nothingToTake_;
  core::Utf8Text nothingToTakeText_;
  core::Utf8Text description_;
  HFONT font_ = nullptr;
  HWND window_ = nullptr;
  HWND line_ = nullptr;
  HWND list_ = nullptr;
  HWND ok_ = nullptr;
  bool hasChoices_ = false;
  std::size_t firstAction_ = static_cast<std::size_t>(-1);
  bool done_ = false;
  // -1 until TakeChoice takes a row.
  int chosen_ = -1;
};

}  // namespace

bool TLookupDialog::Execute(TForm* owner) {
  // Without a form the box has no owner, and Run skips disabling one.
  LookupBox box(owner != nullptr ? detail::FormHandle(*owner) : nullptr, *this);
  const bool taken = box.Run();
  // The line's text is kept even when the run is cancelled; itemIndex_ is -1 unless a choice was
  // taken.
  text_ = core::Utf8Text(box.Text());
  itemIndex_ = taken ? box.Chosen() : -1;
  return taken;
}

}  // namespace widgets
