#pragma once
// What assistive technology reads for the components, the same on every
// backend: the backends' accessibility code (Qt's interfaces on Linux, MSAA
// on Windows) asks here for names and child numbers, so that a screen reader
// reads the chart alike on both ("1B, ESC, ESCAPE").
//
// The grid's data cells are numbered in the grid's reading order
// (TStringGrid::AccessibleCellOrder), the reading index; headers have none.
// On every backend the grid is a table of one column whose rows are the
// data cells in that order (on Windows, child id = reading index + 1), so
// that a screen reader moving row by row reads the one cell reached, never
// a whole line of the grid; each cell's place (its row and column headers)
// is its description. The status bar's children are its panels. All texts
// returned here are UTF-8.

#include <string>
#include <string_view>

namespace widgets {
class TMenuItem;
class TStatusBar;
class TStringGrid;
}  // namespace widgets

namespace widgets::detail {

// The number of data cells.
int AccessibleDataCellCount(const TStringGrid& grid);

// The reading index of a data cell; -1 for a header or a cell outside the grid.
int AccessibleReadingIndex(const TStringGrid& grid, int col, int row);

// The data cell at a reading index; false (col and row -1) outside.
bool AccessibleCellAtReadingIndex(const TStringGrid& grid, int index, int& col, int& row);

// Where a data cell lies, by the texts of its row and column headers:
// "row 1*, column *B".
std::string AccessibleCellPlace(const TStringGrid& grid, int col, int row);

// A caption as read out: "&" before a character marks the mnemonic and is
// dropped, "&&" is one ampersand, and an ampersand with nothing after it is
// kept (a menu does not show it, but it is part of the caption's text).
std::string SpokenCaption(std::string_view utf8Caption);

// A text as read out: without the blanks that centre a short text in its
// cell or set it off from a panel's bevel (" \x1b ", "HT "). Blanks are the
// white space of Unicode, the ideographic space included.
std::string SpokenText(std::string_view utf8Text);

// The name of a grid cell, a header too: as the program names it
// (OnGetCellName), else by its spoken text.
std::string AccessibleCellName(const TStringGrid& grid, int col, int row);

// The text of a status panel as read out: its shown text without padding.
std::string AccessiblePanelText(const TStatusBar& bar, int index);

// The name of a status panel: its label, if it has one, before its spoken
// text ("hex 1B").
std::string AccessiblePanelName(const TStatusBar& bar, int index);

// The name of a menu item: its spoken caption (the shortcut is read apart).
std::string AccessibleMenuItemName(const TMenuItem& item);

}  // namespace widgets::detail
