#pragma once
// Internal to the component layer: where the program's values meet Qt's.
// Every conversion between ANSI bytes, TFont, TColor and Qt types is here.

#include <string>

#include <QColor>
#include <QFont>
#include <QString>

#include "platform/color.h"
#include "widgets/font.h"

namespace widgets::detail {

// ANSI (code page 932) bytes to a QString and back.
QString AnsiToQString(const std::string& ansi);
std::string QStringToAnsi(const QString& text);

// The Qt colour a program colour stands for now (system colours through the
// application palette).
QColor ToQColor(platform::TColor color);
platform::TColor FromQColor(const QColor& color);

// The Qt font for a program font: face decoded and mapped to an installed
// equivalent, height by the Windows sign convention, pitch, style bits.
QFont ToQFont(const TFont& font);

}  // namespace widgets::detail
