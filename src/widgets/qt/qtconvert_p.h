#pragma once
// Internal to the component layer: where the program's values meet Qt's.
// Every conversion between ANSI bytes, TFont, TColor, key codes and Qt types
// is here.

#include <string>

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "core/text.h"
#include "platform/color.h"
#include "widgets/font.h"
#include "widgets/types.h"

class QKeyEvent;

namespace widgets::detail {

// UTF-8 text to a QString and back: where the program's UTF-8 meets Qt.
QString Utf8ToQString(const core::Utf8Text& text);
core::Utf8Text QStringToUtf8(const QString& text);

// ANSI (code page 932) bytes to a QString and back. Every byte counts, a
// zero byte included.
QString AnsiToQString(const std::string& ansi);
std::string QStringToAnsi(const QString& text);

// Bytes in the code page of a font character set (128 -> 932, 0 -> 1252, …)
// to a QString: what a text drawn in a font of that character set shows.
QString CharsetToQString(const std::string& bytes, int charset);
// The same, with `noCharacter` for each byte that is no character of its own
// in that code page (a lone lead byte, an unassigned byte) in place of U+FFFD.
QString CharsetToQString(const std::string& bytes, int charset, QChar noCharacter);

// The Qt colour a program colour stands for now (system colours through the
// application palette, clNone transparent).
QColor ToQColor(platform::TColor color);
// The explicit colour of a Qt colour; a fully transparent one is clNone.
platform::TColor FromQColor(const QColor& color);

// A rectangle of the program (right and bottom exclusive) as a Qt rectangle.
inline QRect ToQRect(const TRect& rect) {
  return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

// The Qt font for a program font: face decoded and mapped to an installed
// equivalent, height by the Windows sign convention, pitch, style bits.
QFont ToQFont(const TFont& font);

// The Windows virtual-key code of a key event (letters and digits as their
// upper-case ASCII codes); 0 for a key that has none.
Word ToVirtualKey(const QKeyEvent& event);

// The shift state of modifiers and held mouse buttons.
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = {});

}  // namespace widgets::detail
