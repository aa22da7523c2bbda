// The popup menu's commands: copy a form, the view options, the name files,
// exit, and the font and colour dialogs.

#include <algorithm>
#include <string>
#include <vector>

#include "core/shown.h"
#include "explain/explainfile.h"
#include "platform/ansi.h"
#include "settings/customcolors.h"
#include "settings/inifile.h"
#include "ui/charthosmain.h"
#include "widgets/announce.h"
#include "widgets/clipboard.h"
#include "widgets/messagebox.h"

namespace ui {

using widgets::TMenuItem;

// A caption that starts with "&" is a published form behind its
// four-character prefix ("&H) "); any other caption is copied whole.
void TCharthosMain::MenuItem1Click(TMenuItem& Sender) {
  const std::string& caption = Sender.Caption();
  const bool published = !caption.empty() && caption.front() == '&';
  // Never empty: an item whose form is empty is disabled and cannot be chosen.
  const std::string copied =
      published ? caption.substr(std::min<std::size_t>(4, caption.size())) : caption;
  widgets::SetClipboardText(copied);
  AnnounceCopy(platform::AnsiToUtf8(copied));
}

// A copy changes nothing on the screen: without a word a screen reader user
// cannot know that it happened, nor what was copied.
void TCharthosMain::AnnounceCopy(const core::Utf8Text& copied) {
  widgets::Announce(*this,
                    core::Utf8Text("Copied ") + core::Utf8Text(core::Shown(copied.UnitsView())));
}

// The selected code stays selected, at its place in the new chart, as long
// as the chart has it (a code of 0x80 and above goes with 8 bits).
// The new state is said before the chart's new shape, which a screen reader
// hears next: Ctrl+A changes no size, and sounded the same on and off.
// In a lead byte's chart an option goes back to the byte chart first.
void TCharthosMain::ToggleViewOption(TMenuItem& item) {
  ShowByteChart();
  const int code = CurrentCode();
  item.SetChecked(!item.Checked());
  std::string name = item.Caption();  // ASCII: "&Vertical", "8 b&its", "R&aw code"
  std::erase(name, '&');
  widgets::Announce(*this, core::Utf8Text(name + (item.Checked() ? " on" : " off")));
  BuildGrid(false, code);
}

void TCharthosMain::VerticalCmdClick(TMenuItem& /*Sender*/) { ToggleViewOption(*VerticalCmd); }

void TCharthosMain::EightBitsCmdClick(TMenuItem& /*Sender*/) { ToggleViewOption(*EightBitsCmd); }

void TCharthosMain::RawCodeCmdClick(TMenuItem& /*Sender*/) { ToggleViewOption(*RawCodeCmd); }

// Name files the user edited are replaced only when the user says so; the
// question is in the language of the program's other messages.
void TCharthosMain::GenerateCmdClick(TMenuItem& /*Sender*/) {
  const std::vector<std::string> edited = explain::FilesGenerateWouldChange();
  if (!edited.empty()) {
    std::string question;
    for (const std::string& path : edited)
      question += "ﾌｧｲﾙ " + path + " は既定の名前と異なります.\n";
    question +=
        edited.size() == 1 ? "既定の名前で上書きしますか?" : "これらを既定の名前で上書きしますか?";
    if (!widgets::AskYesNo(this, Caption(), core::Utf8Text(question))) return;
  }
  GenerateExplainFiles();
  widgets::Announce(*this, core::Utf8Text("Wrote ExplainJ.txt and ExplainE.txt"));
}

void TCharthosMain::ExitCmdClick(TMenuItem& /*Sender*/) { Close(); }

// A cancelled dialog puts the font back as it was; the window is re-fitted
// either way.
void TCharthosMain::FontCmdClick(TMenuItem& /*Sender*/) {
  const widgets::TFont previous = Font();
  FontDialog1.SetFont(Font());
  SetFont(FontDialog1.Execute(this) ? FontDialog1.Font() : previous);
  ShowCodePageInEffect();  // "From the font" follows the new character set
  AdjustLayout();
  // A lead byte's chart stays while its code page does.
  if (ShowsLeadChart() && ChartCodePage() != leadCodePage_) ShowByteChart();
  if (ShowsLeadChart()) {
    StringGrid1->Invalidate();
    ShowPairInfo(CurrentPair());
  } else {
    ShowLiterals(CurrentCode());  // codes 0x80-0xFF are characters of the font's code page
  }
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
