// The settings file at the window's three moments: view options read at
// creation, position, font and colours read at the first show, everything
// written at the close query. Keys and defaults stand side by side here,
// but for the view options and the font's character set, which the terminal
// front end reads too (settings/storedview.h).
// Each moment reads the file once (a snapshot) and the close writes it once.

#include "settings/colortext.h"
#include "settings/inifile.h"
#include "settings/storedview.h"
#include "ui/charthosmain.h"

namespace ui {

namespace {
constexpr const char* kMainWindow = "MainWindow";
constexpr const char* kFont = "Font";
}  // namespace

void TCharthosMain::ReadViewOptions() {
  const settings::ViewOptions options =
      settings::ReadViewOptions(settings::IniSnapshot(settings::ProgramSettings()));
  VerticalCmd->SetChecked(options.vertical);
  EightBitsCmd->SetChecked(options.eightBits);
  RawCodeCmd->SetChecked(options.rawCode);
}

// Each value takes effect as soon as it is read, so that a malformed colour
// stops the sequence with everything before it applied.
void TCharthosMain::ApplyStoredWindowSettings() {
  const settings::IniSnapshot ini(settings::ProgramSettings());
  auto editFont = [this](auto change) {
    widgets::TFont font = Font();
    change(font);
    SetFont(font);
  };

  SetLeft(ini.ReadInteger(kMainWindow, "Left", 0));
  SetTop(ini.ReadInteger(kMainWindow, "Top", 0));
  editFont([&](widgets::TFont& f) { f.SetName(ini.ReadString(kFont, "Name", kDesignFontName)); });
  const int charset = settings::ReadFontCharset(ini);
  const platform::TColor fontColor =
      settings::StringToColor(ini.ReadString(kFont, "Color", "clWindowText"));
  editFont([&](widgets::TFont& f) { f.SetColor(fontColor); });
  const int height = ini.ReadInteger(kFont, "Height", -12);
  editFont([&](widgets::TFont& f) { f.SetHeight(height); });
  const int pitch = ini.ReadInteger(kFont, "Pitch", 0) & 0xFF;
  const int style = ini.ReadInteger(kFont, "Style", 0) & 0xFF;
  editFont([&](widgets::TFont& f) {
    f.SetCharset(charset);
    f.SetPitch(pitch);
    f.SetStyle(style);
  });
  StringGrid1->SetColor(settings::StringToColor(ini.ReadString(kMainWindow, "Color", "clWindow")));
  StringGrid1->SetFixedColor(
      settings::StringToColor(ini.ReadString(kMainWindow, "FixedColor", "clBtnFace")));
}

void TCharthosMain::WriteWindowSettings() {
  const widgets::TFont& font = Font();
  const int style = font.Style();
  const int pitch = font.Pitch();
  const int charset = font.Charset();
  settings::IniUpdate ini(settings::ProgramSettings());
  ini.WriteInteger(kMainWindow, "Left", Left());
  ini.WriteInteger(kMainWindow, "Top", Top());
  ini.WriteInteger(kFont, "Charset", charset);
  ini.WriteString(kFont, "Color", settings::ColorToString(font.Color()));
  ini.WriteInteger(kFont, "Height", font.Height());
  ini.WriteString(kFont, "Name", font.Name());
  ini.WriteInteger(kFont, "Pitch", pitch);
  ini.WriteInteger(kFont, "Style", style);
  ini.WriteBool(kMainWindow, "Vertical", VerticalCmd->Checked());
  ini.WriteBool(kMainWindow, "8bits", EightBitsCmd->Checked());
  ini.WriteString(kMainWindow, "Color", settings::ColorToString(StringGrid1->Color()));
  ini.WriteString(kMainWindow, "FixedColor", settings::ColorToString(StringGrid1->FixedColor()));
  ini.WriteBool(kMainWindow, "RawCode", RawCodeCmd->Checked());
  ini.Commit();
}

}  // namespace ui
