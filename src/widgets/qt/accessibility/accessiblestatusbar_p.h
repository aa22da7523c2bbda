#pragma once
// Internal to the component layer: the status bar as assistive technology
// sees it, a status bar whose children are its panels, each a static text
// named by what the panel shows. Panel interfaces are made and freed by the
// bar's interface, as the grid's cells are by the table's.

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace widgets {
class TStatusBar;
}

namespace widgets::detail {

class StatusBarAccessible : public QAccessibleWidget {
 public:
  StatusBarAccessible(QWidget* widget, const TStatusBar* bar);
  ~StatusBarAccessible() override;

  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  const TStatusBar* bar_;
  mutable std::vector<QAccessible::Id> panelIds_;
};

class StatusPanelAccessible : public QAccessibleInterface {
 public:
  StatusPanelAccessible(QWidget* widget, const TStatusBar* bar, int index);

  int Index() const { return index_; }
  const QWidget* Widget() const { return widget_; }

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override;

 private:
  QPointer<QWidget> widget_;
  const TStatusBar* bar_;
  int index_;
};

}  // namespace widgets::detail
