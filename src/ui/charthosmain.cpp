/*
 * Builds the main window in code: the chart grid, the five-panel status bar, the popup menu with
 * its Ctrl shortcuts, and the wiring of every widget and menu event to a member handler. The
 * constructor's order matters: components first, since the menu and the bindings use the grid and
 * popup; the menu before BindEvents, since binding writes OnClick on items the menu steps create;
 * Create only once every handler is bound. Creation then reads the view options, the first show
 * builds the grid, and the close query writes the settings.
 */
#include "ui/charthosmain.h"
#include "ui/menuitems.h"

#include "core/version.h"
#include "platform/design.h"
#include "widgets/application.h"
#include "widgets/font.h"

namespace ui {

using widgets::scCtrl;
using widgets::TMenuItem;
using widgets::TShortCut;

TCharthosMain* CharthosMain = nullptr;

namespace {

// Adds the scCtrl flag to the letter's character code, so Ctrl('H') is scCtrl | 'H'; callers pass
// uppercase letters.
constexpr TShortCut Ctrl(char letter) { return static_cast<TShortCut>(scCtrl | letter); }

}  // namespace

TCharthosMain::TCharthosMain() {
  CreateComponents();
  CreateMenu();
  // bind dereferences every item pointer, including those set by the CreateCopyAsMenu,
  // CreateGoToItem, CreateKeysItem and CreateLeadChartItem steps, so this call must come after
  // CreateMenu.
  BindEvents();
  Create();
}

TCharthosMain::~TCharthosMain() = default;

// The window as designed; FormShow replaces position, font and size before
// the window is first seen.
void TCharthosMain::CreateComponents() {
  SetCaption("Charthos");
  SetLeft(254);
  SetTop(109);
  widgets::TFont font;
  font.SetName(platform::kDesignFontName);
  font.SetCharset(platform::kDesignFontCharset);
  font.SetColor(platform::kDesignFontColor);
  font.SetHeight(platform::kDesignFontHeight);
  SetFont(font);

  StringGrid1 = new widgets::TStringGrid(this);
  StringGrid1->SetName("StringGrid1");
  StringGrid1->SetColCount(17);
  StringGrid1->SetRowCount(9);
  StringGrid1->SetDefaultColWidth(28);
  StringGrid1->SetDefaultRowHeight(18);
  StringGrid1->SetColor(platform::kDesignGridColor);
  StringGrid1->SetFixedColor(platform::kDesignFixedColor);
  // The grid and the status bar share the one member popup menu, so either control opens the same
  // commands.
  StringGrid1->SetPopupMenu(&PopupMenu1);
  StringGrid1->SetAccessibleName("Code chart");
  // Nothing else on the window tells of the menu or of Go to code.
  StringGrid1->SetHint(
      "Right click, Shift+F10 or the menu key: every command, Copy as among them\n"
      "Ctrl+T: go to a code typed in any notation\n"
      "F1: every key");

  // The panel count given here, the five entries of alignments and the loop bound below must
  // agree; changing one means changing all three.
  StatusBar1 = new widgets::TStatusBar(this, 5);
  StatusBar1->SetName("StatusBar1");
  // Indexed by panel: hex, decimal, octal, binary, then the description, which alone is
  // left-justified.
  const widgets::TAlignment alignments[] = {
      widgets::TAlignment::taCenter, widgets::TAlignment::taRightJustify,
      widgets::TAlignment::taCenter, widgets::TAlignment::taCenter,
      widgets::TAlignment::taLeftJustify};
  for (int i = 0; i < 5; ++i) {
    StatusBar1->SetPanelWidth(i, 35);
    StatusBar1->SetPanelAlignment(i, alignments[i]);
  }
  StatusBar1->SetHeight(20);
  StatusBar1->SetPopupMenu(&PopupMenu1);
  // A screen reader reads each panel with what it is; the last one, the
  // description, says what it is by itself.
  StatusBar1->SetAccessibleName("Selected code");
  const char* const labels[] = {"hex", "decimal", "octal", "binary"};
  // Only the four number panels get a label; the fifth, the description, gets none.
  for (int i = 0; i < 4; ++i) StatusBar1->SetPanelLabel(i, labels[i]);

  SetClientControls(StringGrid1, StatusBar1);
  SetClientWidth(500);
  SetClientHeight(194);
}

void TCharthosMain::CreateMenu() {
  // Items appear in the order they are added, so these calls fix the menu's layout.
  TMenuItem& top = PopupMenu1.Items();
  // Each Ctrl letter in this method is used once (17 in all), most matching the caption's
  // mnemonic; a new shortcut must avoid all of them.
  HexCmd = AddItem(top, "HexCmd", "&Hex", Ctrl('H'));
  DecCmd = AddItem(top, "DecCmd", "&Dec", Ctrl('D'));
  OctCmd = AddItem(top, "OctCmd", "&Oct", Ctrl('O'));
  BinCmd = AddItem(top, "BinCmd", "&Bin", Ctrl('B'));
  StrCmd = AddItem(top, "StrCmd", "&Str", Ctrl('S'));
  ExpCmd = AddItem(top, "ExpCmd", "&Exp", Ctrl('E'));
  JpnCmd = AddItem(top, "JpnCmd", "&Jpn", Ctrl('J'));
  ChrCmd = AddItem(top, "ChrCmd", "&Chr", Ctrl('C'));
  MixCmd = AddItem(top, "MixCmd", "&Mix", Ctrl('M'));
  CreateCopyAsMenu(top);
  CreateGoToItem(top);
  CreateKeysItem(top);
  CreateLeadChartItem(top);
  N1 = AddItem(top, "N1", "-");
  PreferenceCmd = AddItem(top, "PreferenceCmd", "&Preference");
  VerticalCmd = AddItem(*PreferenceCmd, "VerticalCmd", "&Vertical", Ctrl('V'));
  EightBitsCmd = AddItem(*PreferenceCmd, "EightBitsCmd", "8 b&its", Ctrl('I'));
  RawCodeCmd = AddItem(*PreferenceCmd, "RawCodeCmd", "R&aw code", Ctrl('A'));
  // Only these three items toggle; their check marks are the view options.
  for (widgets::TMenuItem* option : {VerticalCmd, EightBitsCmd, RawCodeCmd})
    option->SetCheckable(true);
  N5 = AddItem(*PreferenceCmd, "N5", "-");
  FixedColorCmd = AddItem(*PreferenceCmd, "FixedColorCmd", "Fixed co&lor", Ctrl('L'));
  ColorCmd = AddItem(*PreferenceCmd, "ColorCmd", "Colo&r", Ctrl('R'));
  FontCmd = AddItem(*PreferenceCmd, "FontCmd", "&Font", Ctrl('F'));
  GenerateCmd = AddItem(*PreferenceCmd, "GenerateCmd", "&Generate external tables", Ctrl('G'));
  N2 = AddItem(*PreferenceCmd, "N2", "-");
  UseExplainECmd = AddItem(*PreferenceCmd, "UseExplainECmd", "Use Explain&E.txt");
  UseExplainJCmd = AddItem(*PreferenceCmd, "UseExplainJCmd", "Use Explain&J.txt");
  CreateCodePageMenu(*PreferenceCmd);
  N4 = AddItem(top, "N4", "-");
  // Both captions come from core constants, and both items are bound to MenuItem1Click with the
  // nine form items.
  VersionCmd = AddItem(top, "VersionCmd", core::kVersionCaption);
  CopyrightCmd = AddItem(top, "CopyrightCmd", core::kCopyrightCaption);
  N3 = AddItem(top, "N3", "-");
  ExitCmd = AddItem(top, "ExitCmd", "E&xit", Ctrl('X'));
}

void TCharthosMain::BindEvents() {
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  // Reruns the layout whenever the widgets report corrected measurements, so cells and window
  // refit without a rebuild of the chart.
  OnMeasurementsCorrected = [this] { AdjustLayout(); };

  StringGrid1->OnDrawCell = [this](int c, int r, const widgets::TRect& rect,
                                   widgets::TGridDrawState state) {
    StringGrid1DrawCell(c, r, rect, state);
  };
  StringGrid1->OnKeyDown = [this](widgets::Word& key, widgets::TShiftState shift) {
    StringGrid1KeyDown(key, shift);
  };
  StringGrid1->OnMouseDown = [this](widgets::TMouseButton button, widgets::TShiftState shift, int x,
                                    int y) { StringGrid1MouseDown(button, shift, x, y); };
  StringGrid1->OnSelectCell = [this](int c, int r, bool& canSelect) {
    StringGrid1SelectCell(c, r, canSelect);
  };
  StringGrid1->OnGetCellName = [this](int c, int r) { return CellName(c, r); };

  // Taking a member-function pointer lets one lambda shape serve every item; the clicked item is
  // passed on as sender, so a handler shared by several items receives which one fired.
  auto bind = [this](TMenuItem* item, void (TCharthosMain::*handler)(TMenuItem&)) {
    item->OnClick = [this, handler](TMenuItem& sender) { (this->*handler)(sender); };
  };
  // These eleven items share a single handler.
  for (TMenuItem* item : {HexCmd, DecCmd, OctCmd, BinCmd, StrCmd, ExpCmd, JpnCmd, ChrCmd, MixCmd,
                          VersionCmd, CopyrightCmd}) {
    bind(item, &TCharthosMain::MenuItem1Click);
  }
  bind(VerticalCmd, &TCharthosMain::VerticalCmdClick);
  bind(EightBitsCmd, &TCharthosMain::EightBitsCmdClick);
  bind(RawCodeCmd, &TCharthosMain::RawCodeCmdClick);
  bind(GenerateCmd, &TCharthosMain::GenerateCmdClick);
  bind(ExitCmd, &TCharthosMain::ExitCmdClick);
  bind(FixedColorCmd, &TCharthosMain::FixedColorCmdClick);
  bind(ColorCmd, &TCharthosMain::ColorCmdClick);
  bind(FontCmd, &TCharthosMain::FontCmdClick);
  // The nine literal forms share CopyAsCmdClick; RawByteCmd is bound to its own handler just
  // below.
  for (TMenuItem* item : {CCharacterCmd, CStringCmd, PythonCmd, JsonCmd, HtmlCmd, UrlCmd, ShellCmd,
                          UnicodeCmd, Utf8Cmd}) {
    bind(item, &TCharthosMain::CopyAsCmdClick);
  }
  bind(RawByteCmd, &TCharthosMain::RawByteCmdClick);
  bind(GoToCmd, &TCharthosMain::GoToCmdClick);
  bind(KeysCmd, &TCharthosMain::KeysCmdClick);
  bind(LeadChartCmd, &TCharthosMain::LeadChartCmdClick);
}

void TCharthosMain::FormCreate() {
  // Taken before ReadViewOptions runs, so the application title is the design caption even if a
  // code page choice later extends the window caption.
  widgets::TApplication::Instance().SetTitle(Caption());
  ReadViewOptions();
}

void TCharthosMain::FormShow() { BuildGrid(true); }

// Never refuses: the settings are written and the window closes.
void TCharthosMain::FormCloseQuery(bool& /*CanClose*/) { WriteWindowSettings(); }

}  // namespace ui
