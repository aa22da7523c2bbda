// The clipboard in CF_UNICODETEXT, which every Windows program reads (and
// Windows converts for those that ask for ANSI text).
#include "widgets/win32/windows_p.h"

#include <cstring>

#include "platform/ansi.h"
#include "widgets/clipboard.h"

namespace widgets {

namespace {

// Another program may hold the clipboard for a moment: a few tries.
bool OpenClipboardSoon() {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (OpenClipboard(GetActiveWindow())) return true;
    Sleep(20);
  }
  return false;
}

void SetUnicodeText(const std::wstring& text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) detail::ThrowLastError("Cannot copy to the clipboard");
  void* data = GlobalLock(memory);
  if (data == nullptr) {
    GlobalFree(memory);
    detail::ThrowLastError("Cannot copy to the clipboard");
  }
  std::memcpy(data, text.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboardSoon()) {
    GlobalFree(memory);
    detail::ThrowLastError("Cannot open clipboard");
  }
  EmptyClipboard();
  const bool given = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  if (!given) GlobalFree(memory);
  CloseClipboard();
  if (!given) detail::ThrowLastError("Cannot copy to the clipboard");
}

}  // namespace

void SetClipboardText(const std::string& ansiText) { SetUnicodeText(detail::AnsiToWide(ansiText)); }

void SetClipboardUtf8Text(const core::Utf8Text& utf8Text) {
  SetUnicodeText(detail::Utf8ToWide(utf8Text));
}

}  // namespace widgets
