// The font and colour dialogs: Windows' own (ChooseFontW with its script
// box, ChooseColorW with the 16 custom colours), placed as the component
// layer places its dialogs. comdlg32 is loaded at the first dialog.
#include "widgets/win32/windows_p.h"

#include <algorithm>
#include <cwctype>
#include <string>

#include "platform/ansi.h"
#include "widgets/dialogs.h"
#include "widgets/form.h"
#include "widgets/win32/control_p.h"

namespace widgets {

namespace {

// The font dialog's hook places the dialog over its owner on WM_INITDIALOG. Returning 0 leaves
// every message, this one included, to the dialog's own handling.
UINT_PTR CALLBACK PlaceOnOpening(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) detail::PlaceDialog(dialog, GetParent(dialog));
  return 0;
}

// The colour dialog's hook: placed as every dialog, and titled when a title
// was given (lCustData points to it).
UINT_PTR CALLBACK PlaceAndTitleOnOpening(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // For WM_INITDIALOG a ChooseColorW hook gets the CHOOSECOLORW itself as lParam, so lCustData
    // is the wstring pointer set in TColorDialog::Execute. That string lives for the whole modal
    // call.
    const auto* choose = reinterpret_cast<const CHOOSECOLORW*>(lParam);
    const auto* title = reinterpret_cast<const std::wstring*>(choose->lCustData);
    if (title != nullptr && !title->empty()) SetWindowTextW(dialog, title->c_str());
    detail::PlaceDialog(dialog, GetParent(dialog));
  }
  return 0;
}

// With no form, the dialog is owned by the calling thread's active window, which may be null.
HWND OwnerWindow(TForm* owner) {
  return owner != nullptr ? detail::FormHandle(*owner) : GetActiveWindow();
}

// The comparison is ordinal and ignores case, so "arial" and "Arial" count as one face and the
// stored spelling is kept.
bool SameFaceIgnoringCase(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

bool TFontDialog::Execute(TForm* owner) {
  LOGFONTW logFont{};
  logFont.lfHeight = font_.Height();
  logFont.lfWeight = (font_.Style() & fsBold) != 0 ? FW_BOLD : FW_NORMAL;
  logFont.lfItalic = (font_.Style() & fsItalic) != 0 ? TRUE : FALSE;
  logFont.lfUnderline = (font_.Style() & fsUnderline) != 0 ? TRUE : FALSE;
  logFont.lfStrikeOut = (font_.Style() & fsStrikeOut) != 0 ? TRUE : FALSE;
  logFont.lfCharSet = static_cast<BYTE>(font_.Charset());
  const std::wstring face = detail::AnsiToWide(font_.Name());
  // copy writes at most LF_FACESIZE - 1 characters and no terminator. The zero-initialised logFont
  // supplies the terminator, and a longer name is cut.
  face.copy(logFont.lfFaceName, LF_FACESIZE - 1);
  // opened keeps the starting values, so only what the user changed is written back below.
  const LOGFONTW opened = logFont;
  const COLORREF openedColor = detail::ToColorRef(font_.Color());

  CHOOSEFONTW choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = OwnerWindow(owner);
  choose.lpLogFont = &logFont;
  // CF_INITTOLOGFONTSTRUCT starts the dialog from logFont. CF_EFFECTS adds underline, strike-out
  // and colour. CF_ENABLEHOOK lets PlaceOnOpening run.
  choose.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_ENABLEHOOK;
  choose.rgbColors = openedColor;
  choose.lpfnHook = &PlaceOnOpening;
  // Being static, the lookup is made at the first call and kept. When it yields null, every
  // Execute returns false, as for a cancel.
  static const auto chooseFont =
      detail::Late<BOOL(WINAPI*)(CHOOSEFONTW*)>(L"comdlg32.dll", "ChooseFontW");
  if (chooseFont == nullptr || !chooseFont(&choose)) return false;

  // Starting from a copy keeps every property the dialog does not show; font_ is replaced only
  // when all is set.
  TFont chosen = font_;
  const std::wstring chosenFace = logFont.lfFaceName;
  const bool faceChanged = !SameFaceIgnoringCase(chosenFace, opened.lfFaceName);
  if (faceChanged) chosen.SetName(detail::WideToAnsi(chosenFace));
  chosen.SetHeight(logFont.lfHeight);
  int style = 0;
  // Any weight above FW_NORMAL (400) counts as bold: semibold 600 becomes bold, and light 300
  // becomes plain.
  if (logFont.lfWeight > FW_NORMAL) style |= fsBold;
  if (logFont.lfItalic) style |= fsItalic;
  if (logFont.lfUnderline) style |= fsUnderline;
  if (logFont.lfStrikeOut) style |= fsStrikeOut;
  chosen.SetStyle(style);
  if (faceChanged || logFont.lfCharSet != opened.lfCharSet) chosen.SetCharset(logFont.lfCharSet);
  // The colour is written only when it changed, so a system colour, which ToColorRef resolves to
  // an RGB value, is not replaced by that value.
  if (choose.rgbColors != openedColor) {
    // The mask keeps the low 24 bits, the red, green and blue bytes of the COLORREF.
    chosen.SetColor(static_cast<platform::TColor>(choose.rgbColors & 0x00FFFFFFU));
  }
  font_ = chosen;
  return true;
}

// Unset slots show white; a slot still white when the dialog closes keeps
// its value whole, so that an unset slot stays unset.
bool TColorDialog::Execute(TForm* owner) {
  // The dialog reads and edits these 16 slots in place through lpCustColors.
  COLORREF slots[16];
  for (std::size_t i = 0; i < 16; ++i) {
    slots[i] = custom_[i] == platform::kUnsetCustomColor ? RGB(255, 255, 255)
                                                         : static_cast<COLORREF>(custom_[i]);
  }
  CHOOSECOLORW choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = OwnerWindow(owner);
  // With CC_RGBINIT the dialog starts with this colour selected; CC_FULLOPEN shows the
  // custom-colour panel at once.
  choose.rgbResult = detail::ToColorRef(color_);
  choose.lpCustColors = slots;
  choose.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
  choose.lpfnHook = &PlaceAndTitleOnOpening;
  // title must outlive chooseColor, since PlaceAndTitleOnOpening reads it through lCustData.
  const std::wstring title = detail::AnsiToWide(title_);
  choose.lCustData = reinterpret_cast<LPARAM>(&title);
  static const auto chooseColor =
      detail::Late<BOOL(WINAPI*)(CHOOSECOLORW*)>(L"comdlg32.dll", "ChooseColorW");
  if (chooseColor == nullptr || !chooseColor(&choose)) return false;
  color_ = static_cast<platform::TColor>(choose.rgbResult & 0x00FFFFFFU);
  // Each slot is compared with what it showed. An unset slot shown as white 0x00FFFFFF and left
  // alone keeps kUnsetCustomColor, while one set to red, RGB(255, 0, 0) = 0x000000FF, stores
  // 0x000000FF.
  for (std::size_t i = 0; i < 16; ++i) {
    const COLORREF shown = custom_[i] == platform::kUnsetCustomColor
                               ? RGB(255, 255, 255)
                               : static_cast<COLORREF>(custom_[i]);
    if (slots[i] != shown) custom_[i] = slots[i];
  }
  return true;
}

}  // namespace widgets
