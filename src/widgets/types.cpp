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
  if (key >= KeyCode(VirtualKey::kF1) && key < KeyCode(VirtualKey::kF1) + 12)
    return kFunctionKeys[key - KeyCode(VirtualKey::kF1)];
  switch (static_cast<VirtualKey>(key)) {
    case VirtualKey::kBack: return "BkSp";
    case VirtualKey::kTab: return "Tab";
    case VirtualKey::kReturn: return "Enter";
    case VirtualKey::kEscape: return "Esc";
    case VirtualKey::kSpace: return "Space";
    case VirtualKey::kPageUp: return "PgUp";
    case VirtualKey::kPageDown: return "PgDn";
    case VirtualKey::kEnd: return "End";
    case VirtualKey::kHome: return "Home";
    case VirtualKey::kLeft: return "Left";
    case VirtualKey::kUp: return "Up";
    case VirtualKey::kRight: return "Right";
    case VirtualKey::kDown: return "Down";
    case VirtualKey::kInsert: return "Ins";
    case VirtualKey::kDelete: return "Del";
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
