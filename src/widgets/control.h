#pragma once
// A control of a form (the string grid, the status bar): created on its form,
// which deletes it with itself, and drawn by a toolkit widget that the
// control owns and keeps to the component layer. The right button's release
// over a control opens its popup menu at the mouse; a hint, if given, shows
// as a tooltip while the mouse rests over it.

#include <string>

namespace widgets {

class TForm;
class TPopupMenu;

namespace detail {
class ControlWidget;
// The backend deletes a control's widget.
void DeleteControlWidget(ControlWidget* widget);
}  // namespace detail

class TControl {
 public:
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  // The name the control is known by outside the program (the toolkit's
  // object name, which tests and assistive tools look it up by).
  void SetName(const std::string& name);

  // The menu the right button's release opens; none when null.
  void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

  // The tooltip shown while the mouse rests over the control: what the user
  // can do there that nothing else on the screen tells. Lines are separated
  // by "\n"; empty for none.
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& ansiHint);

 protected:
  // Registers the control with `owner`, which then deletes it with itself
  // (no owner: the creator deletes it). `widget` draws the control; the
  // control deletes it.
  TControl(TForm* owner, detail::ControlWidget* widget);

  TForm* Owner() const { return owner_; }
  TPopupMenu* PopupMenu() const { return popupMenu_; }

 private:
  friend class TForm;
  friend class detail::ControlWidget;

  TForm* owner_;
  detail::ControlWidget* widget_;
  TPopupMenu* popupMenu_ = nullptr;
  std::string hint_;
};

}  // namespace widgets
