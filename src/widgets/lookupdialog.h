#pragma once
// A small modal box that finds something from a line of text: the line, and
// below it, live as the text changes, the choices the program finds for it.
// Up and Down (or the mouse) pick a choice; Enter or OK takes it, Esc or
// Cancel takes none. Items may also be actions done in the box (a copy),
// after the choices: taking one does it and the box stays open. With no choice for the text, the
// list shows the program's message instead and OK is disabled. The line is one line: a pasted
// text's line breaks become blanks.
//
// The keyboard focus stays in the line throughout. A screen reader hears the
// choices as the line's description, which follows the list: the summary of
// the choices when they change, the picked choice when Up or Down picks one,
// and, when Enter finds nothing to take, why.
//
// Every text of this box is UTF-8, unlike the rest of the component layer:
// what the user types goes to the program as typed, without passing through
// the ANSI code page, which lacks most characters.

#include <cstddef>
#include <functional>
#include <vector>

#include "core/text.h"

namespace widgets {

class TForm;

// What the box lists for a text: one line per choice, or, when there is
// none, a message in the list's place, one row per line of it ("\n" between
// lines; none for no message). Summary is what a screen reader hears of the
// list as it changes (the first item or the message without one).
struct TLookupChoices {
  std::vector<core::Utf8Text> Items;
  core::Utf8Text Message;
  core::Utf8Text Summary;
  // The items from this index on are things done in the box (a copy):
  // taking one hands it to OnAct and leaves the box open as it is. At or
  // past the end of Items, as by default, every item is a choice that
  // closes the box.
  std::size_t FirstAction = static_cast<std::size_t>(-1);
};

class TLookupDialog {
 public:
  // Title, the line's label and the list's label ("&" marks a mnemonic).
  core::Utf8Text Caption;
  core::Utf8Text TextLabel;
  core::Utf8Text ChoicesLabel;
  // What Enter or OK says (to a screen reader) with no choice to take, put
  // before the message: "Nothing to go to: \"zz\" stands for no code ...".
  core::Utf8Text NothingToTake;

  // The most characters (UTF-16 code units) the line holds: a longer text,
  // typed, pasted or set, is cut there, so that no paste (a letter with
  // thousands of combining marks) costs the box more than a few dozen
  // characters to draw, keep and look up.
  int MaxLength = 64;

  // The line's text: shown (all selected) when the box opens, and what the
  // user left in it when the box closed, by OK or by Cancel.
  const core::Utf8Text& Text() const { return text_; }
  void SetText(const core::Utf8Text& text) { text_ = text; }

  // The choices for a text, asked at the opening and at every change of
  // the line (through Dispatch: an error shows the default error box and
  // leaves an empty list).
  std::function<TLookupChoices(const core::Utf8Text& text)> OnLookup;

  // An action item taken (see TLookupChoices::FirstAction): the line's text
  // and the item's index in the list OnLookup gave for it, through Dispatch.
  std::function<void(const core::Utf8Text& text, int index)> OnAct;

  // Shows the box over `owner`, modal. True when a choice was taken, whose
  // index in the last list OnLookup gave is then ItemIndex().
  bool Execute(TForm* owner);
  int ItemIndex() const { return itemIndex_; }

 private:
  core::Utf8Text text_;
  int itemIndex_ = -1;
};

}  // namespace widgets
