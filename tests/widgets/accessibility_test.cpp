// The components as assistive technology reads them through Qt's
// accessibility framework: the grid as a table of one column of named data
// cells in reading order, whose current cell is selected and focused; the status
// panels with their texts; menu items named by their captions. The events a
// move or a new text announces reach a listener only through a real bridge:
// tests/desktop/accessibility_test.sh follows them over AT-SPI.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <functional>

#include <string>
#include <vector>

#include "grid_window.h"
#include "support/open_watcher.h"
#include "widgets/menu.h"
#include "widgets/qt/accessibility/accessiblemenu_p.h"
#include "widgets/statusbar.h"

namespace widgets {
namespace {

using testing_support::Cell;
using testing_support::GridWindow;

// Gets Qt's accessible interface for an object; the two overloads below reach the Qt widget behind
// a control or form through detail::QtWidget.
QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
QAccessibleInterface* Of(const TControl& control) { return Of(&detail::QtWidget(control)); }
QAccessibleInterface* Of(const TForm& form) { return Of(&detail::QtWidget(form)); }

std::string Name(QAccessibleInterface* iface) {
  return iface != nullptr ? iface->text(QAccessible::Name).toStdString() : "<none>";
}

// A 17 x 9 grid holding the chart's headers and a few cells, shown.
class AccessibleGrid : public testing::Test {
 protected:
  // Row 0 gets the column headers "*0" to "*F" in columns 1 to 16, column 0 gets the row headers
  // "0*" to "7*" in rows 1 to 8, then three data cells are filled; the window must be exposed
  // before cell rectangles map to screen positions.
  void SetUp() override {
    for (int digit = 0; digit < 16; ++digit) {
      // digit indexes the sixteen hex digits, so column 12 gets the header "*B" and row 2 gets
      // "1*".
      const char hex = "0123456789ABCDEF"[digit];
      grid().SetCells(digit + 1, 0, std::string("*") + hex);
      if (digit < 8) grid().SetCells(0, digit + 1, std::string(1, hex) + "*");
    }
    // Row by row, cell (12, 2) is reading index 27: (2 - 1) * 16 + (12 - 1) = 27.
    grid().SetCells(12, 2, "ESC");
    grid().SetCells(2, 5, "A");
    // "HT " carries a trailing blank that the accessible name is expected to drop.
    grid().SetCells(10, 1, "HT ");
    window_.formWidget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_.formWidget));
  }

  TStringGrid& grid() { return *window_.grid; }
  // The grid widget itself is the table; its table interface gives the cells.
  QAccessibleInterface* Table() { return Of(*window_.grid); }
  QAccessibleTableInterface* Cells() { return Table()->tableInterface(); }

  GridWindow window_;
};

// Eight data rows of sixteen give 128 one-column rows; a row count of 17 makes sixteen data rows,
// and so 256.
TEST_F(AccessibleGrid, IsATableOfOneColumnWithARowPerDataCell) {
  ASSERT_NE(Cells(), nullptr);
  EXPECT_EQ(Table()->role(), QAccessible::Table);
  EXPECT_EQ(Cells()->rowCount(), 16 * 8);
  EXPECT_EQ(Cells()->columnCount(), 1);
  EXPECT_EQ(Table()->childCount(), 16 * 8);
  grid().SetRowCount(17);
  EXPECT_EQ(Cells()->rowCount(), 16 * 16);
  EXPECT_EQ(Table()->childCount(), 16 * 16);
}

// Reading index -> (col, row) of the grid, in both reading orders.
struct ReadingOrderCase {
  // The reading order to set, the table row asked for, and the grid (col, row) that row must stand
  // for.
  TStringGrid::TCellOrder order;
  int index;
  Cell cell;
};

// Column by column, index 8 starts column 2 and index 89 is (12 - 1) * 8 + (2 - 1); row by row,
// index 16 starts row 2.
TEST_F(AccessibleGrid, RowsAreTheDataCellsInTheGridsReadingOrder) {
  using Order = TStringGrid::TCellOrder;
  for (const ReadingOrderCase& c : {ReadingOrderCase{Order::RowByRow, 0, {1, 1}},
                                    ReadingOrderCase{Order::RowByRow, 15, {16, 1}},
                                    ReadingOrderCase{Order::RowByRow, 16, {1, 2}},
                                    ReadingOrderCase{Order::RowByRow, 27, {12, 2}},
                                    ReadingOrderCase{Order::RowByRow, 127, {16, 8}},
                                    ReadingOrderCase{Order::ColumnByColumn, 0, {1, 1}},
                                    ReadingOrderCase{Order::ColumnByColumn, 7, {1, 8}},
                                    ReadingOrderCase{Order::ColumnByColumn, 8, {2, 1}},
                                    ReadingOrderCase{Order::ColumnByColumn, 89, {12, 2}},
                                    ReadingOrderCase{Order::ColumnByColumn, 127, {16, 8}}}) {
    // The order is set before each lookup, so each case reads the mapping it names.
    grid().SetAccessibleCellOrder(c.order);
    QAccessibleInterface* row = Cells()->cellAt(c.index, 0);
    ASSERT_TRUE(row->isValid()) << c.index;
    // cellAt and child must return the same pointer, and indexOfChild must lead back to the same
    // index.
    EXPECT_EQ(row, Table()->child(c.index)) << c.index;
    EXPECT_EQ(Table()->indexOfChild(row), c.index);
    EXPECT_EQ(row->parent(), Table());
    EXPECT_EQ(row->tableCellInterface()->rowIndex(), c.index);
    EXPECT_EQ(row->tableCellInterface()->columnIndex(), 0);
    EXPECT_EQ(row->rect(), Cells()->cellAt(c.index, 0)->rect());
    // The expected rectangle is the grid's own cell rectangle moved from client to screen
    // coordinates.
    const TRect rect = grid().CellRect(c.cell.first, c.cell.second);
    const TPoint topLeft = grid().ClientToScreen({rect.Left, rect.Top});
    EXPECT_EQ(row->rect(), QRect(topLeft.X, topLeft.Y, rect.Width(), rect.Height())) << c.index;
  }
  // Index 128 is one past the last of the 128 data cells.
  EXPECT_EQ(Table()->child(128), nullptr);
}

// With no name callback the text is used without its padding; index 9 is (10, 1), whose "HT " must
// read "HT".
TEST_F(AccessibleGrid, CellsAreNamedByTheProgramOrElseByTheirTextWithoutPadding) {
  EXPECT_EQ(Name(Cells()->cellAt(27, 0)), "ESC");
  EXPECT_EQ(Name(Cells()->cellAt(9, 0)), "HT");
  // The callback names only (12, 2); its empty result for every other cell must fall back to the
  // cell's text.
  grid().OnGetCellName = [](int col, int row) {
    return core::Utf8Text(col == 12 && row == 2 ? "1B, ESC, ESCAPE" : "");
  };
  EXPECT_EQ(Name(Cells()->cellAt(27, 0)), "1B, ESC, ESCAPE");
  // Index 65 row by row is (5 - 1) * 16 + (2 - 1), the cell (2, 5) holding "A".
  EXPECT_EQ(Name(Cells()->cellAt(65, 0)), "A");  // an empty name falls back to the text
}

// The headers are no cells of the table: each cell tells its own place.
TEST_F(AccessibleGrid, ACellIsDescribedByItsRowAndColumnHeaders) {
  // The description joins the header of row 2, "1*", and the header of column 12, "*B";
  // rowDescription gives the same text, and the header-cell lists stay empty.
  QAccessibleInterface* cell = Cells()->cellAt(27, 0);
  EXPECT_EQ(cell->text(QAccessible::Description).toStdString(), "row 1*, column *B");
  EXPECT_EQ(Cells()->rowDescription(27).toStdString(), "row 1*, column *B");
  EXPECT_TRUE(cell->tableCellInterface()->columnHeaderCells().isEmpty());
  EXPECT_TRUE(cell->tableCellInterface()->rowHeaderCells().isEmpty());
  // Checked over every child, not only a sample: no header is mixed in among the cells.
  for (int i = 0; i < Table()->childCount(); ++i)
    ASSERT_EQ(Table()->child(i)->role(), QAccessible::Cell) << i;
}

// A header the program names is read by that name where a cell tells its
// place; one it leaves unnamed by its text.
TEST_F(AccessibleGrid, APlaceUsesTheHeadersNameTheProgramGives) {
  // Naming the row header at (0, 2) changes the row part of the place of index 27, while the
  // unnamed column header still reads "*B".
  grid().OnGetCellName = [](int col, int row) {
    return core::Utf8Text(col == 0 && row == 2 ? "83 1*" : "");
  };
  QAccessibleInterface* cell = Cells()->cellAt(27, 0);
  EXPECT_EQ(cell->text(QAccessible::Description).toStdString(), "row 83 1*, column *B");
}

// Hit-testing the middle of cell (12, 2) finds index 27; a point two pixels inside the header (12,
// 0) finds no child.
TEST_F(AccessibleGrid, ACellLiesWhereTheGridDrawsItAndAHeaderIsNoChild) {
  const TRect rect = grid().CellRect(12, 2);
  const TPoint topLeft = grid().ClientToScreen({rect.Left, rect.Top});
  const QRect expected(topLeft.X, topLeft.Y, rect.Width(), rect.Height());
  EXPECT_EQ(Cells()->cellAt(27, 0)->rect(), expected);
  EXPECT_EQ(Table()->childAt(expected.center().x(), expected.center().y()), Cells()->cellAt(27, 0));
  const TRect header = grid().CellRect(12, 0);
  const TPoint headerAt = grid().ClientToScreen({header.Left + 2, header.Top + 2});
  EXPECT_EQ(Table()->childAt(headerAt.X, headerAt.Y), nullptr);
}

TEST_F(AccessibleGrid, TheCurrentCellIsSelectedAndFocusedWithTheGrid) {
  // StartAt makes (12, 2) current, which is index 27 row by row.
  window_.StartAt(12, 2);
  QAccessibleInterface* current = Cells()->cellAt(27, 0);
  EXPECT_TRUE(current->state().selected);
  EXPECT_TRUE(current->tableCellInterface()->isSelected());
  EXPECT_FALSE(Cells()->cellAt(26, 0)->state().selected);
  // The selection holds only the current cell; its neighbour, index 26, is not selected.
  EXPECT_EQ(Cells()->selectedCells(), QList<QAccessibleInterface*>{current});

  // Focus is checked apart from selection: only after the grid widget takes focus and events are
  // processed.
  window_.gridWidget.setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(window_.gridWidget.hasFocus());
  EXPECT_TRUE(current->state().focused);
  EXPECT_EQ(Table()->focusChild(), current);
}

// Announcing builds interfaces and events: only worth it when assistive
// technology listens, which it does not on the offscreen platform.
TEST_F(AccessibleGrid, NothingIsAnnouncedWhileNoOneListens) {
  // The update handler is a plain function pointer that cannot capture, so it reaches the vector
  // through a static pointer; the assignment after the initialisation repoints it on every run.
  std::vector<QAccessible::Event> seen;
  static std::vector<QAccessible::Event>* record = &seen;
  record = &seen;
  // The handler found before is restored before the check, so later tests get it back.
  const auto previous = QAccessible::installUpdateHandler(
      [](QAccessibleEvent* event) { record->push_back(event->type()); });
  // A move of the column and a change of row count, both of which the grid could announce.
  window_.grid->SetCol(5);
  window_.grid->SetRowCount(17);
  QApplication::processEvents();
  QAccessible::installUpdateHandler(previous);
  EXPECT_TRUE(seen.empty());
}

// The AT-SPI bridge of Qt 6.4 reads cellAt(row, column)->tableCellInterface()
// without checking either pointer for several requests a client can send
// with any row and column.
TEST_F(AccessibleGrid, ACellOutsideTheTableIsAnInvalidStandInNeverNull) {
  // One past the last row, a negative row, a second column and a far point must each give a
  // non-null, invalid interface whose cell interface answers with false, empty, 0 or -1.
  for (auto [row, column] : {std::pair{128, 0}, {-1, 0}, {0, 1}, {99, 99}}) {
    QAccessibleInterface* cell = Cells()->cellAt(row, column);
    ASSERT_NE(cell, nullptr) << row << "," << column;
    EXPECT_FALSE(cell->isValid());
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    EXPECT_FALSE(cell->tableCellInterface()->isSelected());
    EXPECT_TRUE(cell->tableCellInterface()->rowHeaderCells().isEmpty());
    EXPECT_EQ(cell->tableCellInterface()->rowExtent(), 0);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), -1);
  }
}

// After a change of shape (counts, reading order, cells filled anew) the
// cells are new objects and those of before are gone, so that a screen
// reader meets the current cell afresh.
TEST_F(AccessibleGrid, AChangeOfShapeMakesNewCellsAndTheOldOnesGo) {
  // The id of the interface at reading index 0, taken before and after each change.
  const auto idOfCurrent = [&] { return QAccessible::uniqueId(Cells()->cellAt(0, 0)); };
  for (const auto& change : std::vector<std::function<void()>>{
           [&] { grid().SetRowCount(17); }, [&] { grid().SetRowCount(9); },
           [&] { grid().SetAccessibleCellOrder(TStringGrid::TCellOrder::ColumnByColumn); },
           [&] { grid().RenewCells(); }}) {
    const QAccessible::Id before = idOfCurrent();
    change();
    // The interface of before must be gone or invalid, the new id must differ, and Qt must no
    // longer find the old id.
    QAccessibleInterface* old = QAccessible::accessibleInterface(before);
    EXPECT_TRUE(old == nullptr || !old->isValid());
    const QAccessible::Id after = idOfCurrent();
    EXPECT_NE(after, before);
    EXPECT_EQ(QAccessible::accessibleInterface(before), nullptr);
    EXPECT_TRUE(Cells()->cellAt(0, 0)->isValid());
  }
  // After the four changes, moving the current cell must keep the same object at index 0.
  const QAccessible::Id kept = idOfCurrent();
  window_.StartAt(3, 4);  // a move is no change of shape
  EXPECT_EQ(idOfCurrent(), kept);
}

TEST_F(AccessibleGrid, IsNamedAsTheProgramSays) {
  // The table's accessible name is the one set on the grid.
  grid().SetAccessibleName("Code chart");
  EXPECT_EQ(Name(Table()), "Code chart");
}

// ---- the status bar ----

TEST(AccessibleStatusBar, PanelsAreStaticTextsNamedByWhatTheyShow) {
  TForm form;
  // Three panels whose padding blanks must not reach the names: " 1B" reads "1B" and "27 " reads
  // "27".
  auto* bar = new TStatusBar(&form, 3);
  bar->SetPanelText(0, " 1B");
  bar->SetPanelText(1, "27 ");
  bar->SetPanelText(2, " ESC \"ESCAPE\" \"\x83\x47\x83\x58\x83\x50\x81\x5B\x83\x76\" ^[");
  QAccessibleInterface* iface = Of(*bar);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::StatusBar);
  // The bar's children are its panels, one each, and nothing else.
  ASSERT_EQ(iface->childCount(), 3);
  EXPECT_EQ(Name(iface->child(0)), "1B");
  EXPECT_EQ(Name(iface->child(1)), "27");
  EXPECT_EQ(Name(iface->child(2)), "ESC \"ESCAPE\" \"エスケープ\" ^[");
  EXPECT_EQ(iface->child(2)->role(), QAccessible::StaticText);
  EXPECT_EQ(iface->indexOfChild(iface->child(2)), 2);
  // One past the three panels gives null.
  EXPECT_EQ(iface->child(3), nullptr);
}

// A label says what a panel is; the text interface gives what it shows.
TEST(AccessibleStatusBar, ALabelledPanelIsNamedByLabelAndTextAndItsTextIsWhatItShows) {
  TForm form;
  auto* bar = new TStatusBar(&form, 3);
  // The bar's name and panel labels are set before the texts; the label is put before the
  // padding-free text, e.g. "hex 1B".
  bar->SetAccessibleName("Selected code");
  bar->SetPanelLabel(0, "hex");
  bar->SetPanelLabel(1, "decimal");
  bar->SetPanelText(0, " 1B");
  bar->SetPanelText(1, "27 ");
  bar->SetPanelText(2, " ESC \"ESCAPE\"");
  QAccessibleInterface* iface = Of(*bar);
  EXPECT_EQ(Name(iface), "Selected code");
  EXPECT_EQ(Name(iface->child(0)), "hex 1B");
  EXPECT_EQ(Name(iface->child(1)), "decimal 27");
  EXPECT_EQ(Name(iface->child(2)), "ESC \"ESCAPE\"");  // no label: the text alone

  // The text interface of panel 1 gives the trimmed "27": an end of -1 reads to the end, (1, 2)
  // gives "7", and the range (-5, 99) is clamped to the whole text.
  QAccessibleTextInterface* text = iface->child(1)->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), 2);
  EXPECT_EQ(text->text(0, -1).toStdString(), "27");
  EXPECT_EQ(text->text(1, 2).toStdString(), "7");
  EXPECT_EQ(text->text(-5, 99).toStdString(), "27");
  // The same text interface follows a later change: "255 " reads as "255", and the name follows
  // too.
  bar->SetPanelText(1, "255 ");
  EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "255");
  EXPECT_EQ(Name(iface->child(1)), "decimal 255");
  EXPECT_EQ(bar->PanelText(1), "255 ");  // what the panel shows is unchanged
}

// With a client width of 300 and a first panel 40 wide, the second panel covers the remaining 260
// from offset 40, so a point 50 pixels in hits it.
TEST(AccessibleStatusBar, PanelsLieSideBySideTheLastToTheEnd) {
  TForm form;
  auto* bar = new TStatusBar(&form, 2);
  form.SetClientControls(nullptr, bar);
  form.SetClientWidth(300);
  bar->SetPanelWidth(0, 40);
  QWidget& widget = detail::QtWidget(*bar);
  detail::QtWidget(form).show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&detail::QtWidget(form)));
  const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(Of(*bar)->child(0)->rect(), QRect(origin, QSize(40, widget.height())));
  EXPECT_EQ(Of(*bar)->child(1)->rect(), QRect(origin + QPoint(40, 0), QSize(260, widget.height())));
  EXPECT_EQ(Of(*bar)->childAt(origin.x() + 50, origin.y() + 5), Of(*bar)->child(1));
}

// ---- menu items ----

struct SpokenCase {
  const char* caption;
  const char* spoken;
};

class SpokenCaptions : public testing::TestWithParam<SpokenCase> {};

// SpokenCaption drops only the mnemonic marker: the first "&" before a letter goes, "&&" becomes
// "&", and an "&" with nothing after it stays as text.
TEST_P(SpokenCaptions, DropTheMnemonicMarkerOnly) {
  EXPECT_EQ(detail::SpokenCaption(QString::fromUtf8(GetParam().caption)).toStdString(),
            GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, SpokenCaptions,
    testing::Values(SpokenCase{"&H) 41", "H) 41"}, SpokenCase{"E&xit", "Exit"},
                    SpokenCase{"&S) &", "S) &"},  // the lone ampersand is the text
                    SpokenCase{"&HTML: &&amp;", "HTML: &amp;"},
                    SpokenCase{"Charthos v1.20", "Charthos v1.20"}, SpokenCase{"", ""}));

// A popup menu with an enabled S item that records its clicks, a disabled C item, and a Preference
// submenu holding two checkable options and a plain Font command.
class AccessibleMenu : public testing::Test {
 protected:
  void SetUp() override {
    auto add = [](TMenuItem& parent, const char* caption, TShortCut shortCut = 0) {
      return parent.Add(std::make_unique<TMenuItem>("", caption, shortCut));
    };
    // The handler records whether any popup is still open while it runs; openDuringClick_ starts
    // true, so a handler that never runs never makes it false.
    add(menu_.Items(), "&S) &", scCtrl | 'S')->OnClick = [this](TMenuItem&) {
      clicks_.push_back("S");
      openDuringClick_ = QApplication::activePopupWidget() != nullptr;
    };
    add(menu_.Items(), "&C) ", scCtrl | 'C')->SetEnabled(false);
    TMenuItem* sub = add(menu_.Items(), "&Preference");
    TMenuItem* eightBits = add(*sub, "8 b&its", scCtrl | 'I');
    // 8 bits is checked and checkable, Raw code checkable but unchecked, Font neither.
    eightBits->SetChecked(true);
    eightBits->SetCheckable(true);
    add(*sub, "R&aw code", scCtrl | 'A')->SetCheckable(true);
    add(*sub, "&Font", scCtrl | 'F');
  }

  // Opens the menu and hands its interface to `work`, which must close it.
  void WithOpenMenu(const std::function<void(QMenu&, QAccessibleInterface&)>& work) {
    // The watcher is set before Popup so that the callback is in place when the menu opens;
    // processEvents lets it run, and the menu is closed if work left it open.
    const auto watcher = testing_support::WhenPopupOpens<QMenu>([work](QMenu& menu) {
      QAccessibleInterface* iface = Of(&menu);
      ASSERT_NE(iface, nullptr);
      work(menu, *iface);
      if (menu.isVisible()) menu.close();
    });
    menu_.Popup(100, 100);
    QApplication::processEvents();
    // Seen tells whether the callback ran, so a menu that never opened fails here instead of
    // passing with nothing checked.
    EXPECT_TRUE(watcher->Seen()) << "the menu did not open";
  }

  TPopupMenu menu_;
  std::vector<std::string> clicks_;
  bool openDuringClick_ = true;
};

// Names keep the caption without its mnemonic marker; the shortcut is reported apart, as the
// Accelerator text and as the third key binding.
TEST_F(AccessibleMenu, ItemsAreNamedByTheirCaptionWithTheShortcutApart) {
  std::vector<std::string> names;
  QString accelerator;
  QStringList bindings;
  bool disabledShown = false;
  WithOpenMenu([&](QMenu&, QAccessibleInterface& menu) {
    for (int i = 0; i < menu.childCount(); ++i) names.push_back(Name(menu.child(i)));
    accelerator = menu.child(0)->text(QAccessible::Accelerator);
    QAccessibleActionInterface* actions = menu.child(0)->actionInterface();
    ASSERT_NE(actions, nullptr);
    bindings = actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    // The disabled C item is still listed, and carries the disabled state.
    disabledShown = menu.child(1)->state().disabled;
  });
  EXPECT_EQ(names, (std::vector<std::string>{"S) &", "C) ", "Preference"}));
  EXPECT_EQ(accelerator.toStdString(), "Ctrl+S");
  // Mnemonic, path, shortcut: the bridge joins them with ";".
  EXPECT_EQ(bindings, (QStringList{"S", "", "Ctrl+S"}));
  EXPECT_TRUE(disabledShown);
}

// What a screen reader says of each kind of item besides its name: a
// submenu's item that it opens one, an option whether it is on.
TEST_F(AccessibleMenu, ASubmenuItemSaysItOpensOneAndOptionsAreCheckBoxes) {
  struct Seen {
    std::string name;
    QAccessible::Role role;
    bool hasPopup;
    bool checkable;
    bool checked;
    std::string description;
    QString bindings;
  };
  std::vector<Seen> seen;
  // Collects, for each item looked at, its name, role, popup and check states, description, and
  // the first action's key bindings joined with ";".
  const auto look = [&seen](QAccessibleInterface* item) {
    QAccessibleActionInterface* actions = item->actionInterface();
    const QAccessible::State state = item->state();
    seen.push_back({Name(item), item->role(), state.hasPopup != 0, state.checkable != 0,
                    state.checked != 0, item->text(QAccessible::Description).toStdString(),
                    actions->keyBindingsForAction(actions->actionNames().value(0)).join(u';')});
  };
  WithOpenMenu([&](QMenu&, QAccessibleInterface& menu) {
    QAccessibleInterface* preference = menu.child(2);
    look(preference);
    // showMenuAction opens the submenu; processEvents lets it become the active popup before it is
    // read.
    preference->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QApplication::processEvents();
    auto* submenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(submenu, nullptr);
    for (int i = 0; i < 3; ++i) look(Of(submenu)->child(i));
    submenu->close();
  });
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].name, "Preference");
  EXPECT_EQ(seen[0].role, QAccessible::MenuItem);
  EXPECT_TRUE(seen[0].hasPopup);
  EXPECT_EQ(seen[0].description, "submenu");
  // "P;;" is the mnemonic P with an empty path and no shortcut.
  EXPECT_EQ(seen[0].bindings, "P;;");
  // 8 bits on, raw code off: both options, both read with their state.
  for (int i : {1, 2}) {
    EXPECT_EQ(seen[i].role, QAccessible::CheckBox) << seen[i].name;
    EXPECT_TRUE(seen[i].checkable) << seen[i].name;
    EXPECT_FALSE(seen[i].hasPopup) << seen[i].name;
    EXPECT_EQ(seen[i].description, "") << seen[i].name;
  }
  EXPECT_TRUE(seen[1].checked);
  EXPECT_FALSE(seen[2].checked);
  // Raw code reads as mnemonic A, an empty path and the shortcut Ctrl+A.
  EXPECT_EQ(seen[2].bindings, "A;;Ctrl+A");
  // A command stays a plain item.
  EXPECT_EQ(seen[3].name, "Font");
  EXPECT_EQ(seen[3].role, QAccessible::MenuItem);
  EXPECT_FALSE(seen[3].checkable);
}

// Preference offers the show-menu action and nothing else; the submenu it opens must differ from
// the top menu, and its first item reads "8 bits" with its check mark.
TEST_F(AccessibleMenu, ASubmenuItemOpensItsMenuWhoseItemsShowTheirCheckMarks) {
  std::string subName;
  bool checked = false;
  WithOpenMenu([&](QMenu& menu, QAccessibleInterface& iface) {
    QAccessibleInterface* preference = iface.child(2);
    ASSERT_EQ(preference->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::showMenuAction()});
    preference->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QApplication::processEvents();
    auto* submenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(submenu, nullptr);
    ASSERT_NE(submenu, &menu);
    subName = Name(Of(submenu)->child(0));
    checked = Of(submenu)->child(0)->state().checked;
    submenu->close();
  });
  EXPECT_EQ(subName, "8 bits");
  EXPECT_TRUE(checked);
}

// Pressing runs the click exactly once, and openDuringClick_ being false shows that no popup is
// open by the time the handler runs.
TEST_F(AccessibleMenu, PressingAnItemChoosesItAsEnterDoes) {
  WithOpenMenu([](QMenu&, QAccessibleInterface& menu) {
    menu.child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  });
  EXPECT_EQ(clicks_, std::vector<std::string>{"S"});
  EXPECT_FALSE(openDuringClick_);
}

// Pressing the disabled C item leaves clicks_ empty.
TEST_F(AccessibleMenu, ADisabledItemCannotBePressed) {
  WithOpenMenu([](QMenu&, QAccessibleInterface& menu) {
    menu.child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  });
  EXPECT_TRUE(clicks_.empty());
}

// ---- the window ----

TEST(AccessibleForm, IsAWindowNamedByItsCaption) {
  TForm form;
  // The form's caption becomes its window's accessible name.
  form.SetCaption("Charthos");
  EXPECT_EQ(Of(form)->role(), QAccessible::Window);
  EXPECT_EQ(Name(Of(form)), "Charthos");
}

}  // namespace
}  // namespace widgets
