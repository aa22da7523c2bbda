#pragma once
// Internal to the component layer: the status bar as assistive technology
// sees it, a status bar named as the program says whose children are its
// panels, each a static text named by its label and what it shows ("hex
// 1B"), whose text (the text interface) is what it shows. Panel interfaces
// are made and freed by the bar's interface, as the grid's cells are by the
// table's.

#include <QAccessibleWidget>

#include "widgets/qt/accessibility/accessiblepart_p.h"

namespace widgets {
class TStatusBar;
}

namespace widgets::detail {

class StatusBarAccessible : public QAccessibleWidget {
 public:
  StatusBarAccessible(QWidget* widget, const TStatusBar* bar);

  QString text(QAccessible::Text type) const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  const TStatusBar* bar_;
  mutable PartRegistry<int> panels_;
};

class StatusPanelAccessible : public WidgetPartAccessible, public QAccessibleTextInterface {
 public:
  StatusPanelAccessible(QWidget* widget, const TStatusBar* bar, int index);

  int Index() const { return index_; }

  bool isValid() const override;
  QString text(QAccessible::Text type) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTextInterface: the shown text, read only, without a caret.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  QString ShownText() const;

  const TStatusBar* bar_;
  int index_;
};

}  // namespace widgets::detail
