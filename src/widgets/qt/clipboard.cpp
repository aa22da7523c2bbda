#include "widgets/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "widgets/qt/qtconvert_p.h"

namespace widgets {

void SetClipboardText(const std::string& ansiText) {
  // setText replaces every format the clipboard held with plain text only.
  QGuiApplication::clipboard()->setText(detail::AnsiToQString(ansiText), QClipboard::Clipboard);
}

void SetClipboardUtf8Text(const core::Utf8Text& text) {
  QGuiApplication::clipboard()->setText(detail::Utf8ToQString(text), QClipboard::Clipboard);
}

}  // namespace widgets
