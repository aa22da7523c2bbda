#pragma once
// Internal to the component layer: how the components show themselves to
// assistive technology (a screen reader reaches them through Qt's
// accessibility framework and, on Linux, the AT-SPI bridge).
//
// The grid is a table of one column whose rows are its data cells in reading
// order (accessiblegrid_p.h). The status bar's children are its panels. Menu
// items are named by their captions without the mnemonic marker.

#include "widgets/shared/accessiblenames.h"

class QString;
class QWidget;

namespace widgets::detail {

// A caption as read out (SpokenCaption of accessiblenames.h, for a QString).
QString SpokenCaption(const QString& caption);

// Installs the factory that gives the form, grid, status bar and menu items
// their accessible interfaces. Idempotent; the application object calls it.
void InstallAccessibleInterfaces();

// Tells assistive technology that the grid's current cell moved from the
// cell of reading index `oldIndex` (accessiblenames.h; -1: a cell no longer
// in the grid) to that of `newIndex`: the old cell is no longer
// selected, the new one is, and it takes the focus when the grid has it (a
// screen reader speaks it). Nothing is done, or built, while no assistive
// technology listens.
void AnnounceCurrentCell(QWidget* grid, int oldIndex, int newIndex);

// Tells assistive technology that the grid (which has the focus) shows its
// current cell as its focused cell, as after the grid took the focus.
void AnnounceFocusedCell(QWidget* grid);

// Tells assistive technology that the grid's shape (its row or column count,
// its reading order) changed, so that its cells are to be read afresh: once
// the program has finished the change, the current cell is announced anew.
void AnnounceGridReset(QWidget* grid);

// Tells assistive technology that a status panel's text changed.
void AnnouncePanelText(QWidget* statusBar, int index);

}  // namespace widgets::detail
