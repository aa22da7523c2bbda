#pragma once
// The program's only window: the code chart above a five-panel status bar,
// both opening the popup menu that carries every command.
//
// How it works: every move of the chart's current cell raises the grid's
// select-cell event, whose handler publishes the code of the target cell
// (ShowCodeInfo: nine menu captions, four enabled states, five panel texts).
// BuildGrid fills the chart for the three view options (the check marks of
// VerticalCmd, EightBitsCmd and RawCodeCmd) and fits the window to its font
// (AdjustLayout). Settings are read at creation and first show and written
// at the close query; the custom colours around each colour dialog.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/chart.h"
#include "core/codeforms.h"
#include "core/codereader.h"
#include "core/doublebyte.h"
#include "core/unicode.h"
#include "widgets/dialogs.h"
#include "widgets/form.h"
#include "widgets/lookupdialog.h"
#include "widgets/menu.h"
#include "widgets/statusbar.h"
#include "widgets/stringgrid.h"
#include "widgets/types.h"

namespace settings {
class IniSnapshot;
}

namespace ui {

class TCharthosMain : public widgets::TForm {
 public:
  TCharthosMain();
  ~TCharthosMain() override;

  // Components, as the window's description names them.
  widgets::TStringGrid* StringGrid1 = nullptr;
  widgets::TStatusBar* StatusBar1 = nullptr;
  widgets::TColorDialog ColorDialog1;
  widgets::TFontDialog FontDialog1;
  widgets::TPopupMenu PopupMenu1;
  widgets::TMenuItem* HexCmd = nullptr;
  widgets::TMenuItem* DecCmd = nullptr;
  widgets::TMenuItem* OctCmd = nullptr;
  widgets::TMenuItem* BinCmd = nullptr;
  widgets::TMenuItem* StrCmd = nullptr;
  widgets::TMenuItem* ExpCmd = nullptr;
  widgets::TMenuItem* JpnCmd = nullptr;
  widgets::TMenuItem* ChrCmd = nullptr;
  widgets::TMenuItem* MixCmd = nullptr;
  widgets::TMenuItem* N1 = nullptr;
  widgets::TMenuItem* VerticalCmd = nullptr;
  widgets::TMenuItem* EightBitsCmd = nullptr;
  widgets::TMenuItem* ColorCmd = nullptr;
  widgets::TMenuItem* FontCmd = nullptr;
  widgets::TMenuItem* GenerateCmd = nullptr;
  widgets::TMenuItem* VersionCmd = nullptr;
  widgets::TMenuItem* CopyrightCmd = nullptr;
  widgets::TMenuItem* ExitCmd = nullptr;
  widgets::TMenuItem* N4 = nullptr;
  widgets::TMenuItem* FixedColorCmd = nullptr;
  widgets::TMenuItem* RawCodeCmd = nullptr;
  widgets::TMenuItem* PreferenceCmd = nullptr;
  widgets::TMenuItem* N5 = nullptr;
  widgets::TMenuItem* N3 = nullptr;
  widgets::TMenuItem* N2 = nullptr;
  widgets::TMenuItem* UseExplainECmd = nullptr;
  widgets::TMenuItem* UseExplainJCmd = nullptr;
  // Beyond the nine forms: a code as a literal, the raw byte, Go to code.
  widgets::TMenuItem* CopyAsCmd = nullptr;
  widgets::TMenuItem* CCharacterCmd = nullptr;
  widgets::TMenuItem* CStringCmd = nullptr;
  widgets::TMenuItem* PythonCmd = nullptr;
  widgets::TMenuItem* JsonCmd = nullptr;
  widgets::TMenuItem* HtmlCmd = nullptr;
  widgets::TMenuItem* UrlCmd = nullptr;
  widgets::TMenuItem* ShellCmd = nullptr;
  widgets::TMenuItem* UnicodeCmd = nullptr;
  widgets::TMenuItem* Utf8Cmd = nullptr;
  widgets::TMenuItem* RawByteCmd = nullptr;
  widgets::TMenuItem* N6 = nullptr;
  widgets::TMenuItem* GoToCmd = nullptr;
  // The window's keys (F1).
  widgets::TMenuItem* KeysCmd = nullptr;
  widgets::TLookupDialog LookupDialog1;
  // Preference > Code page: "From the font" and the offered code pages.
  widgets::TMenuItem* N7 = nullptr;
  widgets::TMenuItem* CodePageCmd = nullptr;
  widgets::TMenuItem* FromFontCmd = nullptr;
  // The chart of the selected lead byte's codes, and back.
  widgets::TMenuItem* LeadChartCmd = nullptr;

  // Event handlers.
  void FormCreate();
  void StringGrid1SelectCell(int ACol, int ARow, bool& CanSelect);
  void FormShow();
  void FormCloseQuery(bool& CanClose);
  void MenuItem1Click(widgets::TMenuItem& Sender);
  void FontCmdClick(widgets::TMenuItem& Sender);
  void StringGrid1DrawCell(int ACol, int ARow, const widgets::TRect& Rect,
                           widgets::TGridDrawState State);
  void GenerateCmdClick(widgets::TMenuItem& Sender);
  void ExitCmdClick(widgets::TMenuItem& Sender);
  void StringGrid1MouseDown(widgets::TMouseButton Button, widgets::TShiftState Shift, int X, int Y);
  void StringGrid1KeyDown(widgets::Word& Key, widgets::TShiftState Shift);
  void VerticalCmdClick(widgets::TMenuItem& Sender);
  void EightBitsCmdClick(widgets::TMenuItem& Sender);
  void ColorCmdClick(widgets::TMenuItem& Sender);
  void FixedColorCmdClick(widgets::TMenuItem& Sender);
  void RawCodeCmdClick(widgets::TMenuItem& Sender);
  void CopyAsCmdClick(widgets::TMenuItem& Sender);
  void RawByteCmdClick(widgets::TMenuItem& Sender);
  void GoToCmdClick(widgets::TMenuItem& Sender);
  void KeysCmdClick(widgets::TMenuItem& Sender);
  void CodePageCmdClick(widgets::TMenuItem& Sender);
  void LeadChartCmdClick(widgets::TMenuItem& Sender);

  // Operations.
  // Publishes code High * 16 + Low to the menu captions and the status bar.
  void ShowCodeInfo(int Low, int High);
  void SetStatusTexts(const std::string& Hex, const std::string& Dec, const std::string& Oct,
                      const std::string& Bin, const std::string& Tail);
  // Fills the chart for the view options; on the first show also publishes
  // code 0 and applies the stored position, font and colours. Always ends by
  // fitting the window to the font. `keptCode` (when the chart has it) stays
  // the current code, at its place in the new layout.
  void BuildGrid(bool firstShow, int keptCode = -1);
  // Fits cells, status bar and window to the fonts and the grid's counts;
  // draws the chart smaller where that window would not fit its screen.
  void AdjustLayout();
  // Sizes cells, status bar and window for chartFontHeight_, the window no
  // wider for the descriptions than `room`.
  void LayOut(const widgets::ScreenSize& room);
  bool FitsIn(const widgets::ScreenSize& room) const;
  // The client width at which the status bar shows the longest description
  // of the active names whole.
  int DescriptionsWidth() const;
  void LoadExplainTables();
  void GenerateExplainFiles();
  // The code of a data cell in the layout in force.
  int CodeAt(int ACol, int ARow) const;
  // What assistive technology reads for a data cell: "1B, ESC, ESCAPE".
  core::Utf8Text CellName(int ACol, int ARow) const;
  // The code of the current cell.
  int CurrentCode() const;
  // Publishes `Code` to the "Copy as" items: a caption with each literal
  // form, disabled where the form does not exist for the code.
  void ShowLiterals(int Code);
  // What each byte stands for in the code page in effect, in which the
  // chart shows codes 0x80-0xFF.
  const core::ByteCharacters& ChartCharacters() const;
  // Tells a screen reader that `copied` went to the clipboard.
  void AnnounceCopy(const core::Utf8Text& copied);
  // The code page in effect: the one chosen in the Code page submenu, else
  // that of the window font's character set.
  int ChartCodePage() const;
  // Makes `choice` (an offered code page, or 0 for "From the font") the
  // chart's code page: check marks, caption, cells and the current code's
  // forms follow.
  void SetCodePageChoice(int choice);
  // Selects `Code` in the chart, turning 8 bits on first (as its command
  // does) when the code lies beyond the chart shown.
  void GoToCode(int Code);

  // The chart of a lead byte's codes (leadchart.cpp): the same grid, its
  // lines the trail bytes' high digits, each cell the pair of the lead byte
  // and a trail byte. The byte chart's rules stay as they are beside it.
  bool ShowsLeadChart() const { return leadByte_.has_value(); }
  // Shows the codes of `lead` (a lead byte of the code page in effect), the
  // cell of `trail` current, else that of its first trail byte.
  void ShowLeadChart(std::uint8_t lead, std::optional<std::uint8_t> trail = std::nullopt);
  // Back to the byte chart, the lead byte selected.
  void ShowByteChart();
  // The pair of a data cell of the lead byte's chart.
  core::DoubleByteCode PairAt(int ACol, int ARow) const;
  core::DoubleByteCode CurrentPair() const {
    return PairAt(StringGrid1->Col(), StringGrid1->Row());
  }
  // Publishes a pair as ShowCodeInfo publishes a byte.
  void ShowPairInfo(core::DoubleByteCode code);
  // Writes `info` to the nine items and the panels, `Tail` as `tail`.
  void PublishCodeInfo(const core::CodeInfo& info, const std::string& tail);
  // Publishes a pair to the "Copy as" items, as ShowLiterals a byte.
  void ShowPairLiterals(core::DoubleByteCode code, char32_t character);
  // What assistive technology reads for a cell of the lead byte's chart.
  core::Utf8Text PairCellName(int ACol, int ARow) const;
  // Selects `code` in its lead byte's chart, from either chart, in one move.
  void GoToPair(core::DoubleByteCode code);
  // The lead and trail bytes of the code page in effect.
  const core::DoubleByteRules& ChartRules() const;
  // The pair `text` names in the code page in effect, if any, and its line
  // among the Go to code box's readings.
  std::optional<core::PairReading> PairReadingOf(const core::Utf8Text& text,
                                                 const core::ReadingContext& context) const;
  core::Utf8Text PairChoiceLine(const core::PairReading& reading) const;

 private:
  void CreateComponents();
  void CreateMenu();
  // After the nine copy items: the "Copy as" submenu, then "Go to code".
  void CreateCopyAsMenu(widgets::TMenuItem& top);
  void CreateGoToItem(widgets::TMenuItem& top);
  // After "Go to code": "Keys", the window's keys (F1).
  void CreateKeysItem(widgets::TMenuItem& top);
  // After "Keys": the lead byte's chart and back.
  void CreateLeadChartItem(widgets::TMenuItem& top);
  // The item's caption and state for `code`, the byte being published.
  void ShowLeadChartItem(int code);
  // Copies of the current pair: a literal form, the character itself.
  void CopyPairAs(widgets::TMenuItem& item);
  void CopyPairCharacter();
  // Marks a cell whose trail byte a byte reader takes for ASCII punctuation.
  void DrawTrailMark(int ACol, int ARow, const widgets::TRect& Rect);
  void CreateCodePageMenu(widgets::TMenuItem& preference);
  // The caption, the chart's accessible name and the check marks of the
  // Code page submenu for the code page in effect.
  void ShowCodePageInEffect();
  // When the code page in effect lacks the characters `text` names: where
  // they are, each offered code page that has one a choice that switches
  // to it (codepagemenu.cpp). False when `text` names no such character.
  bool CodePageOffers(const core::Utf8Text& text, const core::ReadingContext& context,
                      widgets::TLookupChoices& choices) const;
  // Why `text` stands for no code in the code page in effect, as the
  // terminal's lookup says it: core::NoCodeMessage told where a character it
  // names is instead (codepagemenu.cpp).
  std::string NoCodeMessage(const core::Utf8Text& text, const core::ReadingContext& context) const;
  // The code page and code of offer `index` of CodePageOffers for `text`.
  struct CodePageOffer {
    int codePage;
    int code;
  };
  std::vector<CodePageOffer> CodePageOfferList(const core::Utf8Text& text,
                                               const core::ReadingContext& context) const;
  // When `text` stands for several codes: a line for each code, then the
  // whole sequence in each of its forms to copy (sequencestrip.cpp). False
  // when it does not.
  bool SequenceChoices(const core::Utf8Text& text, const core::ReadingContext& context,
                       widgets::TLookupChoices& choices) const;
  // Choice `index` of SequenceChoices for `text` taken: goes to the code, or
  // copies the form (an action: the box stays open).
  void TakeSequenceChoice(const core::Utf8Text& text, const core::ReadingContext& context,
                          std::size_t index);
  // The lookup box's choices for `text`: a line for each reading.
  widgets::TLookupChoices LookupChoices(const core::Utf8Text& text,
                                        const core::ReadingContext& context);
  void BindEvents();
  void ToggleViewOption(widgets::TMenuItem& item);
  void PickGridColor(bool fixed);

  // The settings file at its three moments (windowsettings.cpp).
  void ReadViewOptions();
  void ApplyStoredWindowSettings();
  void WriteWindowSettings();
  // After a reading of the settings file: one that existed but could not be
  // read (another program kept it locked, the user may not read it) leaves
  // the window on defaults, which it does not write over the file; the user
  // is told once the window has appeared.
  void NoteSettingsRead(const settings::IniSnapshot& ini);
  bool settingsUnread_ = false;

  // ChartCharacters() for the code page it was made for.
  mutable core::ByteCharacters chartCharacters_{};
  mutable int chartCharactersCodePage_ = -1;
  // The Code page submenu's choice: an offered code page, 0 "From the font";
  // written to the settings file when it is not 0 or has changed.
  int codePageChoice_ = 0;
  bool codePageChoiceChanged_ = false;
  // The height the chart is drawn with: the font's, or smaller where the
  // window would not fit its screen. The status bar's font height of the
  // first layout.
  int chartFontHeight_ = 0;
  std::optional<int> barFontHeight_;
  // The lead byte whose codes the grid shows, the code page it was shown
  // for, and the high digits of its trail bytes, one line each.
  std::optional<std::uint8_t> leadByte_;
  int leadCodePage_ = 0;
  std::vector<int> trailLines_;
  mutable core::DoubleByteRules chartRules_{};
  mutable int chartRulesCodePage_ = -1;
};

// The main window, set when the application creates it.
extern TCharthosMain* CharthosMain;

}  // namespace ui
