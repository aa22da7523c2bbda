#include "widgets/statusbar.h"

#include <qdrawutil.h>
#include <QPainter>

#include "widgets/form.h"
#include "widgets/qt/accessibility/accessible_p.h"
#include "widgets/qt/qtconvert_p.h"
#include "widgets/qt/statusbar_p.h"

namespace widgets {

namespace {

// Blank rows above the panels, the gap after each panel and the space
// between a panel's bevel and its text.
constexpr int kTopMargin = 2;
constexpr int kPanelGap = 2;
constexpr int kTextIndent = 2;

Qt::Alignment ToQtAlignment(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify: return Qt::AlignRight;
    case TAlignment::taCenter: return Qt::AlignHCenter;
    case TAlignment::taLeftJustify: break;
  }
  return Qt::AlignLeft;
}

}  // namespace

namespace detail {

StatusBarWidget::StatusBarWidget(TStatusBar& bar, QWidget* parent)
    : ControlWidget(bar, parent), bar_(bar) {
  setFixedHeight(bar.Height());
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The popup opens on the right button's release, never on the press.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

StatusBarWidget::Span StatusBarWidget::PanelSpan(int index) const {
  const int left = index > 0 ? bar_.PanelRightEdge(index - 1) : 0;
  const int right = bar_.PanelRightEdge(index);
  return {left, right < 0 ? width() : right};
}

QRect StatusBarWidget::PanelRect(int index) const {
  const Span span = PanelSpan(index);
  const bool last = index == bar_.PanelCount() - 1;
  const int right = last ? span.right : span.right - kPanelGap;
  return QRect(QPoint(span.left, kTopMargin), QPoint(right - 1, height() - 1));
}

void StatusBarWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(platform::clBtnFace));
  const TFont& font = bar_.Font();
  painter.setFont(ToQFont(font));
  painter.setPen(ToQColor(font.Color()));
  for (int i = 0; i < bar_.PanelCount(); ++i) {
    const QRect bevel = PanelRect(i);
    if (bevel.width() <= 0) continue;
    qDrawShadePanel(&painter, bevel, palette(), /*sunken=*/true, 1);
    const QRect textRect = bevel.adjusted(kTextIndent, 1, -kTextIndent, -1);
    painter.save();
    painter.setClipRect(textRect);
    // No mnemonic flag: an "&" in a panel's text is drawn as itself.
    painter.drawText(textRect, ToQtAlignment(bar_.panels_[i].alignment) | Qt::AlignVCenter,
                     AnsiToQString(bar_.panels_[i].text));
    painter.restore();
  }
}

}  // namespace detail

TStatusBar::TStatusBar(TForm* owner, int panelCount)
    : TControl(owner, new detail::StatusBarWidget(*this, detail::QtWidgetOrNull(owner))),
      panels_(panelCount > 0 ? panelCount : 0) {}

TStatusBar::~TStatusBar() = default;

detail::StatusBarWidget& TStatusBar::Widget() const { return detail::StatusBarWidget::Of(*this); }

void TStatusBar::ShowPanelText(int index) {
  Widget().update(Widget().PanelRect(index));
  detail::AnnouncePanelText(&Widget(), index);
}

void TStatusBar::ShowPanelAlignment(int index) { Widget().update(Widget().PanelRect(index)); }

void TStatusBar::ShowPanelWidths() { Widget().update(); }

void TStatusBar::ShowFont() { Widget().update(); }

// A fixed height is what the form's arrangement reads; updateGeometry()
// tells the form that it changed.
void TStatusBar::ShowHeight() {
  Widget().setFixedHeight(height_);
  Widget().updateGeometry();
}

}  // namespace widgets
