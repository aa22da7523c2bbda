#include "widgets/statusbar.h"

#include <qdrawutil.h>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/form.h"
#include "widgets/menu.h"
#include "widgets/qtconvert_p.h"

namespace widgets {

namespace {

// The height a status bar has until it is given one.
constexpr int kDefaultHeight = 20;
// Blank rows above the panels, the gap after each panel and the space
// between a panel's bevel and its text.
constexpr int kTopMargin = 2;
constexpr int kPanelGap = 2;
constexpr int kTextIndent = 2;

Qt::Alignment ToQtAlignment(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify:
      return Qt::AlignRight;
    case TAlignment::taCenter:
      return Qt::AlignHCenter;
    case TAlignment::taLeftJustify:
      break;
  }
  return Qt::AlignLeft;
}

}  // namespace

TStatusBar::TStatusBar(TForm* owner, int panelCount)
    : QWidget(owner), owner_(owner), panels_(panelCount > 0 ? panelCount : 0) {
  setFixedHeight(kDefaultHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The popup opens on the right button's release, never on the press.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

TStatusBar::~TStatusBar() = default;

const std::string& TStatusBar::PanelText(int index) const { return panels_.at(index).text; }

void TStatusBar::SetPanelText(int index, const std::string& ansiText) {
  Panel& panel = panels_.at(index);
  if (panel.text == ansiText) return;
  panel.text = ansiText;
  update(PanelRect(index));
}

int TStatusBar::PanelWidth(int index) const { return panels_.at(index).width; }

void TStatusBar::SetPanelWidth(int index, int width) {
  Panel& panel = panels_.at(index);
  if (panel.width == width) return;
  panel.width = width;
  update();
}

TAlignment TStatusBar::PanelAlignment(int index) const { return panels_.at(index).alignment; }

void TStatusBar::SetPanelAlignment(int index, TAlignment alignment) {
  Panel& panel = panels_.at(index);
  if (panel.alignment == alignment) return;
  panel.alignment = alignment;
  update(PanelRect(index));
}

int TStatusBar::Height() const { return maximumHeight(); }

void TStatusBar::SetHeight(int height) {
  if (height == maximumHeight()) return;
  // A fixed height is what the form's arrangement reads; updateGeometry()
  // tells the form that it changed.
  setFixedHeight(height);
  updateGeometry();
}

const TFont& TStatusBar::Font() const {
  if (parentFont_ && owner_ != nullptr) return owner_->Font();
  return font_;
}

void TStatusBar::SetFont(const TFont& font) {
  const bool changed = parentFont_ || !(font_ == font);
  font_ = font;
  parentFont_ = false;
  if (changed) update();
}

QRect TStatusBar::PanelRect(int index) const {
  int left = 0;
  for (int i = 0; i < index; ++i) left += panels_[i].width;
  const bool last = index == PanelCount() - 1;
  const int right = last ? width() : left + panels_[index].width - kPanelGap;
  return QRect(QPoint(left, kTopMargin), QPoint(right - 1, height() - 1));
}

void TStatusBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), detail::ToQColor(platform::clBtnFace));
  const TFont& font = Font();
  painter.setFont(detail::ToQFont(font));
  painter.setPen(detail::ToQColor(font.Color()));
  for (int i = 0; i < PanelCount(); ++i) {
    const QRect bevel = PanelRect(i);
    if (bevel.width() <= 0) continue;
    qDrawShadePanel(&painter, bevel, palette(), /*sunken=*/true, 1);
    const QRect textRect = bevel.adjusted(kTextIndent, 1, -kTextIndent, -1);
    painter.save();
    painter.setClipRect(textRect);
    // No mnemonic flag: an "&" in a panel's text is drawn as itself.
    painter.drawText(textRect, ToQtAlignment(panels_[i].alignment) | Qt::AlignVCenter,
                     detail::AnsiToQString(panels_[i].text));
    painter.restore();
  }
}

void TStatusBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton && popupMenu_ != nullptr &&
      rect().contains(event->position().toPoint())) {
    const QPoint at = event->globalPosition().toPoint();
    popupMenu_->Popup(at.x(), at.y());
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void TStatusBar::contextMenuEvent(QContextMenuEvent* event) {
  // Taken and dropped: the menu opens on the release, not on the press that
  // the toolkit reports this event for.
  event->accept();
}

}  // namespace widgets
