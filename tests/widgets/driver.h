#pragma once
// What a component test does to the components and reads back, the same
// calls on every backend: driver_qt.cpp drives the Qt widgets on Qt's
// offscreen platform, driver_win32.cpp sends Windows' own messages to the
// Win32 backend's windows (under Wine on a private X server). A test written
// against these calls and the components' public API compiles into both
// suites (tests/widgets/components).
//
// Points are in a control's client coordinates (inside its frame), as
// CellRect and MouseToCell give them; colours are explicit RGB values as
// ColorToRGB gives them.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/text.h"
#include "platform/color.h"
#include "widgets/screenplacement.h"
#include "widgets/types.h"

namespace widgets {
class TControl;
class TForm;
class TLookupDialog;
class TPopupMenu;
class TStatusBar;
}  // namespace widgets

namespace testing_support {

using widgets::TPoint;

// The backend the tests run on, for the rows of a table that differ by
// platform on purpose.
enum class Backend { kQt, kWin32 };
Backend CurrentBackend();

// ---- Keys and the mouse ----

// A key pressed and released on the control as the user presses it, with
// the modifiers of `shift` held (a letter is its upper-case code).
void SendKey(widgets::TControl& control, widgets::Word key, widgets::TShiftState shift = 0);

void Press(widgets::TControl& control, widgets::TMouseButton button, TPoint at,
           widgets::TShiftState shift = 0);
void Release(widgets::TControl& control, widgets::TMouseButton button, TPoint at);
// The mouse moved to `at`, the left button held or not.
void MoveMouse(widgets::TControl& control, TPoint at, bool leftHeld);
// The second press of a double click (the first was an ordinary press and
// release), and its release.
void DoubleClick(widgets::TControl& control, TPoint at);

// ---- What is shown ----

// The control's client area as it paints itself now.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<platform::TColor> pixels;  // row by row
  platform::TColor At(TPoint at) const {
    return pixels.at(static_cast<std::size_t>(at.Y * width + at.X));
  }
};
Picture Grab(widgets::TControl& control);
// One pixel of it.
inline platform::TColor PixelAt(widgets::TControl& control, TPoint at) {
  return Grab(control).At(at);
}

// The keyboard focus: given to the form's window (its active control gets
// it), taken from the control (to no other control of the window), and
// whether the control has it.
void Activate(widgets::TForm& form);
void TakeFocusAway(widgets::TControl& control);
bool HasFocus(const widgets::TControl& control);

// Lets the backend handle what is waiting (repaints, posted work, events).
void ProcessEvents();

// The control's rectangle in its form's client area, as the toolkit has it.
widgets::ScreenRect ControlBounds(const widgets::TControl& control);

// The form's window as the toolkit shows it: the caption (UTF-8), the
// client area's size, the outer frame on the screen.
std::string ShownCaption(const widgets::TForm& form);
widgets::ScreenSize ShownClientSize(const widgets::TForm& form);
widgets::ScreenRect ShownFrame(const widgets::TForm& form);
// The work area of the primary screen, and of the screen the form is on.
widgets::ScreenRect PrimaryWorkArea();
widgets::ScreenRect WorkAreaOf(const widgets::TForm& form);

// The columns [left, right) panel `index` of a status bar takes, as the
// toolkit lays them out.
struct PanelSpan {
  int left = 0;
  int right = 0;
};
PanelSpan ShownPanelSpan(const widgets::TStatusBar& bar, int index);

// ---- Menus ----

// An item of an open menu as the toolkit shows it: text ("&" marks the
// mnemonic, a tab before the shortcut), and its states.
struct ShownItem {
  std::string text;  // UTF-8
  bool separator = false;
  bool enabled = true;
  bool checked = false;
  std::vector<ShownItem> submenu;
};

struct OpenedMenu {
  std::vector<ShownItem> items;
  widgets::ScreenPoint at;  // the menu's top-left corner on the screen
};

// Opens `menu` at the screen point, reads what it shows, then presses
// `keys` in it (each a key code; a letter is typed as the user types it);
// whatever is still open after them is closed with Esc. Returns what was
// read, once the menu has closed and a chosen command has run.
OpenedMenu OpenMenu(widgets::TPopupMenu& menu, int screenX, int screenY,
                    const std::vector<widgets::Word>& keys);
// Whether a popup menu is open now.
bool MenuIsOpen();

// ---- Modal boxes ----

// The outer frame of the first modal box that `open` opens, as it stands
// when it first shows; the box is then cancelled.
widgets::ScreenRect ModalFrame(const std::function<void()>& open);

// The lookup box while it is open (lookupdialog.h).
class LookupBox {
 public:
  virtual ~LookupBox() = default;
  // Typed character by character.
  virtual void Type(const std::string& utf8) = 0;
  // Pasted over the selection, as the clipboard's text.
  virtual void Paste(const std::string& utf8) = 0;
  // A key pressed in the line (Up, Down, Enter, Esc...).
  virtual void Key(widgets::Word key) = 0;

  virtual bool IsOpen() = 0;
  virtual std::string Text() = 0;
  virtual std::vector<std::string> Rows() = 0;  // the list's rows
  virtual int CurrentRow() = 0;                 // -1 for none
  virtual bool OkEnabled() = 0;
  // What a screen reader is given as the line's description.
  virtual std::string Description() = 0;
  virtual widgets::ScreenRect Frame() = 0;
};

// Executes `dialog` over `owner` (may be null) and runs the steps inside
// its modal loop, each after the input of the one before has been handled;
// the box is cancelled after the last step if it is still open. Returns
// what Execute returned.
bool RunLookupBox(widgets::TLookupDialog& dialog, widgets::TForm* owner,
                  const std::vector<std::function<void(LookupBox&)>>& steps);

}  // namespace testing_support
