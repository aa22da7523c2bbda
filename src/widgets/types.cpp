#include "widgets/types.h"

namespace widgets {

namespace {

// The name a menu shows for a key code; empty for a key without one.
std::string KeyName(Word key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    return std::string(1, static_cast<char>(key));
  }
  static constexpr const char* kFunctionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                  "F7", "F8", "F9", "F10", "F11", "F12"};
  if (key >= VK_F1 && key < VK_F1 + 12) return kFunctionKeys[key - VK_F1];
  switch (key) {
    case VK_BACK: return "BkSp";
    case VK_TAB: return "Tab";
    case VK_RETURN: return "Enter";
    case VK_ESCAPE: return "Esc";
    case VK_SPACE: return "Space";
    case VK_PRIOR: return "PgUp";
    case VK_NEXT: return "PgDn";
    case VK_END: return "End";
    case VK_HOME: return "Home";
    case VK_LEFT: return "Left";
    case VK_UP: return "Up";
    case VK_RIGHT: return "Right";
    case VK_DOWN: return "Down";
    case VK_INSERT: return "Ins";
    case VK_DELETE: return "Del";
    default: return {};
  }
}

}  // namespace

TShortCut ShortCut(Word key, TShiftState shift) {
  // The key code has only the low byte; a wider one would run into the
  // modifier bits, so it makes no shortcut at all.
  if (key > 0xFF) return 0;
  TShortCut value = key;
  if (shift & ssShift) value |= scShift;
  if (shift & ssCtrl) value |= scCtrl;
  if (shift & ssAlt) value |= scAlt;
  return value;
}

std::string ShortCutToText(TShortCut shortCut) {
  const std::string name = KeyName(shortCut & 0xFF);
  if (name.empty()) return {};
  std::string text;
  if (shortCut & scShift) text += "Shift+";
  if (shortCut & scCtrl) text += "Ctrl+";
  if (shortCut & scAlt) text += "Alt+";
  return text + name;
}

}  // namespace widgets
