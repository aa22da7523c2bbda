// The font dialog driven as a user would: opened on the program's font,
// changed or not, then OK or Cancel.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListView>
#include <QScreen>
#include <QStringListModel>
#include <QTest>

#include "support/ansi_text.h"
#include "support/open_watcher.h"
#include "widgets/dialogs.h"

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
  font.SetCharset(SHIFTJIS_CHARSET);
  font.SetColor(platform::clWindowText);
  font.SetHeight(-12);
  font.SetPitch(2);
  return font;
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

// Clicks `style` in the dialog's style list.
void ChooseStyle(QFontDialog& dialog, const QString& style) {
  for (QListView* list : dialog.findChildren<QListView*>()) {
    const auto* model = qobject_cast<QStringListModel*>(list->model());
    const int row = model != nullptr ? model->stringList().indexOf(style) : -1;
    if (row < 0) continue;
    const QRect item = list->visualRect(model->index(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    return;
  }
  FAIL() << "no style " << style.toStdString();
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
  EXPECT_EQ(font.Charset(), SHIFTJIS_CHARSET);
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
  EXPECT_EQ(dialog_.Font().Charset(), SHIFTJIS_CHARSET);
  EXPECT_EQ(dialog_.Font().Pitch(), 2);
  EXPECT_EQ(dialog_.Font().Height(), -12);
}

TEST_F(FontDialog, FaceWithoutJapaneseTakesTheAnsiCharset) {
  const QString latinOnly = FamilyWhere([](const QString& family) {
    const auto scripts = QFontDatabase::writingSystems(family);
    return scripts.contains(QFontDatabase::Latin) && !scripts.contains(QFontDatabase::Japanese);
  });
  if (latinOnly.isEmpty()) GTEST_SKIP() << "no installed face without Japanese";

  ASSERT_TRUE(Run(DefaultFont(), [&](QFontDialog& d) {
    d.setCurrentFont(QFont(latinOnly, 9));
    d.accept();
  }));
  EXPECT_EQ(dialog_.Font().Name(), latinOnly.toStdString());
  EXPECT_EQ(dialog_.Font().Charset(), ANSI_CHARSET);
}

TEST_F(FontDialog, ChosenScriptGivesTheCharset) {
  // "Latin" follows "Any" in the writing system list.
  ASSERT_TRUE(Run(DefaultFont(), [](QFontDialog& d) {
    QComboBox& scripts = ScriptList(d);
    scripts.setFocus();
    QTest::keyClick(&scripts, Qt::Key_Down);
    ASSERT_EQ(scripts.currentText(), "Latin");
    d.accept();
  }));
  EXPECT_EQ(dialog_.Font().Name(), kDefaultFace);
  EXPECT_EQ(dialog_.Font().Charset(), ANSI_CHARSET);
}

TEST_F(FontDialog, SameFaceInOtherLetterCaseKeepsTheCharset) {
  TFont given = DefaultFont();
  given.SetName("ipagothic");
  given.SetCharset(ANSI_CHARSET);
  ASSERT_TRUE(Run(given, [](QFontDialog& d) { d.accept(); }));

  EXPECT_EQ(dialog_.Font().Name(), "ipagothic");
  EXPECT_EQ(dialog_.Font().Charset(), ANSI_CHARSET);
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

}  // namespace
}  // namespace widgets
