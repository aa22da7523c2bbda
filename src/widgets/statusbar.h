#pragma once
// A status bar of fixed panels with lowered bevels. The last panel reaches
// to the right end whatever its width. Until it is given a font of its own
// it follows its form's font in every attribute.

#include <string>
#include <vector>

#include <QWidget>

#include "widgets/font.h"
#include "widgets/types.h"

namespace widgets {

class TForm;
class TPopupMenu;

class TStatusBar : public QWidget {
  Q_OBJECT
 public:
  TStatusBar(TForm* owner, int panelCount);
  ~TStatusBar() override;

  int PanelCount() const { return static_cast<int>(panels_.size()); }
  const std::string& PanelText(int index) const;
  void SetPanelText(int index, const std::string& ansiText);
  int PanelWidth(int index) const;
  void SetPanelWidth(int index, int width);
  TAlignment PanelAlignment(int index) const;
  void SetPanelAlignment(int index, TAlignment alignment);

  int Height() const;
  void SetHeight(int height);

  // Its own font once one was set, else the form's.
  const TFont& Font() const;
  void SetFont(const TFont& font);
  bool ParentFont() const { return parentFont_; }

  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  struct Panel {
    std::string text;
    int width = 50;
    TAlignment alignment = TAlignment::taLeftJustify;
  };
  // The bevel of a panel; the last one reaches the right end.
  QRect PanelRect(int index) const;

  TForm* owner_;
  std::vector<Panel> panels_;
  TFont font_;
  bool parentFont_ = true;
  TPopupMenu* popupMenu_ = nullptr;
};

}  // namespace widgets
