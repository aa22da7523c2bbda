// Announcements on Win32: a child of the form that shows nothing (a static
// control of no size) whose text, its accessible name, is the words to say;
// each new text raises the name-change and alert events that screen readers
// speak.
#include "widgets/win32/windows_p.h"

#include "widgets/announce.h"
#include "widgets/form.h"
#include "widgets/win32/control_p.h"

namespace widgets {

namespace {

constexpr int kAnnouncementId = 0x4E4E;

HWND AnnouncementWindow(const TForm& form, bool create) {
  HWND owner = detail::FormHandle(form);
  HWND window = GetDlgItem(owner, kAnnouncementId);
  if (window == nullptr && create) {
    window = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0,
                             owner, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAnnouncementId)),
                             detail::Instance(), nullptr);
  }
  return window;
}

}  // namespace

void Announce(TForm& form, const core::Utf8Text& text) {
  if (text.empty()) return;
  HWND window = AnnouncementWindow(form, true);
  if (window == nullptr) return;
  SetWindowTextW(window, detail::Utf8ToWide(text).c_str());
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
  NotifyWinEvent(EVENT_SYSTEM_ALERT, window, OBJID_CLIENT, CHILDID_SELF);
}

core::Utf8Text LastAnnouncement(const TForm& form) {
  HWND window = AnnouncementWindow(form, false);
  if (window == nullptr) return {};
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(text.size() - 1);
  return core::Utf8Text(detail::WideToUtf8(text));
}

}  // namespace widgets
