#pragma once
// A status bar of fixed panels with lowered bevels. The last panel reaches
// to the right end whatever its width. Until it is given a font of its own
// it follows its form's font in every attribute.

#include <cstddef>
#include <string>
#include <vector>

#include "widgets/control.h"
#include "widgets/font.h"
#include "widgets/types.h"

namespace widgets {

namespace detail {
class StatusBarWidget;
}

class TStatusBar : public TControl {
 public:
  TStatusBar(TForm* owner, int panelCount);
  ~TStatusBar() override;

  int PanelCount() const { return static_cast<int>(panels_.size()); }
  // The text a panel shows (ANSI bytes).
  const std::string& PanelText(int index) const;
  void SetPanelText(int index, const std::string& ansiText);
  void SetPanelWidth(int index, int width);
  void SetPanelAlignment(int index, TAlignment alignment);
  // A panel's right edge in the bar (the sum of the widths so far); -1 for
  // the last panel, which reaches to the bar's end.
  int PanelRightEdge(int index) const;

  int Height() const { return height_; }
  void SetHeight(int height);

  // Its own font once one was set, else the form's.
  const TFont& Font() const;
  void SetFont(const TFont& font);

  // What assistive technology calls the bar, and the label it reads before
  // a panel's text ("hex" reads panel "1B" as "hex 1B"); ANSI bytes. What the
  // panels show does not change.
  const std::string& AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(const std::string& ansiName) { accessibleName_ = ansiName; }
  const std::string& PanelLabel(int index) const { return panels_.at(Index(index)).label; }
  void SetPanelLabel(int index, const std::string& ansiLabel) {
    panels_.at(Index(index)).label = ansiLabel;
  }

 private:
  friend class detail::StatusBarWidget;

  struct Panel {
    std::string text;
    int width = 50;
    TAlignment alignment = TAlignment::taLeftJustify;
    std::string label;
  };

  static std::size_t Index(int index) { return static_cast<std::size_t>(index); }

  detail::StatusBarWidget& Widget() const;

  // What the backend does when the bar's state changed (statusbar.cpp
  // decides when): show a panel's new text (and tell assistive technology)
  // or alignment, lay the panels out anew, take the font or the height.
  void ShowPanelText(int index);
  void ShowPanelAlignment(int index);
  void ShowPanelWidths();
  void ShowFont();
  void ShowHeight();

  std::vector<Panel> panels_;
  TFont font_;
  bool parentFont_ = true;
  int height_ = 20;
  std::string accessibleName_;
};

}  // namespace widgets
