// The font and colour commands: the dialogs opened on the window's values,
// what OK and Cancel leave behind, and the custom colours kept in the
// settings file.

#include <sys/stat.h>

#include <QColorDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <ostream>
#include <string>
#include <utility>

#include "main_window_fixture.h"

namespace charthos_test {
namespace {

using DialogCommandsTest = MainWindowTest;

TEST_F(DialogCommandsTest, ACancelledFontDialogLeavesFontAndSizes) {
  Start();
  const widgets::TFont before = window().Font();
  const int width = window().ClientWidth();
  // Ctrl+F opens the font dialog and the second lambda answers it; reject() is Cancel, so the font
  // and the client width read before must come back unchanged.
  WithModal<QFontDialog>([&] { Key(Qt::Key_F, Qt::ControlModifier); },
                         [](QFontDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(window().Font(), before);
  EXPECT_EQ(window().ClientWidth(), width);
}

// Cancel re-fits the window all the same, to the font as it was.
TEST_F(DialogCommandsTest, ACancelledFontDialogStillRefitsTheWindow) {
  Start();
  const int colWidth = grid().DefaultColWidth();
  const int width = window().ClientWidth();
  // Shrinking the default column width and the client width first makes the re-fit visible: only a
  // re-fit on Cancel can bring back the values read above.
  grid().SetDefaultColWidth(5);
  window().SetClientWidth(100);
  WithModal<QFontDialog>([&] { Key(Qt::Key_F, Qt::ControlModifier); },
                         [](QFontDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(grid().DefaultColWidth(), colWidth);
  EXPECT_EQ(window().ClientWidth(), width);
}

// A larger font grows the cells and the window; the status bar keeps the
// height its font had at the first show.
TEST_F(DialogCommandsTest, ALargerFontGrowsTheChartButNotTheStatusBar) {
  // Pitch=1 from the settings file is checked after OK, so a font chosen in the dialog must keep
  // the pitch it was started with.
  WriteSettings("[Font]\nPitch=1\n");
  Start();
  const int barHeight = window().StatusBar1->Height();
  const int cellHeight = grid().DefaultRowHeight();
  const int width = window().ClientWidth();

  WithModal<QFontDialog>([&] { Key(Qt::Key_F, Qt::ControlModifier); },
                         [](QFontDialog& dialog) {
                           QFont font = dialog.currentFont();
                           // A pixel size of 24 is read back as Height() -24, in the same negative
                           // form as the status bar's -12 below.
                           font.setPixelSize(24);
                           dialog.setCurrentFont(font);
                           dialog.accept();
                         });

  EXPECT_EQ(window().Font().Height(), -24);
  EXPECT_EQ(window().Font().Pitch(), 1);
  EXPECT_EQ(window().Font().Color(), platform::clWindowText);
  EXPECT_GT(grid().DefaultRowHeight(), cellHeight);
  EXPECT_GT(window().ClientWidth(), width);
  // The status bar's height and its font are compared with the values from the first show, so the
  // larger chart font must not reach them.
  EXPECT_EQ(window().StatusBar1->Height(), barHeight);
  EXPECT_EQ(window().StatusBar1->Font().Height(), -12);
}

// OK without a choice turns a system colour into the explicit colour it
// stood for; the custom colours are stored at once, all sixteen.
TEST_F(DialogCommandsTest, AcceptingTheColourDialogSetsTheGridColourAndStoresCustomColours) {
  Start();
  QColor preselected;
  WithModal<QColorDialog>([&] { Key(Qt::Key_R, Qt::ControlModifier); },
                          [&](QColorDialog& dialog) {
                            preselected = dialog.currentColor();
                            dialog.accept();
                          });

  // The grid starts on the system colour clWindow; the dialog opens on the palette's Base colour,
  // and OK stores that as an explicit Rgb value instead of the system colour.
  const QColor base = QApplication::palette().color(QPalette::Base);
  EXPECT_EQ(preselected.rgb(), base.rgb());
  EXPECT_EQ(grid().Color(), platform::Rgb(base.red(), base.green(), base.blue()));
  const std::string stored = ReadSettings();
  EXPECT_NE(stored.find("[CustomColors]"), std::string::npos);
  // The letters A to P make sixteen slots, and each needs its own ColorX= key even though no
  // custom colour was chosen.
  for (char slot = 'A'; slot <= 'P'; ++slot) {
    EXPECT_NE(stored.find(std::string("Color") + slot + "="), std::string::npos) << slot;
  }
}

TEST_F(DialogCommandsTest, TheHeaderColourCommandSetsTheFixedColour) {
  Start();
  WithModal<QColorDialog>([&] { Key(Qt::Key_L, Qt::ControlModifier); },
                          [](QColorDialog& dialog) {
                            dialog.setCurrentColor(QColor(255, 128, 128));
                            dialog.accept();
                          });
  // Setting the header colour must leave the data cell colour on its system default.
  EXPECT_EQ(grid().FixedColor(), platform::Rgb(255, 128, 128));
  EXPECT_EQ(grid().Color(), platform::clWindow);

  WindowWidget().close();
  // The settings are written at the close; the stored digits FF, 80, 80 are the 255, 128, 128 just
  // chosen, in reverse order after a leading 00.
  EXPECT_NE(ReadSettings().find("FixedColor=$008080FF"), std::string::npos) << ReadSettings();
}

TEST_F(DialogCommandsTest, ACancelledColourDialogChangesNothing) {
  Start();
  WithModal<QColorDialog>([&] { Key(Qt::Key_R, Qt::ControlModifier); },
                          [](QColorDialog& dialog) {
                            dialog.setCurrentColor(Qt::red);
                            // A custom colour changed before Cancel must not be stored, so nothing
                            // is written to the settings file.
                            QColorDialog::setCustomColor(0, Qt::green);
                            dialog.reject();
                          });
  EXPECT_EQ(grid().Color(), platform::clWindow);
  EXPECT_EQ(ReadSettings(), "");
}

// The stored custom colours open the dialog, whichever of the two commands
// stored them.
TEST_F(DialogCommandsTest, CustomColoursComeFromTheSettingsFile) {
  // ColorA and ColorB are read with their bytes reversed: 0000ff gives red in slot 0 and FF0000
  // gives blue in slot 1. ColorP is empty, and ColorQ lies outside the sixteen slots.
  WriteSettings("[CustomColors]\nColorA=0000ff\nColorB=FF0000\nColorP=\nColorQ=keep\n");
  Start();
  QColor slotA;
  QColor slotB;
  WithModal<QColorDialog>([&] { Key(Qt::Key_L, Qt::ControlModifier); },
                          [&](QColorDialog& dialog) {
                            slotA = QColorDialog::customColor(0);
                            slotB = QColorDialog::customColor(1);
                            dialog.accept();
                          });
  EXPECT_EQ(slotA, QColor(255, 0, 0));
  EXPECT_EQ(slotB, QColor(0, 0, 255));
  const std::string stored = ReadSettings();
  // On OK the slots are written back in capitals; the empty ColorP is written as FFFFFFFF, and the
  // unknown ColorQ line is kept as it was.
  EXPECT_NE(stored.find("ColorA=0000FF"), std::string::npos) << stored;
  EXPECT_NE(stored.find("ColorP=FFFFFFFF"), std::string::npos) << stored;
  EXPECT_NE(stored.find("ColorQ=keep"), std::string::npos) << stored;
}

TEST_F(DialogCommandsTest, AMalformedCustomColourIsReportedBeforeTheDialogOpens) {
  WriteSettings("[CustomColors]\nColorC=GG\n");
  Start();
  const ErrorBox box = ErrorBoxOf([&] { Key(Qt::Key_R, Qt::ControlModifier); });
  ASSERT_TRUE(box.shown);
  // The message quotes the value with a '$' in front of it, and the grid colour stays on its
  // default because the dialog never opened.
  EXPECT_EQ(box.text, "'$GG' は整数ではありません.");
  EXPECT_EQ(grid().Color(), platform::clWindow);
}

TEST_F(DialogCommandsTest, AReadOnlySettingsFileIsReportedAfterTheColourTookEffect) {
  WriteSettings("[MainWindow]\n");
  // A read-only file (0444) makes the write of the custom colours fail after OK.
  chmod(SettingsPath().c_str(), 0444);
  Start();
  ErrorBox box;
  // The error box is caught inside the key press that opens the dialog, so it appears while that
  // command is still running, after the dialog has closed.
  WithModal<QColorDialog>([&] { box = ErrorBoxOf([&] { Key(Qt::Key_R, Qt::ControlModifier); }); },
                          [](QColorDialog& dialog) {
                            dialog.setCurrentColor(QColor(0, 0, 255));
                            dialog.accept();
                          });
  EXPECT_EQ(grid().Color(), platform::clBlue);
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.text, SettingsPath() + " に書き込めません.");
}

// Each dialog opens over the window wherever the window stands, and the two
// colour commands name the cells they colour.
struct DialogCase {
  const char* name;
  Qt::Key key;
  const char* title;
};
// The case name is what gtest prints for a failing parameter.
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class DialogPlacementTest : public MainWindowTest, public testing::WithParamInterface<DialogCase> {
 protected:
  // Opens the dialog of the case with the window's centre at `centre`, and
  // gives the dialog's frame and title.
  std::pair<QRect, QString> OpenWithWindowAt(QPoint centre) {
    QWidget& form = WindowWidget();
    // Moving by the gap between the wanted centre and the frame's present centre, added to pos(),
    // puts the frame's centre on `centre` whatever size the frame has.
    form.move(centre - form.frameGeometry().center() + form.pos());
    std::pair<QRect, QString> seen;
    auto look = [&](QDialog& dialog) {
      seen = {dialog.frameGeometry(), dialog.windowTitle()};
      dialog.reject();
    };
    // Only Ctrl+F opens a font dialog; the other keys in the cases open colour dialogs.
    if (GetParam().key == Qt::Key_F) {
      WithModal<QFontDialog>([&] { Key(GetParam().key, Qt::ControlModifier); }, look);
    } else {
      WithModal<QColorDialog>([&] { Key(GetParam().key, Qt::ControlModifier); }, look);
    }
    return seen;
  }
};

TEST_P(DialogPlacementTest, OpensOverTheWindowWhereverItStands) {
  Start();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The two centres lie to either side of the screen centre, one up and left, one down and right,
  // so a dialog fixed at one place fails at least one of them.
  for (const QPoint centre : {screen.center() - QPoint(60, 60), screen.center() + QPoint(90, 40)}) {
    const auto [frame, title] = OpenWithWindowAt(centre);
    ASSERT_TRUE(screen.contains(frame)) << "the dialog does not fit the screen";
    // A Manhattan distance of up to 2 pixels allows for rounding when the dialog is centred over
    // the window.
    EXPECT_LE((frame.center() - centre).manhattanLength(), 2) << centre.x() << "," << centre.y();
    EXPECT_EQ(title.toStdString(), GetParam().title);
  }
}

// Each instance is named after its case, for example
// DialogPlacementTest.OpensOverTheWindowWhereverItStands/Font.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogPlacementTest,
    testing::Values(DialogCase{"Font", Qt::Key_F, "Select Font"},
                    DialogCase{"DataCellColour", Qt::Key_R, "Select Color: Data Cells"},
                    DialogCase{"HeaderCellColour", Qt::Key_L, "Select Color: Header Cells"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace charthos_test
