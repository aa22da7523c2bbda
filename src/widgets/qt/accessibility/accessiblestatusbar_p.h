#pragma once
// Internal to the component layer: the status bar as assistive technology
// sees it, a status bar whose children are its panels, each a static text
// named by what the panel shows. Panel interfaces are made and freed by the
// bar's interface, as the grid's cells are by the table's.

#include <QAccessibleWidget>

#include "widgets/qt/accessibility/accessiblepart_p.h"

namespace widgets {
class TStatusBar;
}

namespace widgets::detail {

class StatusBarAccessible : public QAccessibleWidget {
 public:
  StatusBarAccessible(QWidget* widget, const TStatusBar* bar);

  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  const TStatusBar* bar_;
  mutable PartRegistry<int> panels_;
};

class StatusPanelAccessible : public WidgetPartAccessible {
 public:
  StatusPanelAccessible(QWidget* widget, const TStatusBar* bar, int index);

  int Index() const { return index_; }

  bool isValid() const override;
  QString text(QAccessible::Text type) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override;

 private:
  const TStatusBar* bar_;
  int index_;
};

}  // namespace widgets::detail
