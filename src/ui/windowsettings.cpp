// The settings file at the window's three moments: view options read at
// creation, position, font and colours read at the first show, everything
// written at the close query. Sections, keys and defaults are the settings
// schema's (settings/schema.h); the order of the reads and writes is the
// window's own.
// Each moment reads the file once (a snapshot) and the close writes it once.

#include "settings/codepagechoice.h"
#include "settings/inifile.h"
#include "settings/schema.h"
#include "settings/storedview.h"
#include "ui/charthosmain.h"

namespace ui {

namespace schema = settings::schema;
using settings::Read;
using settings::Write;

void TCharthosMain::ReadViewOptions() {
  const settings::IniSnapshot ini(settings::ProgramSettings());
  NoteSettingsRead(ini);
  const settings::ViewOptions options = settings::ReadViewOptions(ini);
  codePageChoice_ = settings::ReadCodePageChoice(ini);
  VerticalCmd->SetChecked(options.vertical);
  EightBitsCmd->SetChecked(options.eightBits);
  RawCodeCmd->SetChecked(options.rawCode);
}

// Each value takes effect as soon as it is read, so that a malformed colour
// stops the sequence with everything before it applied.
void TCharthosMain::ApplyStoredWindowSettings() {
  const settings::IniSnapshot ini(settings::ProgramSettings());
  NoteSettingsRead(ini);
  auto editFont = [this](auto change) {
    widgets::TFont font = Font();
    change(font);
    SetFont(font);
  };

  SetLeft(Read(ini, schema::kLeft));
  SetTop(Read(ini, schema::kTop));
  editFont([&](widgets::TFont& f) { f.SetName(Read(ini, schema::kFontName)); });
  const int charset = settings::ReadFontCharset(ini);
  const platform::TColor fontColor = Read(ini, schema::kFontColor);
  editFont([&](widgets::TFont& f) { f.SetColor(fontColor); });
  const int height = Read(ini, schema::kFontHeight);
  editFont([&](widgets::TFont& f) { f.SetHeight(height); });
  const int pitch = Read(ini, schema::kFontPitch) & 0xFF;
  const int style = Read(ini, schema::kFontStyle) & 0xFF;
  editFont([&](widgets::TFont& f) {
    f.SetCharset(charset);
    f.SetPitch(pitch);
    f.SetStyle(style);
  });
  StringGrid1->SetColor(Read(ini, schema::kGridColor));
  StringGrid1->SetFixedColor(Read(ini, schema::kFixedColor));
}

// Once: a second reading that fails too has nothing new to say.
void TCharthosMain::NoteSettingsRead(const settings::IniSnapshot& ini) {
  if (!ini.Unread() || settingsUnread_) return;
  settingsUnread_ = true;
  RunLater([error = ini.UnreadError()] { throw error; });
}

void TCharthosMain::WriteWindowSettings() {
  if (settingsUnread_) return;  // what it holds was never seen, so it is kept
  const widgets::TFont& font = Font();
  const int style = font.Style();
  const int pitch = font.Pitch();
  const int charset = font.Charset();
  settings::IniUpdate ini(settings::ProgramSettings());
  Write(ini, schema::kLeft, Left());
  Write(ini, schema::kTop, Top());
  Write(ini, schema::kFontCharset, charset);
  Write(ini, schema::kFontColor, font.Color());
  Write(ini, schema::kFontHeight, font.Height());
  Write(ini, schema::kFontName, font.Name());
  Write(ini, schema::kFontPitch, pitch);
  Write(ini, schema::kFontStyle, style);
  Write(ini, schema::kVertical, VerticalCmd->Checked());
  Write(ini, schema::kEightBits, EightBitsCmd->Checked());
  Write(ini, schema::kGridColor, StringGrid1->Color());
  Write(ini, schema::kFixedColor, StringGrid1->FixedColor());
  Write(ini, schema::kRawCode, RawCodeCmd->Checked());
  // A file that never had a choice keeps its keys as they were.
  if (codePageChoice_ != 0 || codePageChoiceChanged_)
    Write(ini, schema::kCodePage, codePageChoice_);
  ini.Commit();
}

}  // namespace ui
