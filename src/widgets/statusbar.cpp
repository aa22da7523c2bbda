// The status bar's rules that do not depend on the toolkit: its panels'
// texts and edges and the font it follows. The bar itself is the backend's
// (qt/statusbar.cpp, win32/statusbar.cpp).
#include "widgets/statusbar.h"

#include "widgets/form.h"

namespace widgets {

const std::string& TStatusBar::PanelText(int index) const {
  return panels_.at(static_cast<std::size_t>(index)).text;
}

int TStatusBar::PanelRightEdge(int index) const {
  if (index == PanelCount() - 1) return -1;
  int right = 0;
  for (int i = 0; i <= index; ++i) right += panels_.at(static_cast<std::size_t>(i)).width;
  return right;
}

const TFont& TStatusBar::Font() const {
  if (parentFont_ && Owner() != nullptr) return Owner()->Font();
  return font_;
}

}  // namespace widgets
