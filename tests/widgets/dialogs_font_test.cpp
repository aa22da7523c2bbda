// The font dialog driven as a user would: opened on the program's font,
// changed or not, then OK or Cancel.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QListView>
#include <QScreen>
#include <QStringListModel>
#include <QTest>

#include "support/ansi_text.h"
#include "support/open_watcher.h"
#include "widgets/dialogs.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {
namespace {

using testing_support::kDefaultFace;

QComboBox& ColorList(QFontDialog& dialog) { return *dialog.findChild<QComboBox*>("fontColorList"); }

QComboBox& ScriptList(QFontDialog& dialog) {
  for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
    if (combo->objectName() != "fontColorList") return *combo;
  }
  throw std::logic_error("no writing system list");
}

// The window font of the program's description, with a fixed pitch as a
// settings file may give it.
TFont DefaultFont() {
  TFont font;
  font.SetName(kDefaultFace);
  font.SetCharset(CharsetNumber(FontCharset::kShiftJis));
  font.SetColor(platform::clWindowText);
  font.SetHeight(-12);
  font.SetPitch(2);
  return font;
}

// Chooses "Any", the first entry of the writing system list, from the
// keyboard: the dialog opens on the script of the font's character set, and
// its family list then offers only the faces of that script.
void ChooseAnyScript(QFontDialog& dialog) {
  QComboBox& scripts = ScriptList(dialog);
  scripts.setFocus();
  QTest::keyClick(&scripts, Qt::Key_Home);
  ASSERT_EQ(scripts.currentText(), "Any");
}

// An installed family for which `wanted` holds, or "" when there is none.
QString FamilyWhere(const std::function<bool(const QString&)>& wanted) {
  for (const QString& family : QFontDatabase::families()) {
    if (!QFontDatabase::isPrivateFamily(family) && wanted(family)) return family;
  }
  return {};
}

// An installed family with a regular and a bold upright style, by name.
struct BoldFamily {
  QString family, regular, bold;
};

BoldFamily FindBoldFamily() {
  for (const QString& listed : QFontDatabase::families()) {
    BoldFamily found{listed.section(" [", 0, 0), {}, {}};  // without the foundry
    for (const QString& style : QFontDatabase::styles(listed)) {
      if (QFontDatabase::italic(listed, style)) continue;
      const int weight = QFontDatabase::weight(listed, style);
      if (weight == QFont::Normal) found.regular = style;
      if (weight >= QFont::Bold) found.bold = style;
    }
    if (!found.regular.isEmpty() && !found.bold.isEmpty()) return found;
  }
  return {};
}

// Clicks `entry` in whichever of the dialog's lists (family, style, size)
// holds it.
void ChooseInList(QFontDialog& dialog, const QString& entry) {
  for (QListView* list : dialog.findChildren<QListView*>()) {
    const auto* model = qobject_cast<QStringListModel*>(list->model());
    const int row = model != nullptr ? model->stringList().indexOf(entry) : -1;
    if (row < 0) continue;
    list->scrollTo(model->index(row));
    const QRect item = list->visualRect(model->index(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    return;
  }
  FAIL() << "no list entry " << entry.toStdString();
}

void ChooseStyle(QFontDialog& dialog, const QString& style) { ChooseInList(dialog, style); }

// The entry selected in the dialog's style list.
QString StyleShown(QFontDialog& dialog) {
  const QList<QListView*> lists = dialog.findChildren<QListView*>();
  const QString style = QFontDatabase::styleString(dialog.currentFont());
  for (QListView* list : lists) {
    const auto* model = qobject_cast<QStringListModel*>(list->model());
    if (model != nullptr && model->stringList().contains(style)) {
      return list->currentIndex().data().toString();
    }
  }
  return {};
}

class FontDialog : public testing::Test {
 protected:
  // Opens the dialog on `font`, lets `work` act in it, and returns Execute's
  // result.
  bool Run(const TFont& font, std::function<void(QFontDialog&)> work) {
    dialog_.SetFont(font);
    bool ok = false;
    testing_support::WithModal<QFontDialog>([&] { ok = dialog_.Execute(nullptr); },
                                            std::move(work));
    return ok;
  }

  TFontDialog dialog_;
};

TEST_F(FontDialog, OpensOnTheInstalledFaceAtTheFontsSize) {
  QString family, colorShown;
  int pointSize = 0;
  QRect frame;
  Run(DefaultFont(), [&](QFontDialog& d) {
    family = d.currentFont().family();
    pointSize = d.currentFont().pointSize();
    colorShown = ColorList(d).currentText();
    frame = d.frameGeometry();
    d.reject();
  });

  EXPECT_EQ(family, "IPAPGothic");
  EXPECT_EQ(pointSize, 9);  // 12 pixels at 96 dots per inch
  EXPECT_EQ(colorShown, "Custom");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_NEAR(frame.left() - screen.left(), screen.right() - frame.right(), 1);
  EXPECT_NEAR(2 * (frame.top() - screen.top()), screen.bottom() - frame.bottom(), 2);
}

TEST_F(FontDialog, CancelLeavesTheFontAsItWas) {
  const TFont given = DefaultFont();
  const bool ok = Run(given, [](QFontDialog& d) {
    d.setCurrentFont(QFont("IPAGothic", 20));
    ColorList(d).setCurrentIndex(ColorList(d).findText("Red"));
    d.reject();
  });

  EXPECT_FALSE(ok);
  EXPECT_EQ(dialog_.Font(), given);
}

TEST_F(FontDialog, OkWithoutChangesKeepsEveryAttribute) {
  TFont given = DefaultFont();
  given.SetStyle(fsBold | fsItalic | 0x40);  // no bold or italic face installed for it
  given.SetHeight(-14);                      // 10.5 points: between the dialog's sizes

  EXPECT_TRUE(Run(given, [](QFontDialog& d) { d.accept(); }));
  EXPECT_EQ(dialog_.Font(), given);
}

TEST_F(FontDialog, OkTakesEffectsAndSizeButKeepsPitchAndColour) {
  const bool ok = Run(DefaultFont(), [](QFontDialog& d) {
    QFont chosen = d.currentFont();
    chosen.setPointSize(12);
    chosen.setUnderline(true);
    chosen.setStrikeOut(true);
    d.setCurrentFont(chosen);
    d.accept();
  });

  ASSERT_TRUE(ok);
  const TFont& font = dialog_.Font();
  EXPECT_EQ(font.Name(), kDefaultFace);
  const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
  EXPECT_EQ(font.Height(), -std::lround(12 * dpi / 72));
  EXPECT_EQ(font.Style(), fsUnderline | fsStrikeOut);
  EXPECT_EQ(font.Pitch(), 2);
  EXPECT_EQ(font.Charset(), CharsetNumber(FontCharset::kShiftJis));
  EXPECT_EQ(font.Color(), platform::clWindowText);
}

TEST_F(FontDialog, ColourChangesOnlyWhenPickedInTheList) {
  TFont given = DefaultFont();
  given.SetColor(platform::clNavy);
  ASSERT_TRUE(Run(given, [](QFontDialog& d) {
    EXPECT_EQ(ColorList(d).currentText(), "Navy");
    d.accept();
  }));
  EXPECT_EQ(dialog_.Font().Color(), platform::clNavy);

  ASSERT_TRUE(Run(DefaultFont(), [](QFontDialog& d) {
    QComboBox& list = ColorList(d);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Up);  // from "Custom" up to "White"
    d.accept();
  }));
  EXPECT_EQ(dialog_.Font().Color(), platform::clWhite);
}

TEST_F(FontDialog, NewJapaneseFaceTakesItsNameAndKeepsShiftJis) {
  ASSERT_TRUE(Run(DefaultFont(), [](QFontDialog& d) {
    QFont chosen = d.currentFont();
    chosen.setFamily("IPAGothic");
    d.setCurrentFont(chosen);
    d.accept();
  }));

  EXPECT_EQ(dialog_.Font().Name(), "IPAGothic");
  EXPECT_EQ(dialog_.Font().Charset(), CharsetNumber(FontCharset::kShiftJis));
  EXPECT_EQ(dialog_.Font().Pitch(), 2);
  EXPECT_EQ(dialog_.Font().Height(), -12);
}

TEST_F(FontDialog, FaceWithoutJapaneseTakesTheAnsiCharset) {
  const QString latinOnly = FamilyWhere([](const QString& family) {
    const auto scripts = QFontDatabase::writingSystems(family);
    return scripts.contains(QFontDatabase::Latin) && !scripts.contains(QFontDatabase::Japanese);
  });
  if (latinOnly.isEmpty()) GTEST_SKIP() << "no installed face without Japanese";
  // A character set the script list has no entry for (East European): the
  // dialog opens on "Any" and lists every face.
  TFont given = DefaultFont();
  given.SetCharset(238);

  ASSERT_TRUE(Run(given, [&](QFontDialog& d) {
    d.setCurrentFont(QFont(latinOnly, 9));
    d.accept();
  }));
  EXPECT_EQ(dialog_.Font().Name(), latinOnly.section(" [", 0, 0).toStdString());
  EXPECT_EQ(dialog_.Font().Charset(), CharsetNumber(FontCharset::kAnsi));
}

TEST_F(FontDialog, ChosenScriptGivesTheCharset) {
  // "Latin" follows "Any" in the writing system list.
  ASSERT_TRUE(Run(DefaultFont(), [](QFontDialog& d) {
    QComboBox& scripts = ScriptList(d);
    scripts.setFocus();
    QTest::keyClick(&scripts, Qt::Key_Home);
    QTest::keyClick(&scripts, Qt::Key_Down);
    ASSERT_EQ(scripts.currentText(), "Latin");
    d.accept();
  }));
  EXPECT_EQ(dialog_.Font().Name(), kDefaultFace);
  EXPECT_EQ(dialog_.Font().Charset(), CharsetNumber(FontCharset::kAnsi));
}

// The dialog opens on the script of the character set in effect when the
// face covers it, and changes nothing by that.
struct OpeningScriptCase {
  const char* name;
  const char* face;  // nullptr: the program's default face
  int charset;
  const char* script;
};
void PrintTo(const OpeningScriptCase& c, std::ostream* os) { *os << c.name; }

class FontDialogOpeningScript : public FontDialog,
                                public testing::WithParamInterface<OpeningScriptCase> {};

TEST_P(FontDialogOpeningScript, OpensOnTheScriptInEffect) {
  const OpeningScriptCase& c = GetParam();
  TFont given = DefaultFont();
  if (c.face != nullptr) given.SetName(c.face);
  given.SetCharset(c.charset);
  QString script, family;
  ASSERT_TRUE(Run(given, [&](QFontDialog& d) {
    script = ScriptList(d).currentText();
    family = d.currentFont().family();
    d.accept();
  }));
  EXPECT_EQ(script, c.script);
  EXPECT_EQ(family, QFontInfo(detail::ToQFont(given)).family());
  EXPECT_EQ(dialog_.Font(), given);
}

INSTANTIATE_TEST_SUITE_P(
    Charsets, FontDialogOpeningScript,
    testing::Values(
        OpeningScriptCase{"ShiftJis", nullptr, CharsetNumber(FontCharset::kShiftJis), "Japanese"},
        OpeningScriptCase{"Ansi", "DejaVu Sans", CharsetNumber(FontCharset::kAnsi), "Latin"},
        OpeningScriptCase{"Greek", "DejaVu Sans", 161, "Greek"},
        OpeningScriptCase{"NotCoveredByTheFace", "DejaVu Sans",
                          CharsetNumber(FontCharset::kShiftJis), "Any"},
        OpeningScriptCase{"NoScriptOfItsOwn", nullptr, 238, "Any"}),
    [](const auto& info) { return std::string(info.param.name); });

// "Any" chosen in the script list is no choice of script: whatever face
// follows, the character set in effect stays.
struct AnyScriptCase {
  const char* name;
  const char* face;
  int charset;
  const char* chosen;
};
void PrintTo(const AnyScriptCase& c, std::ostream* os) { *os << c.name; }

class FontDialogAnyScript : public FontDialog, public testing::WithParamInterface<AnyScriptCase> {};

TEST_P(FontDialogAnyScript, KeepsTheCharsetInEffect) {
  const AnyScriptCase& c = GetParam();
  TFont given = DefaultFont();
  given.SetName(c.face);
  given.SetCharset(c.charset);
  ASSERT_TRUE(Run(given, [&](QFontDialog& d) {
    ChooseAnyScript(d);
    ChooseInList(d, c.chosen);
    d.accept();
  }));
  EXPECT_EQ(dialog_.Font().Name(), c.chosen);
  EXPECT_EQ(dialog_.Font().Charset(), c.charset);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FontDialogAnyScript,
    testing::Values(AnyScriptCase{"JapaneseToJapanese", "IPAGothic",
                                  CharsetNumber(FontCharset::kShiftJis), "IPAPGothic"},
                    AnyScriptCase{"JapaneseToLatinOnly", "IPAPGothic",
                                  CharsetNumber(FontCharset::kShiftJis), "DejaVu Sans"},
                    AnyScriptCase{"GreekToJapanese", "DejaVu Sans", 161, "IPAGothic"},
                    AnyScriptCase{"LatinToJapanese", "DejaVu Sans",
                                  CharsetNumber(FontCharset::kAnsi), "IPAGothic"}),
    [](const auto& info) { return std::string(info.param.name); });

// A new family keeps the style the user had, by what it is rather than by
// its name: the nearest upright regular style of the new face.
struct FamilyStyleCase {
  const char* name;
  const char* face;
  int style;
  const char* chosen;  // as the family list shows it
  const char* shown;
  int styleAfter;
};
void PrintTo(const FamilyStyleCase& c, std::ostream* os) { *os << c.name; }

class FontDialogFamilyStyle : public FontDialog,
                              public testing::WithParamInterface<FamilyStyleCase> {};

TEST_P(FontDialogFamilyStyle, KeepsTheNearestStyle) {
  const FamilyStyleCase& c = GetParam();
  TFont given = DefaultFont();
  given.SetName(c.face);
  given.SetCharset(CharsetNumber(FontCharset::kAnsi));
  given.SetStyle(c.style);
  QString shown;
  ASSERT_TRUE(Run(given, [&](QFontDialog& d) {
    ChooseInList(d, c.chosen);
    shown = StyleShown(d);
    d.accept();
  }));
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(dialog_.Font().Name(), QString(c.chosen).section(" [", 0, 0).toStdString());
  EXPECT_EQ(dialog_.Font().Style(), c.styleAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Families, FontDialogFamilyStyle,
    testing::Values(
        FamilyStyleCase{"RegularToBook", "IPAGothic", 0, "DejaVu Sans", "Book", 0},
        FamilyStyleCase{"BookToRegular", "DejaVu Sans", 0, "Nimbus Roman [urw]", "Regular", 0},
        FamilyStyleCase{"BoldToBold", "DejaVu Sans", fsBold, "Nimbus Sans [urw]", "Bold", fsBold},
        FamilyStyleCase{"BoldToDemi", "DejaVu Sans", fsBold, "URW Gothic [urw]", "Demi", fsBold},
        FamilyStyleCase{"ItalicToOblique", "DejaVu Serif", fsItalic, "DejaVu Sans", "Oblique",
                        fsItalic}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontDialog, SameFaceInOtherLetterCaseKeepsTheCharset) {
  TFont given = DefaultFont();
  given.SetName("ipagothic");
  given.SetCharset(CharsetNumber(FontCharset::kAnsi));
  ASSERT_TRUE(Run(given, [](QFontDialog& d) { d.accept(); }));

  EXPECT_EQ(dialog_.Font().Name(), "ipagothic");
  EXPECT_EQ(dialog_.Font().Charset(), CharsetNumber(FontCharset::kAnsi));
}

TEST_F(FontDialog, BoldFollowsTheChosenStylesWeight) {
  const BoldFamily styled = FindBoldFamily();
  if (styled.family.isEmpty()) GTEST_SKIP() << "no installed face with a bold style";
  TFont given = DefaultFont();
  given.SetName(styled.family.toStdString());

  ASSERT_TRUE(Run(given, [&](QFontDialog& d) {
    ChooseStyle(d, styled.bold);
    d.accept();
  }));
  EXPECT_EQ(dialog_.Font().Style(), fsBold);

  ASSERT_TRUE(Run(dialog_.Font(), [&](QFontDialog& d) {
    ChooseStyle(d, styled.regular);
    d.accept();
  }));
  EXPECT_EQ(dialog_.Font().Style(), 0);
}

// Faces whose upright style is not called "Regular" (fonts-dejavu-core, which
// the set-up installs): the dialog opens on the style the window really
// draws with, and OK without changes keeps the style bits.
struct FaceStyleCase {
  const char* name;
  const char* family;
  int style;
  const char* shown;
};
void PrintTo(const FaceStyleCase& c, std::ostream* os) { *os << c.name; }

class FontDialogFaceStyle : public FontDialog, public testing::WithParamInterface<FaceStyleCase> {};

TEST_P(FontDialogFaceStyle, OpensOnTheStyleTheFontDrawsWith) {
  const FaceStyleCase& c = GetParam();
  ASSERT_TRUE(QFontDatabase::hasFamily(c.family)) << c.family << " is not installed";
  TFont given = DefaultFont();
  given.SetName(c.family);
  given.SetCharset(CharsetNumber(FontCharset::kAnsi));
  given.SetStyle(c.style);
  QString styleShown;
  bool italicShown = true;
  int weightShown = 0;
  ASSERT_TRUE(Run(given, [&](QFontDialog& d) {
    styleShown = StyleShown(d);
    italicShown = d.currentFont().italic();
    weightShown = d.currentFont().weight();
    d.accept();
  }));

  EXPECT_EQ(styleShown, c.shown);
  EXPECT_EQ(italicShown, (c.style & fsItalic) != 0);
  EXPECT_EQ(weightShown > QFont::Normal, (c.style & fsBold) != 0);
  EXPECT_EQ(dialog_.Font(), given);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FontDialogFaceStyle,
    testing::Values(FaceStyleCase{"SansBook", "DejaVu Sans", 0, "Book"},
                    FaceStyleCase{"SerifBook", "DejaVu Serif", 0, "Book"},
                    FaceStyleCase{"SansOblique", "DejaVu Sans", fsItalic, "Oblique"},
                    FaceStyleCase{"SerifItalic", "DejaVu Serif", fsItalic, "Italic"},
                    FaceStyleCase{"SansBold", "DejaVu Sans", fsBold, "Bold"},
                    FaceStyleCase{"RegularFace", "IPAGothic", 0, "Regular"}),
    [](const auto& info) { return std::string(info.param.name); });

// A family the dialog lists with its foundry ("Nimbus Sans [urw]" beside
// "Nimbus Sans [UKWN]", from fonts-urw-base35, which the set-up installs).
QString FamilyListedWithFoundry() {
  for (const QString& family : QFontDatabase::families()) {
    if (family.endsWith(u']') && family.contains(QStringLiteral(" ["))) return family;
  }
  return {};
}

TEST_F(FontDialog, AFaceChosenInTheListIsStoredWithoutItsFoundry) {
  const QString listed = FamilyListedWithFoundry();
  ASSERT_FALSE(listed.isEmpty()) << "no family is installed from two foundries";
  ASSERT_TRUE(Run(DefaultFont(), [&](QFontDialog& d) {
    ChooseAnyScript(d);
    ChooseInList(d, listed);
    ASSERT_EQ(d.currentFont().family(), listed);
    d.accept();
  }));
  EXPECT_EQ(dialog_.Font().Name(), listed.section(" [", 0, 0).toStdString());
}

TEST_F(FontDialog, AStoredNameWithAFoundryIsStoredWithoutIt) {
  const QString listed = FamilyListedWithFoundry();
  ASSERT_FALSE(listed.isEmpty()) << "no family is installed from two foundries";
  TFont given = DefaultFont();
  given.SetName(listed.toStdString());
  ASSERT_TRUE(Run(given, [](QFontDialog& d) { d.accept(); }));
  EXPECT_EQ(dialog_.Font().Name(), listed.section(" [", 0, 0).toStdString());
}

TEST_F(FontDialog, ANameThatExistsNowhereGivesWayToTheFaceShown) {
  TFont given = DefaultFont();
  given.SetName("No Such Face");
  QString shown;
  ASSERT_TRUE(Run(given, [&](QFontDialog& d) {
    shown = d.currentFont().family();
    d.accept();
  }));
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_EQ(dialog_.Font().Name(), shown.section(" [", 0, 0).toStdString());
  EXPECT_TRUE(QFontDatabase::hasFamily(QString::fromStdString(dialog_.Font().Name())));
}

}  // namespace
}  // namespace widgets
