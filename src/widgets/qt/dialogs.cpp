#include "widgets/dialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QPixmap>
#include <QScreen>
#include <QStringListModel>

#include "widgets/qt/control_p.h"
#include "widgets/qt/desktop/dialogplacement_p.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {

namespace {

using platform::TColor;

// ---- Font dialog --------------------------------------------------------

// The Windows character set of each script the dialog offers that has one.
struct ScriptCharset {
  QFontDatabase::WritingSystem script;
  int charset;
};
constexpr ScriptCharset kScriptCharsets[] = {
    {QFontDatabase::Latin, platform::CharsetNumber(platform::FontCharset::kAnsi)},
    {QFontDatabase::Symbol, platform::CharsetNumber(platform::FontCharset::kSymbol)},
    {QFontDatabase::Japanese, platform::CharsetNumber(platform::FontCharset::kShiftJis)},
    {QFontDatabase::Korean, platform::CharsetNumber(platform::FontCharset::kHangeul)},
    {QFontDatabase::SimplifiedChinese, platform::CharsetNumber(platform::FontCharset::kGb2312)},
    {QFontDatabase::TraditionalChinese,
     platform::CharsetNumber(platform::FontCharset::kChineseBig5)},
    {QFontDatabase::Greek, platform::CharsetNumber(platform::FontCharset::kGreek)},
    {QFontDatabase::Vietnamese, platform::CharsetNumber(platform::FontCharset::kVietnamese)},
    {QFontDatabase::Hebrew, platform::CharsetNumber(platform::FontCharset::kHebrew)},
    {QFontDatabase::Arabic, platform::CharsetNumber(platform::FontCharset::kArabic)},
    {QFontDatabase::Cyrillic, platform::CharsetNumber(platform::FontCharset::kRussian)},
    {QFontDatabase::Thai, platform::CharsetNumber(platform::FontCharset::kThai)},
};

std::optional<int> CharsetOfScript(QFontDatabase::WritingSystem script) {
  for (const ScriptCharset& entry : kScriptCharsets) {
    if (entry.script == script) return entry.charset;
  }
  return std::nullopt;
}

std::optional<QFontDatabase::WritingSystem> ScriptOfCharset(int charset) {
  for (const ScriptCharset& entry : kScriptCharsets) {
    if (entry.charset == charset) return entry.script;
  }
  return std::nullopt;
}

std::optional<QFontDatabase::WritingSystem> ScriptNamed(const QString& name) {
  for (int i = 0; i < QFontDatabase::WritingSystemsCount; ++i) {
    const auto script = static_cast<QFontDatabase::WritingSystem>(i);
    if (QFontDatabase::writingSystemName(script) == name) return script;
  }
  return std::nullopt;
}

// The character set a font takes after its face or script changed. A
// script the user chose: its character set, and the font's own for "Any"
// (or a script without one), since choosing no script in particular is no
// reason to change the code page. Otherwise, after a new face: the font's
// character set when the face covers its script, else Shift-JIS when the
// face covers Japanese, else ANSI.
int ChosenCharset(int charset, const QString& family, bool scriptChanged,
                  std::optional<QFontDatabase::WritingSystem> chosenScript) {
  if (scriptChanged) {
    if (chosenScript) {
      if (const auto chosen = CharsetOfScript(*chosenScript)) return *chosen;
    }
    return charset;
  }
  const QList<QFontDatabase::WritingSystem> scripts = QFontDatabase::writingSystems(family);
  if (const auto script = ScriptOfCharset(charset); script && scripts.contains(*script)) {
    return charset;
  }
  return scripts.contains(QFontDatabase::Japanese) ? CharsetNumber(FontCharset::kShiftJis)
                                                   : CharsetNumber(FontCharset::kAnsi);
}

QIcon ColorSwatch(const QColor& color) {
  QPixmap pixmap(16, 12);
  pixmap.fill(color);
  return QIcon(pixmap);
}

// Adds the colour list to the dialog's effects box, under the underline and
// strikeout boxes, and selects `current`: one of the basic colours, or an
// extra "Custom" entry for any other colour (a system colour shown as what
// it stands for now). Returns the list.
QComboBox* AddColorList(QFontDialog& dialog, TColor current) {
  auto* list = new QComboBox;
  list->setObjectName("fontColorList");
  for (const platform::BasicColor& entry : platform::kBasicColors) {
    list->addItem(ColorSwatch(detail::ToQColor(entry.color)), entry.name, entry.color);
  }
  int index = list->findData(current);
  if (index < 0) {
    list->addItem(ColorSwatch(detail::ToQColor(current)), "Custom", current);
    index = list->count() - 1;
  }
  list->setCurrentIndex(index);

  auto* label = new QLabel("&Color");
  label->setBuddy(list);
  // The underline and strikeout boxes sit in the effects box's own layout.
  const QCheckBox* effect = dialog.findChild<QCheckBox*>();
  QLayout* effects = effect != nullptr ? effect->parentWidget()->layout() : dialog.layout();
  effects->addWidget(label);
  effects->addWidget(list);
  return list;
}

// The character height in pixels of a font chosen by point size.
int PixelHeight(const QFont& font, const QScreen& screen) {
  if (font.pixelSize() > 0) return font.pixelSize();
  return static_cast<int>(std::lround(font.pointSizeF() * screen.logicalDotsPerInchY() / 72.0));
}

// The style bits of the chosen font. Bold and italic come from the dialog's
// style list only when the user changed the style: a face without a bold or
// italic style of its own cannot show them, yet draws them all the same.
int StyleBits(const QFont& chosen, const QFont& shown, int given) {
  int style = 0;
  if (chosen.weight() == shown.weight() && chosen.italic() == shown.italic()) {
    style = given & (fsBold | fsItalic);
  } else {
    if (chosen.weight() > QFont::Normal) style |= fsBold;
    if (chosen.italic()) style |= fsItalic;
  }
  if (chosen.underline()) style |= fsUnderline;
  if (chosen.strikeOut()) style |= fsStrikeOut;
  // Bits above the four style bits are not the dialog's and stay as given.
  return (given & ~0xF) | style;
}

// What the user did in the font dialog.
struct FontChoice {
  QFont chosen;          // the font selected with OK
  QFont shown;           // what the dialog showed of the given font
  QString openedFamily;  // the installed family it opened on
  bool scriptChanged;
  const QScreen* screen;
  std::optional<QFontDatabase::WritingSystem> script = {};  // the one chosen, if named
  std::optional<TColor> color = {};                         // set when picked in the list
};

// A family name as stored: without the " [foundry]" by which the toolkit
// tells apart families of the same name from different makers.
QString WithoutFoundry(const QString& family) {
  const qsizetype foundry = family.lastIndexOf(QStringLiteral(" ["));
  if (foundry <= 0 || !family.endsWith(u']')) return family;
  return family.left(foundry);
}

// True when `family` names an installed font, in any letter case, or a face
// the program maps onto an installed one ("ＭＳ Ｐゴシック").
bool FamilyExists(const QString& family) {
  if (QFontDatabase::hasFamily(family)) return true;
  const QStringList substitutes = QFont::substitutes(family);
  return std::any_of(substitutes.begin(), substitutes.end(), [](const QString& substitute) {
    return QFontDatabase::hasFamily(substitute);
  });
}

// The face name after OK. A face the user chose in the list is stored by its
// family name. The face the dialog opened with keeps its own name, so
// "ＭＳ Ｐゴシック" does not turn into the name of the font installed for it
// — but only when that name is a font that exists: the dialog accepts no
// other, and a name that exists nowhere (typed into the settings file) gives
// way to the face the dialog showed for it.
std::string ChosenFaceName(const std::string& given, const FontChoice& choice) {
  const QString family = choice.chosen.family();
  const QString givenFamily = detail::AnsiToQString(given);
  if (family == choice.openedFamily && FamilyExists(givenFamily)) {
    const QString stored = WithoutFoundry(givenFamily);
    return stored == givenFamily ? given : detail::QStringToAnsi(stored);
  }
  return detail::QStringToAnsi(WithoutFoundry(family));
}

// The given font with the user's choice applied.
TFont ChosenFont(const TFont& given, const FontChoice& choice) {
  TFont result = given;
  result.SetName(ChosenFaceName(given.Name(), choice));
  const QString family = choice.chosen.family();
  const bool faceChanged =
      QString::compare(detail::AnsiToQString(result.Name()), detail::AnsiToQString(given.Name()),
                       Qt::CaseInsensitive) != 0;
  // An untouched size keeps the height exactly, which a round trip through
  // whole points would not.
  if (choice.chosen.pointSize() != choice.shown.pointSize()) {
    result.SetHeight(-PixelHeight(choice.chosen, *choice.screen));
  }
  result.SetStyle(StyleBits(choice.chosen, choice.shown, given.Style()));
  if (faceChanged || choice.scriptChanged) {
    result.SetCharset(ChosenCharset(given.Charset(), family, choice.scriptChanged, choice.script));
  }
  if (choice.color) result.SetColor(*choice.color);
  return result;
}

// Opens the dialog's script list on the script of `charset` when the face
// the dialog shows covers it, as a user's choice there would: the family
// list then offers the faces of that script. Any other character set leaves
// the list on "Any".
void OpenOnScript(QFontDialog& dialog, QComboBox& scriptList, const QFont& opened, int charset) {
  const auto script = ScriptOfCharset(charset);
  if (!script || !QFontDatabase::writingSystems(opened.family()).contains(*script)) return;
  const int index = scriptList.findText(QFontDatabase::writingSystemName(*script));
  if (index < 0) return;
  scriptList.setCurrentIndex(index);
  emit scriptList.activated(index);
  dialog.setCurrentFont(opened);
}

// What a style is, as far as finding its nearest in another face goes.
struct StyleTraits {
  int weight = QFont::Normal;
  bool slanted = false;
  bool narrowOrWide = false;
};

StyleTraits TraitsOf(const QString& family, const QString& style) {
  const QFont font = QFontDatabase::font(family, style, 12);
  static const QStringList kWidths = {"Condensed", "Narrow",   "Compressed",
                                      "Expanded",  "Extended", "Wide"};
  const bool sized = std::any_of(kWidths.begin(), kWidths.end(), [&](const QString& width) {
    return style.contains(width, Qt::CaseInsensitive);
  });
  return {QFontDatabase::weight(family, style), font.style() != QFont::StyleNormal, sized};
}

// The style of `family` nearest to `wanted`: the same slant first, then the
// same width, then the nearest weight; the first listed among equals.
QString NearestStyle(const QString& family, const QStringList& styles, const StyleTraits& wanted) {
  QString best;
  long bestDistance = 0;
  for (const QString& style : styles) {
    const StyleTraits traits = TraitsOf(family, style);
    const long distance = (traits.slanted != wanted.slanted ? 100000L : 0L) +
                          (traits.narrowOrWide != wanted.narrowOrWide ? 10000L : 0L) +
                          std::abs(traits.weight - wanted.weight);
    if (best.isEmpty() || distance < bestDistance) {
      best = style;
      bestDistance = distance;
    }
  }
  return best;
}

// Keeps the style the user has when the family changes: the toolkit's dialog
// keeps a style only by name and otherwise takes the face's first style
// (DejaVu Sans, whose upright style is "Book", opened from a "Regular" face
// on "Oblique"). The style chosen last, by the user or on opening, is the
// one wanted; a new family selects its nearest.
class StyleKeeper : public QObject {
 public:
  StyleKeeper(QFontDialog& dialog, QListView& families, QListView& styles)
      : QObject(&dialog), families_(families), styles_(styles) {
    Remember();
    connect(families.selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { FamilyChanged(); });
    connect(styles.selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
      if (!selecting_ && Family() == family_) Remember();
    });
  }

 private:
  QString Family() const { return families_.currentIndex().data().toString(); }

  void Remember() {
    family_ = Family();
    const QString style = styles_.currentIndex().data().toString();
    if (!style.isEmpty()) wanted_ = TraitsOf(family_, style);
  }

  // Runs after the dialog's own handling of the new family, which has
  // filled the style list already.
  void FamilyChanged() {
    family_ = Family();
    auto* model = qobject_cast<QStringListModel*>(styles_.model());
    if (model == nullptr || family_.isEmpty()) return;
    const QString nearest = NearestStyle(family_, model->stringList(), wanted_);
    const qsizetype row = model->stringList().indexOf(nearest);
    if (row < 0 || styles_.currentIndex().row() == row) return;
    selecting_ = true;
    styles_.setCurrentIndex(model->index(static_cast<int>(row)));
    selecting_ = false;
  }

  QListView& families_;
  QListView& styles_;
  QString family_;
  StyleTraits wanted_;
  bool selecting_ = false;
};

// The dialog's family and style lists are the first two of its three lists;
// a dialog built otherwise (the first list's entry is no installed family)
// is left as the toolkit made it.
void KeepStyleAcrossFamilies(QFontDialog& dialog) {
  const QList<QListView*> lists = dialog.findChildren<QListView*>();
  if (lists.size() < 3 || qobject_cast<QStringListModel*>(lists[1]->model()) == nullptr ||
      !QFontDatabase::families().contains(lists[0]->currentIndex().data().toString())) {
    return;
  }
  new StyleKeeper(dialog, *lists[0], *lists[1]);
}

// ---- Colour dialog ------------------------------------------------------

// The colour a slot shows: its low 24 bits, so an unset slot shows white.
QColor SlotColor(std::uint32_t slot) {
  return QColor(slot & 0xFF, (slot >> 8) & 0xFF, (slot >> 16) & 0xFF);
}

std::array<QColor, 16> ProcessCustomColors() {
  std::array<QColor, 16> colors;
  for (int i = 0; i < 16; ++i) colors[i] = QColorDialog::customColor(i);
  return colors;
}

void SetProcessCustomColors(const std::array<QColor, 16>& colors) {
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, colors[i]);
}

}  // namespace

bool TFontDialog::Execute(TForm* owner) {
  // The dialog lists installed families only; open it on the family that
  // the font's face resolves to (its installed substitute, for a Windows
  // face name).
  QFont opened = detail::ToQFont(font_);
  const QFontInfo resolved(opened);
  const QString openedFamily = resolved.family();
  opened.setFamily(openedFamily);
  // The style by its name in the face: the dialog looks for the style it
  // opens on by name, and a face whose upright style is not called
  // "Regular" (DejaVu's "Book") would otherwise open on another style.
  if (QFontDatabase::styles(openedFamily).contains(resolved.styleName())) {
    opened.setStyleName(resolved.styleName());
  }

  QWidget* const parent = detail::QtWidgetOrNull(owner);
  QFontDialog dialog(parent);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  dialog.setCurrentFont(opened);
  QComboBox* scriptList = dialog.findChild<QComboBox*>();
  OpenOnScript(dialog, *scriptList, opened, font_.Charset());
  KeepStyleAcrossFamilies(dialog);
  // What the dialog shows of the font: a whole point size, the face's styles.
  const QFont shown = dialog.currentFont();
  bool scriptChanged = false;
  QObject::connect(scriptList, &QComboBox::activated, [&scriptChanged] { scriptChanged = true; });
  QComboBox* colorList = AddColorList(dialog, font_.Color());
  const int openedColorIndex = colorList->currentIndex();

  detail::PlaceDialog(dialog, parent);
  if (dialog.exec() != QDialog::Accepted) return false;

  FontChoice choice{
      .chosen = dialog.selectedFont(),
      .shown = shown,
      .openedFamily = openedFamily,
      .scriptChanged = scriptChanged,
      .screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen(),
  };
  if (scriptChanged) choice.script = ScriptNamed(scriptList->currentText());
  if (colorList->currentIndex() != openedColorIndex) {
    choice.color = colorList->currentData().value<TColor>();
  }
  font_ = ChosenFont(font_, choice);
  return true;
}

bool TColorDialog::Execute(TForm* owner) {
  // Custom colours are process-wide in the toolkit; they are loaded from our
  // slots at every opening and put back as they were after a Cancel, so a
  // definition made in a cancelled dialog is lost.
  const std::array<QColor, 16> before = ProcessCustomColors();
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, SlotColor(custom_[i]));

  QWidget* const parent = detail::QtWidgetOrNull(owner);
  QColorDialog dialog(parent);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setCurrentColor(detail::ToQColor(ColorToRGB(color_)));
  if (!title_.empty()) dialog.setWindowTitle(detail::AnsiToQString(title_));
  detail::PlaceDialog(dialog, parent);
  if (dialog.exec() != QDialog::Accepted) {
    SetProcessCustomColors(before);
    return false;
  }

  color_ = detail::FromQColor(dialog.selectedColor());
  // A slot that still shows the colour it was loaded with keeps its value
  // whole: an unset slot (shown white) stays unset. Storing pure white in an
  // unset slot therefore leaves it unset, which shows the same.
  for (int i = 0; i < 16; ++i) {
    const QColor shown = QColorDialog::customColor(i);
    if (shown.rgb() != SlotColor(custom_[i]).rgb()) {
      custom_[i] = static_cast<std::uint32_t>(detail::FromQColor(shown));
    }
  }
  return true;
}

}  // namespace widgets
