#pragma once
// Internal to the component layer: what the grid's cells and the status
// bar's panels have in common as assistive technology sees them. A part has
// no QObject of its own, so the toolkit's cache never frees it: the widget's
// interface makes each part once, registers it, and frees them all when it
// goes (PartRegistry).

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

#include <map>

class QWindow;

namespace widgets::detail {

// A part of a widget with no children: it answers for its place in the
// widget (window, parent), the rest is the part's own.
class WidgetPartAccessible : public QAccessibleInterface {
 public:
  explicit WidgetPartAccessible(QWidget* widget) : widget_(widget) {}

  const QWidget* Widget() const { return widget_; }

  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  // Null once the widget is gone.
  QWidget* widget() const { return widget_; }

 private:
  QPointer<QWidget> widget_;
};

// The registered parts of one widget's interface, by key.
template <typename Key>
class PartRegistry {
 public:
  PartRegistry() = default;
  PartRegistry(const PartRegistry&) = delete;
  PartRegistry& operator=(const PartRegistry&) = delete;
  ~PartRegistry() { Clear(); }

  // Frees every part: assistive technology asking for one later hears that
  // it is gone.
  void Clear() {
    for (const auto& [key, id] : ids_) QAccessible::deleteAccessibleInterface(id);
    ids_.clear();
  }

  // The part for `key`, made by `make` (which returns a new interface) and
  // registered on first use.
  template <typename Make>
  QAccessibleInterface* Get(const Key& key, Make make) {
    const auto found = ids_.find(key);
    if (found != ids_.end()) {
      // Gone only when the toolkit's cache was torn down first (at exit).
      if (QAccessibleInterface* part = QAccessible::accessibleInterface(found->second)) return part;
      ids_.erase(found);
    }
    QAccessibleInterface* part = make();
    ids_.emplace(key, QAccessible::registerAccessibleInterface(part));
    return part;
  }

 private:
  std::map<Key, QAccessible::Id> ids_;
};

}  // namespace widgets::detail
