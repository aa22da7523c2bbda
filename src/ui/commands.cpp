// The popup menu's commands: copy a form, the view options, the name files,
// exit, and the font and colour dialogs.

#include <algorithm>
#include <vector>

#include "settings/customcolors.h"
#include "settings/inifile.h"
#include "ui/charthosmain.h"
#include "widgets/clipboard.h"

namespace ui {

using widgets::TMenuItem;

// A caption that starts with "&" is a published form behind its
// four-character prefix ("&H) "); any other caption is copied whole.
void TCharthosMain::MenuItem1Click(TMenuItem& Sender) {
  const std::string& caption = Sender.Caption();
  const bool published = !caption.empty() && caption.front() == '&';
  // Never empty: an item whose form is empty is disabled and cannot be chosen.
  widgets::SetClipboardText(published ? caption.substr(std::min<std::size_t>(4, caption.size()))
                                      : caption);
}

// The selected code stays selected, at its place in the new chart, as long
// as the chart has it (a code of 0x80 and above goes with 8 bits).
void TCharthosMain::ToggleViewOption(TMenuItem& item) {
  const int code = CurrentCode();
  item.SetChecked(!item.Checked());
  BuildGrid(false, code);
}

void TCharthosMain::VerticalCmdClick(TMenuItem& /*Sender*/) { ToggleViewOption(*VerticalCmd); }

void TCharthosMain::EightBitsCmdClick(TMenuItem& /*Sender*/) { ToggleViewOption(*EightBitsCmd); }

void TCharthosMain::RawCodeCmdClick(TMenuItem& /*Sender*/) { ToggleViewOption(*RawCodeCmd); }

void TCharthosMain::GenerateCmdClick(TMenuItem& /*Sender*/) { GenerateExplainFiles(); }

void TCharthosMain::ExitCmdClick(TMenuItem& /*Sender*/) { Close(); }

// A cancelled dialog puts the font back as it was; the window is re-fitted
// either way.
void TCharthosMain::FontCmdClick(TMenuItem& /*Sender*/) {
  const widgets::TFont previous = Font();
  FontDialog1.SetFont(Font());
  SetFont(FontDialog1.Execute(this) ? FontDialog1.Font() : previous);
  ShowCodePageInEffect();  // "From the font" follows the new character set
  AdjustLayout();
  ShowLiterals(CurrentCode());  // codes 0x80-0xFF are characters of the font's code page
}

void TCharthosMain::ColorCmdClick(TMenuItem& /*Sender*/) { PickGridColor(false); }

void TCharthosMain::FixedColorCmdClick(TMenuItem& /*Sender*/) { PickGridColor(true); }

// The custom colours come from the settings file before each dialog and go
// back to it as soon as the dialog closes with OK.
void TCharthosMain::PickGridColor(bool fixed) {
  std::vector<std::string> customColors;
  settings::LoadCustomColors(settings::ProgramSettings(), customColors);
  ColorDialog1.CustomColors() = settings::CustomColorsFromList(customColors);
  ColorDialog1.SetColor(fixed ? StringGrid1->FixedColor() : StringGrid1->Color());
  // One dialog serves both commands: its title says which cells it colours.
  ColorDialog1.SetTitle(fixed ? "Select Color: Header Cells" : "Select Color: Data Cells");
  if (!ColorDialog1.Execute(this)) return;

  if (fixed) {
    StringGrid1->SetFixedColor(ColorDialog1.Color());
  } else {
    StringGrid1->SetColor(ColorDialog1.Color());
  }
  settings::CustomColorsToList(ColorDialog1.CustomColors(), customColors);
  settings::IniFile ini = settings::ProgramSettings();
  settings::SaveCustomColors(ini, customColors);
}

}  // namespace ui
