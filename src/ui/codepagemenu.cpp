// Preference > Code page: which code page the chart's upper half stands for.
// "From the font" (the default) follows the window font's character set; any
// offered code page may be chosen instead, by group, each with a mnemonic.
// The choice is the chart's code page everywhere: the cells, their accessible
// names, Copy as, Go to code; the caption and the chart's accessible name say
// which one it is whenever it is not the font's. Go to code offers to switch
// to a code page that has a character the one in effect lacks.

#include <string>

#include "core/codeforms.h"
#include "core/nocode.h"
#include "platform/ansi.h"
#include "platform/charsets.h"
#include "platform/codepages.h"
#include "platform/whereis.h"
#include "settings/codepagechoice.h"
#include "ui/charthosmain.h"
#include "ui/menuitems.h"

namespace ui {

using widgets::TMenuItem;

namespace {

// The code page an item of the submenu chooses: its name "CodePage<number>".
constexpr std::string_view kItemPrefix = "CodePage";

std::string ItemName(int number) { return std::string(kItemPrefix) + std::to_string(number); }

// The number an item chooses; 0 for "From the font" and any other item.
int NumberOfItem(const TMenuItem& item) {
  const std::string_view name = item.Name();
  if (!name.starts_with(kItemPrefix)) return 0;
  const std::string_view digits = name.substr(kItemPrefix.size());
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  int number = 0;
  for (const char digit : digits) number = number * 10 + (digit - '0');
  return number;
}

// "&1", "&2" … "&9", then "&A" … : a mnemonic for each item of a group.
std::string Mnemonic(int index) {
  const char mark = index < 9 ? static_cast<char>('1' + index) : static_cast<char>('A' + index - 9);
  return std::string("&") + mark;
}

// The code page's title as the menu's text (ASCII, the same in code page 932).
std::string ItemCaption(int index, const platform::CodePage& page) {
  return Mnemonic(index) + "  " + std::string(page.label) + "  " + std::string(page.title);
}

std::string FromFontCaption(int fontCodePage) {
  return "&From the font (" + platform::CodePageLabel(fontCodePage) + ")";
}

// The mnemonic letters of the groups, in the order of the groups.
std::string GroupCaption(platform::CodePageGroup group) {
  switch (group) {
    case platform::CodePageGroup::kWindows: return "&Windows";
    case platform::CodePageGroup::kDos: return "&DOS";
    case platform::CodePageGroup::kIso8859: return "&ISO 8859";
    case platform::CodePageGroup::kOther: return "&KOI8 and Mac";
    case platform::CodePageGroup::kDoubleByte: return "Do&uble-byte";
  }
  return {};
}

template <typename Visit>
void ForEachCodePageItem(TMenuItem& submenu, Visit visit) {
  for (int i = 0; i < submenu.Count(); ++i) {
    TMenuItem& item = *submenu.Items(i);
    if (NumberOfItem(item) != 0) visit(item);
    ForEachCodePageItem(item, visit);
  }
}

}  // namespace

void TCharthosMain::CreateCodePageMenu(TMenuItem& preference) {
  N7 = AddItem(preference, "N7", "-");
  CodePageCmd = AddItem(preference, "CodePageCmd", "Code &page");
  FromFontCmd = AddItem(*CodePageCmd, "FromFontCmd", FromFontCaption(platform::kAnsiCodePage));
  FromFontCmd->SetCheckable(true);
  FromFontCmd->OnClick = [this](TMenuItem& sender) { CodePageCmdClick(sender); };
  TMenuItem* groupItem = nullptr;
  int index = 0;
  for (const platform::CodePage& page : platform::OfferedCodePages()) {
    const std::string groupName = "CodePageGroup" + std::to_string(static_cast<int>(page.group));
    if (groupItem == nullptr || groupItem->Name() != groupName) {
      groupItem = AddItem(*CodePageCmd, groupName, GroupCaption(page.group));
      index = 0;
    }
    TMenuItem* item = AddItem(*groupItem, ItemName(page.number), ItemCaption(index++, page));
    item->SetCheckable(true);
    item->OnClick = [this](TMenuItem& sender) { CodePageCmdClick(sender); };
  }
}

void TCharthosMain::CodePageCmdClick(TMenuItem& Sender) { SetCodePageChoice(NumberOfItem(Sender)); }

int TCharthosMain::ChartCodePage() const {
  return settings::CodePageInEffect(codePageChoice_, Font().Charset());
}

void TCharthosMain::SetCodePageChoice(int choice) {
  if (choice == codePageChoice_) return;
  ShowByteChart();  // a lead byte's codes are those of its code page
  codePageChoice_ = choice;
  codePageChoiceChanged_ = true;
  ShowCodePageInEffect();
  StringGrid1->Invalidate();
  StringGrid1->RenewCells();  // every cell's name may have changed
  const int code = CurrentCode();
  ShowCodeInfo(code % 16, code / 16);
}

void TCharthosMain::ShowCodePageInEffect() {
  const int fontCodePage = platform::CodePageOfCharset(Font().Charset());
  const int codePage = ChartCodePage();
  FromFontCmd->SetCaption(FromFontCaption(fontCodePage));
  FromFontCmd->SetChecked(codePageChoice_ == 0);
  ForEachCodePageItem(*CodePageCmd, [this](TMenuItem& item) {
    item.SetChecked(NumberOfItem(item) == codePageChoice_);
  });
  // The design's caption and name while the font decides.
  const std::string label = platform::CodePageLabel(codePage);
  const bool shown = codePage != fontCodePage;
  SetCaption(shown ? "Charthos (code page " + label + ")" : "Charthos");
  StringGrid1->SetAccessibleName(shown ? "Code chart, code page " + label : "Code chart");
}

std::vector<TCharthosMain::CodePageOffer> TCharthosMain::CodePageOfferList(
    const core::Utf8Text& text, const core::ReadingContext& context) const {
  std::vector<CodePageOffer> offers;
  if (!core::ReadCode(text, context).empty()) return offers;
  for (const char32_t character : core::ReadCharacters(text, context)) {
    for (const platform::SingleByteCode& found : platform::WhereIsCharacter(character)) {
      if (found.codePage.number != ChartCodePage())
        offers.push_back({found.codePage.number, found.code});
    }
  }
  return offers;
}

std::string TCharthosMain::NoCodeMessage(const core::Utf8Text& text,
                                         const core::ReadingContext& context) const {
  const int codePage = ChartCodePage();
  return core::NoCodeMessage(text.UnitsView(), context, [codePage](char32_t c) {
    return platform::WhereaboutsText(platform::FindCharacter(c), codePage);
  });
}

bool TCharthosMain::CodePageOffers(const core::Utf8Text& text, const core::ReadingContext& context,
                                   widgets::TLookupChoices& choices) const {
  const std::vector<char32_t> characters = core::ReadCharacters(text, context);
  if (characters.empty()) return false;
  // As the terminal says it: "\"é\" is U+00E9 … ; 0xE9 in 1250, 1252 …".
  const core::Utf8Text where = core::Utf8Text(NoCodeMessage(text, context));
  for (const CodePageOffer& offer : CodePageOfferList(text, context)) {
    const std::optional<platform::CodePage> page = platform::CodePageNumbered(offer.codePage);
    choices.Items.push_back(core::Utf8Text(core::IntToBase(16, offer.code, 2)) +
                            core::Utf8Text(" in code page " + std::string(page->label) + " (" +
                                           std::string(page->title) + "): switch to it"));
  }
  if (choices.Items.empty()) {
    choices.Message = where;
    choices.Summary = where;
  } else {
    choices.Summary = where + core::Utf8Text("; choosing a code page switches the chart to it");
  }
  return true;
}

}  // namespace ui
