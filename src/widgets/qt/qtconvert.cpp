/*
 * Converts the program's own values to Qt's and back: text goes through core::Utf8Text whatever
 * its source encoding, colours resolve system indexes against the application palette, fonts turn
 * Windows-style heights into pixel sizes, and key events become Windows virtual-key codes plus a
 * shift state. The conversions are plain functions that share no state, except the cache of pixel
 * sizes kept by PixelSizeForCellHeight for the life of the process. Each text conversion reaches
 * QString through Utf8ToQString or leaves it through QStringToUtf8, so UTF-8 is the one meeting
 * point of every encoding.
 */
#include "widgets/qt/qtconvert_p.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

#include "platform/ansi.h"
#include "platform/charsets.h"

namespace widgets::detail {

// QString::fromStdString reads its bytes as UTF-8, so the units pass over without another decoding
// step.
QString Utf8ToQString(const core::Utf8Text& text) { return QString::fromStdString(text.Units()); }

core::Utf8Text QStringToUtf8(const QString& text) { return core::Utf8Text(text.toStdString()); }

// ANSI text becomes UTF-8 first and only then a QString; QStringToAnsi below takes the same road
// backwards.
QString AnsiToQString(const std::string& ansi) { return Utf8ToQString(platform::AnsiToUtf8(ansi)); }

std::string QStringToAnsi(const QString& text) { return platform::Utf8ToAnsi(QStringToUtf8(text)); }

QString CharsetToQString(const std::string& bytes, int charset) {
  return Utf8ToQString(platform::DecodeToUtf8(bytes, platform::CodePageOfCharset(charset)));
}

// The substitute character is turned into UTF-8 text before DecodeToUtf8 receives it, like every
// other text the decoder is given.
QString CharsetToQString(const std::string& bytes, int charset, QChar noCharacter) {
  return Utf8ToQString(platform::DecodeToUtf8(bytes, platform::CodePageOfCharset(charset),
                                              QStringToUtf8(QString(noCharacter))));
}

namespace {

// The palette entry that stands for a Windows system colour on this desktop.
QColor SystemQColor(int index) {
  // The palette is read at each call, so a palette change takes effect at the next conversion
  // without any refresh.
  const QPalette palette = QGuiApplication::palette();
  switch (index) {
    case platform::syscolor::ScrollBar: return palette.color(QPalette::Button);
    case platform::syscolor::Background:  // the desktop
    case platform::syscolor::AppWorkSpace: return palette.color(QPalette::Dark);
    case platform::syscolor::ActiveCaption:
    case platform::syscolor::GradientActiveCaption:
    case platform::syscolor::Highlight:
    case platform::syscolor::MenuHighlight: return palette.color(QPalette::Highlight);
    case platform::syscolor::InactiveCaption:
    case platform::syscolor::GradientInactiveCaption:
      return palette.color(QPalette::Inactive, QPalette::Highlight);
    case platform::syscolor::Menu:
    case platform::syscolor::ActiveBorder:
    case platform::syscolor::InactiveBorder:
    case platform::syscolor::MenuBar: return palette.color(QPalette::Window);
    case platform::syscolor::Window: return palette.color(QPalette::Base);
    case platform::syscolor::WindowFrame: return palette.color(QPalette::Shadow);
    case platform::syscolor::MenuText: return palette.color(QPalette::WindowText);
    case platform::syscolor::WindowText: return palette.color(QPalette::Text);
    case platform::syscolor::CaptionText:
    case platform::syscolor::HighlightText: return palette.color(QPalette::HighlightedText);
    case platform::syscolor::BtnFace: return palette.color(QPalette::Button);
    case platform::syscolor::BtnShadow: return palette.color(QPalette::Dark);
    case platform::syscolor::GrayText:
    case platform::syscolor::InactiveCaptionText:
      return palette.color(QPalette::Disabled, QPalette::Text);
    case platform::syscolor::BtnText: return palette.color(QPalette::ButtonText);
    case platform::syscolor::BtnHighlight: return palette.color(QPalette::Light);
    case platform::syscolor::DkShadow3D: return palette.color(QPalette::Shadow);
    case platform::syscolor::Light3D: return palette.color(QPalette::Midlight);
    case platform::syscolor::InfoText: return palette.color(QPalette::ToolTipText);
    case platform::syscolor::InfoBk: return palette.color(QPalette::ToolTipBase);
    case platform::syscolor::HotLight: return palette.color(QPalette::Link);
    default:  // an index Windows does not define reads as black there too
      return QColor(Qt::black);
  }
}

}  // namespace

QColor ToQColor(platform::TColor color) {
  // clNone becomes fully transparent, and FromQColor turns any colour with alpha 0 back into
  // clNone, so the two survive a round trip.
  if (color == platform::clNone) return QColor(Qt::transparent);
  // A system colour is not a fixed RGB value: it follows the desktop's palette at the moment of
  // conversion.
  if (platform::IsSystemColor(color)) return SystemQColor(platform::SystemColorIndex(color));
  return QColor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
}

platform::TColor FromQColor(const QColor& color) {
  // Only alpha 0 becomes clNone; a partly transparent colour loses its alpha. toRgb gives red,
  // green and blue components even for a colour given in another spec.
  if (color.alpha() == 0) return platform::clNone;
  const QColor rgb = color.toRgb();
  return platform::Rgb(rgb.red(), rgb.green(), rgb.blue());
}

namespace {

constexpr int kMaxPixelSize = kMaxDrawnFontHeight;

int ClampPixelSize(long long px) {
  // setPixelSize needs a positive size, so 0 or less becomes 1; the long long argument lets a
  // negated int height arrive without overflow.
  return static_cast<int>(std::clamp<long long>(px, 1, kMaxPixelSize));
}

// The font is taken by value, so setting the pixel size here never alters the caller's font.
int LineHeight(QFont font, int px) {
  font.setPixelSize(px);
  return QFontMetrics(font).height();
}

// The pixel size whose line height (ascent + descent) is closest to a
// Windows cell height; on a tie the smaller size, as a cell height is a
// bound the text should not exceed. The line height grows with the pixel
// size, so a binary search finds the first size that reaches the height.
int PixelSizeForCellHeight(const QFont& font, int cellHeight) {
  using Key = std::tuple<QString, int, bool, int>;
  // The cache lives for the whole process and grows by one entry for each new family, weight,
  // italic and height; underline and strike-out are not part of the key.
  static std::map<Key, int> cache;
  const Key key{font.family(), font.weight(), font.italic(), cellHeight};
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  int low = 1;
  // The search runs over 1 to the clamped cell height; when no size in that range reaches the
  // height, low ends at that top size.
  int high = ClampPixelSize(cellHeight);
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (LineHeight(font, mid) >= cellHeight) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  int best = low;
  // Example with cell height 16: if size 13 is the first to reach it with a line height of 17 and
  // size 12 gives 14, then 16 − 14 = 2 > 17 − 16 = 1 and 13 stays; had size 12 given 15, the tie 1
  // ≤ 1 picks 12.
  if (low > 1 && cellHeight - LineHeight(font, low - 1) <= LineHeight(font, low) - cellHeight) {
    best = low - 1;
  }
  cache.emplace(key, best);
  return best;
}

}  // namespace

QFont ToQFont(const TFont& font) {
  // The result starts as a default QFont, so an empty name keeps the application's default family.
  QFont result;
  if (!font.Name().empty()) result.setFamily(AnsiToQString(font.Name()));
  result.setBold((font.Style() & fsBold) != 0);
  result.setItalic((font.Style() & fsItalic) != 0);
  result.setUnderline((font.Style() & fsUnderline) != 0);
  result.setStrikeOut((font.Style() & fsStrikeOut) != 0);
  // Pitch 2 asks for a fixed-pitch face, 1 for a proportional one; any other value leaves the
  // default.
  if (font.Pitch() == 2) {
    result.setFixedPitch(true);
    result.setStyleHint(QFont::Monospace);
  } else if (font.Pitch() == 1) {
    result.setFixedPitch(false);
  }
  // Windows: a negative height is the character height, a positive one the
  // cell height (line height) and 0 the default size.
  const int height = DrawnFontHeight(font.Height());
  // A height of 0 sets no pixel size, so the default font's size stays.
  if (height < 0) {
    // Example: −13 becomes a 13-pixel character height, clamped like any other size.
    result.setPixelSize(ClampPixelSize(-static_cast<long long>(height)));
  } else if (height > 0) {
    // The family, bold and italic set above are already in `result`, so the search measures the
    // face that will really be drawn.
    result.setPixelSize(PixelSizeForCellHeight(result, height));
  }
  return result;
}

namespace {

// Keys of a US layout whose shifted symbols Qt reports instead of the key:
// Windows reports the key itself, with Shift in the shift state.
Word VirtualKeyOfSymbol(int qtKey) {
  // The shifted and unshifted symbol of one key give the same code; any other key gives 0.
  switch (qtKey) {
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 0xBA;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 0xBB;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 0xBC;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 0xBD;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 0xBE;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 0xBF;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 0xC0;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 0xDB;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 0xDC;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 0xDD;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 0xDE;
    default: return 0;
  }
}

}  // namespace

Word ToVirtualKey(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<Word>(key);  // 'A'..'Z'
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    // Keypad digits take the codes starting at 0x60 instead, so keypad 5 gives 0x60 + 5 = 0x65
    // while the top-row 5 gives '5'.
    if (event.modifiers() & Qt::KeypadModifier) return static_cast<Word>(0x60 + key - Qt::Key_0);
    return static_cast<Word>(key);
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    return static_cast<Word>(KeyCode(VirtualKey::kF1) + key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return KeyCode(VirtualKey::kBack);
    case Qt::Key_Tab:
    // Shift+Tab comes from Qt as Backtab but reports the Tab key; the Shift reaches the receiver
    // through ToShiftState.
    case Qt::Key_Backtab: return KeyCode(VirtualKey::kTab);
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCode(VirtualKey::kReturn);
    case Qt::Key_Escape: return KeyCode(VirtualKey::kEscape);
    case Qt::Key_Space: return KeyCode(VirtualKey::kSpace);
    case Qt::Key_PageUp: return KeyCode(VirtualKey::kPageUp);
    case Qt::Key_PageDown: return KeyCode(VirtualKey::kPageDown);
    case Qt::Key_End: return KeyCode(VirtualKey::kEnd);
    case Qt::Key_Home: return KeyCode(VirtualKey::kHome);
    case Qt::Key_Left: return KeyCode(VirtualKey::kLeft);
    case Qt::Key_Up: return KeyCode(VirtualKey::kUp);
    case Qt::Key_Right: return KeyCode(VirtualKey::kRight);
    case Qt::Key_Down: return KeyCode(VirtualKey::kDown);
    case Qt::Key_Insert: return KeyCode(VirtualKey::kInsert);
    case Qt::Key_Delete: return KeyCode(VirtualKey::kDelete);
    case Qt::Key_Menu: return KeyCode(VirtualKey::kApps);
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Print: return 0x2C;
    case Qt::Key_Meta: return 0x5B;
    case Qt::Key_NumLock: return 0x90;
    case Qt::Key_ScrollLock: return 0x91;
    // Keys with no entry above go to the symbol table, whose 0 means no virtual key.
    default: return VirtualKeyOfSymbol(key);
  }
}

// Only Shift, Alt and Ctrl and the left, right and middle buttons are carried over; other
// modifiers, such as Meta, and other buttons are dropped.
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

}  // namespace widgets::detail
