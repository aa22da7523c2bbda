// The status bar's rules that do not depend on the toolkit: its panels'
// texts, widths, alignments and edges, its height and the font it follows,
// and when a change is worth showing. The bar itself is the backend's
// (qt/statusbar.cpp, win32/statusbar.cpp).
#include "widgets/statusbar.h"

#include "widgets/form.h"

namespace widgets {

const std::string& TStatusBar::PanelText(int index) const { return panels_.at(Index(index)).text; }

int TStatusBar::PanelRightEdge(int index) const {
  if (index == PanelCount() - 1) return -1;
  int right = 0;
  for (int i = 0; i <= index; ++i) right += panels_.at(Index(i)).width;
  return right;
}

void TStatusBar::SetPanelText(int index, const std::string& ansiText) {
  Panel& panel = panels_.at(Index(index));
  if (panel.text == ansiText) return;
  panel.text = ansiText;
  ShowPanelText(index);
}

void TStatusBar::SetPanelWidth(int index, int width) {
  Panel& panel = panels_.at(Index(index));
  if (panel.width == width) return;
  panel.width = width;
  ShowPanelWidths();
}

void TStatusBar::SetPanelAlignment(int index, TAlignment alignment) {
  Panel& panel = panels_.at(Index(index));
  if (panel.alignment == alignment) return;
  panel.alignment = alignment;
  ShowPanelAlignment(index);
}

void TStatusBar::SetHeight(int height) {
  if (height == height_) return;
  height_ = height;
  ShowHeight();
}

// The first font of its own ends the bar's following its form's, even when
// it equals the form's font now.
void TStatusBar::SetFont(const TFont& font) {
  const bool changed = parentFont_ || !(font_ == font);
  font_ = font;
  parentFont_ = false;
  if (changed) ShowFont();
}

const TFont& TStatusBar::Font() const {
  if (parentFont_ && Owner() != nullptr) return Owner()->Font();
  return font_;
}

}  // namespace widgets
