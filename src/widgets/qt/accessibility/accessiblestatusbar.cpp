/*
 * Gives the status bar's interface one child per panel of the bar, each made on its first request
 * and kept in a registry keyed by panel index, so later requests for that index return the same
 * interface until the bar's interface goes. A panel holds only its index and reads its name, text
 * and span from the bar on every call. It stays valid while its index is below the bar's present
 * panel count and its widget lives. AnnouncePanelText raises a name change on a panel's index so
 * that a screen reader hears the new text.
 */
#include "widgets/qt/accessibility/accessiblestatusbar_p.h"

#include <QWidget>

#include <QWindow>
#include <algorithm>

#include "widgets/qt/accessibility/accessible_p.h"
#include "widgets/qt/qtconvert_p.h"
#include "widgets/qt/statusbar_p.h"

namespace widgets::detail {

StatusBarAccessible::StatusBarAccessible(QWidget* widget, const TStatusBar* bar)
    : QAccessibleWidget(widget, QAccessible::StatusBar), bar_(bar) {}

QString StatusBarAccessible::text(QAccessible::Text type) const {
  // An empty name from the bar leaves the toolkit's own name.
  if (type == QAccessible::Name && !bar_->AccessibleName().empty())
    return AnsiToQString(bar_->AccessibleName());
  return QAccessibleWidget::text(type);
}

int StatusBarAccessible::childCount() const { return bar_->PanelCount(); }

QAccessibleInterface* StatusBarAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return panels_.Get(index, [&] { return new StatusPanelAccessible(widget(), bar_, index); });
}

int StatusBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* panel = dynamic_cast<const StatusPanelAccessible*>(child);
  // Only a valid panel of this same widget has an index here; one of another bar, or one past the
  // present count, gives -1.
  if (panel == nullptr || panel->Widget() != widget() || !panel->isValid()) return -1;
  return panel->Index();
}

QAccessibleInterface* StatusBarAccessible::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* panel = child(i);
    // The point and the spans are both in screen coordinates; the first panel whose span holds the
    // point is taken.
    if (panel->rect().contains(x, y)) return panel;
  }
  return nullptr;
}

StatusPanelAccessible::StatusPanelAccessible(QWidget* widget, const TStatusBar* bar, int index)
    : WidgetPartAccessible(widget), bar_(bar), index_(index) {}

bool StatusPanelAccessible::isValid() const {
  // A panel made for index 3 is invalid while the bar has 3 panels and valid again once it has a
  // fourth.
  return widget() != nullptr && index_ < bar_->PanelCount();
}

// Named by its label and its text without the blank that sets it off from
// its bevel.
QString StatusPanelAccessible::text(QAccessible::Text type) const {
  if (type != QAccessible::Name || !isValid()) return {};
  return QString::fromStdString(AccessiblePanelName(*bar_, index_));
}

QString StatusPanelAccessible::ShownText() const {
  if (!isValid()) return {};
  return QString::fromStdString(AccessiblePanelText(*bar_, index_));
}

// The panel's whole span, from the top of the bar to its bottom.
QRect StatusPanelAccessible::rect() const {
  if (!isValid()) return {};
  const StatusBarWidget::Span span = StatusBarWidget::Of(*bar_).PanelSpan(index_);
  // A span whose right edge lies left of its left one (left 120, right 100) gets width 0, not -20.
  return QRect(widget()->mapToGlobal(QPoint(span.left, 0)),
               QSize(std::max(span.right - span.left, 0), widget()->height()));
}

QAccessible::State StatusPanelAccessible::state() const {
  QAccessible::State state;
  state.readOnly = true;
  if (!isValid())
    state.invalid = true;
  else if (!widget()->isVisible())
    state.invisible = true;
  return state;
}

void* StatusPanelAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return nullptr;
}

void StatusPanelAccessible::selection(int /*selectionIndex*/, int* startOffset,
                                      int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

QString StatusPanelAccessible::text(int startOffset, int endOffset) const {
  const QString shown = ShownText();
  // For the shown text "hex 1B": text(2, -1) gives "x 1B", since -1 means to the end; text(4, 2)
  // raises the end to 4 and gives an empty string.
  const qsizetype start = std::clamp<qsizetype>(startOffset, 0, shown.size());
  const qsizetype end =
      endOffset < 0 ? shown.size() : std::clamp<qsizetype>(endOffset, start, shown.size());
  return shown.mid(start, end - start);
}

int StatusPanelAccessible::characterCount() const { return static_cast<int>(ShownText().size()); }

// The text has no attributes: the range at any offset is empty.
QString StatusPanelAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = offset;
  *endOffset = offset;
  return {};
}

void AnnouncePanelText(QWidget* statusBar, int index) {
  // No event is built while no assistive technology listens.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent changed(statusBar, QAccessible::NameChanged);
  changed.setChild(index);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace widgets::detail
