#pragma once
// The font and colour dialogs: modal, centred over the owner's window inside
// its screen.

#include <string>

#include "platform/color.h"
#include "widgets/font.h"

namespace widgets {

class TForm;

// A font dialog over the installed fonts, with the effects (underline,
// strikeout and a colour list) and no size limit.
class TFontDialog {
 public:
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font) { font_ = font; }

  // Shows the dialog opened on Font(); true for OK. On OK, Font() takes the
  // face, height and style (bold above weight 400, italic, underline,
  // strikeout); the character set only when the script or the face (without
  // regard to case) changed; the colour only when one was picked; the pitch
  // and everything else stay as given.
  //
  // The dialog opens on the style of the face that the font really draws
  // with ("Book" for DejaVu Sans). A face chosen in the list is stored by its
  // family name, without the foundry the list shows beside families of the
  // same name. The face the font opened with keeps its stored name, even
  // though the dialog lists the installed font that stands in for it, as long
  // as that name is a font that exists (installed, in any letter case, or
  // mapped by the program); a name that exists nowhere gives way to the face
  // the dialog showed for it. A size or a bold
  // or italic style that the dialog cannot show (a height between whole
  // points, bold of a face without a bold style) stays unless the user
  // changes it.
  //
  // The dialog opens on the script of the font's character set when the face
  // covers it (its family list then offers that script's faces), else on
  // "Any". The character set is the chosen script's when the user chose a
  // script that has one; choosing "Any" keeps the character set in effect.
  // After a new face with the script untouched it stays when the face covers
  // its script, else becomes Shift-JIS (128) for a face with Japanese, else
  // ANSI. A new face keeps the style nearest to the one shown before (same
  // slant, same width, nearest weight), not the face's first style.
  bool Execute(TForm* owner);

 private:
  TFont font_;
};

// A colour dialog with 16 custom-colour slots (platform::CustomColorSlots).
class TColorDialog {
 public:
  platform::TColor Color() const { return color_; }
  void SetColor(platform::TColor color) { color_ = color; }
  platform::CustomColorSlots& CustomColors() { return custom_; }

  // The dialog's title, so that the user and a screen reader know what is
  // being coloured; empty for the toolkit's own.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& ansiTitle) { title_ = ansiTitle; }

  // Shows the dialog with Color() preselected (a system colour as the
  // explicit colour it stands for now); true for OK. On OK, Color() is the
  // explicit colour chosen and CustomColors() the dialog's 16 slots; on
  // Cancel both stay as they were. A slot the dialog still shows as it was
  // loaded keeps its value whole, so an unset slot (shown white) stays unset.
  bool Execute(TForm* owner);

 private:
  platform::TColor color_ = platform::clBlack;
  platform::CustomColorSlots custom_{};
  std::string title_;
};

}  // namespace widgets
