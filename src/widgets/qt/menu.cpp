// The popup menu shown as a Qt menu; the items and the shortcut search are
// the shared menu.cpp.
#include "widgets/menu.h"

#include <map>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <QTimer>

#include "widgets/application.h"
#include "widgets/qt/accessibility/accessiblemenu_p.h"
#include "widgets/qt/qtconvert_p.h"
#include "widgets/screenplacement.h"

namespace widgets {

namespace {

// Which item each action of the open menu stands for.
using ActionItems = std::map<const QAction*, TMenuItem*>;

// The action's text: the caption verbatim, so that "&" marks the mnemonic as
// the toolkit shows it, and the shortcut after a tab. The tab form only
// displays the shortcut; the toolkit never acts on it, our search does.
QString ActionText(const TMenuItem& item) {
  QString text = detail::AnsiToQString(item.Caption());
  const std::string shortCut = ShortCutToText(item.ShortCut());
  if (!shortCut.empty()) text += '\t' + QString::fromLatin1(shortCut.c_str());
  return text;
}

// The built-in styles draw the arrow of a highlighted submenu item with a
// copy of the item's palette they have just recoloured: a palette that is
// new at every paint. They cache the arrow's pixmap under a key made of the
// palette's identity, so each opening of a submenu added another pixmap
// (about 1 KB) to the application's pixmap cache, kept until the cache is
// full. Handing them an equal palette they have been given before lets them
// find the arrow they drew last time.
class MenuStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item == nullptr || !IsArrow(element)) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    QStyleOptionMenuItem known = *item;
    known.palette = KnownPalette(item->palette);
    QProxyStyle::drawPrimitive(element, &known, painter, widget);
  }

 private:
  static bool IsArrow(PrimitiveElement element) {
    return element == PE_IndicatorArrowRight || element == PE_IndicatorArrowLeft;
  }

  // The palette met before that equals `palette` (a copy shares its
  // identity), or `palette` itself, now remembered. A menu shows few
  // palettes (normal, highlighted, disabled), so a short list holds them.
  const QPalette& KnownPalette(const QPalette& palette) const {
    for (const QPalette& known : palettes_) {
      if (known == palette) return known;
    }
    constexpr std::size_t kKept = 8;
    if (palettes_.size() == kKept) palettes_.erase(palettes_.begin());
    palettes_.push_back(palette);
    return palettes_.back();
  }

  mutable std::vector<QPalette> palettes_;
};

// One style for all menus, owned by the application.
QStyle& SharedMenuStyle() {
  static QPointer<MenuStyle> style;
  if (style == nullptr) {
    style = new MenuStyle;
    style->setParent(qApp);
  }
  return *style;
}

void AddItems(QMenu& menu, TMenuItem& parent, ActionItems& items) {
  menu.setStyle(&SharedMenuStyle());
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem& item = *parent.Items(i);
    if (item.IsLine()) {
      menu.addSeparator();
      continue;
    }
    QAction* action = nullptr;
    if (item.Count() > 0) {
      QMenu* submenu = menu.addMenu(ActionText(item));
      AddItems(*submenu, item, items);
      action = submenu->menuAction();
      // Left or Esc closes the submenu and leaves its item current in the
      // menu, which says nothing of it by itself: a screen reader would
      // stay in the submenu that is gone.
      QObject::connect(submenu, &QMenu::aboutToHide, &menu, [&menu, action] {
        QTimer::singleShot(0, &menu, [&menu, action] {
          if (menu.isVisible() && menu.activeAction() == action)
            detail::AnnounceFocusedMenuItem(menu, *action);
        });
      });
    } else {
      action = menu.addAction(ActionText(item));
      items[action] = &item;
    }
    action->setObjectName(QString::fromStdString(item.Name()));
    // Only a checked item is checkable, so that the others look like plain
    // commands rather than empty check boxes.
    action->setCheckable(item.Checked());
    action->setChecked(item.Checked());
    if (item.Checkable()) detail::MarkAsOption(*action);
    action->setEnabled(item.Enabled());
  }
}

}  // namespace

void TPopupMenu::Popup(int screenX, int screenY) { Open(screenX, screenY, nullptr); }

void TPopupMenu::PopupClearOf(const TRect& item) { Open(item.Left, item.Bottom, &item); }

void TPopupMenu::Open(int screenX, int screenY, const TRect* clearOf) {
  if (open_) return;
  // Built afresh at each opening, so it always shows the items' present
  // captions, check marks and enabled states.
  QMenu menu;
  ActionItems items;
  AddItems(menu, root_, items);

  // With a screen reader, the menu opens on its first item, which takes the
  // focus and is spoken: an opening without a current item says nothing.
  if (QAccessible::isActive()) {
    QTimer::singleShot(0, &menu, [&menu] {
      for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isEnabled()) continue;
        menu.setActiveAction(action);  // which announces it
        break;
      }
    });
  }

  QPoint at(screenX, screenY);
  if (clearOf != nullptr) {
    const TRect& item = *clearOf;
    const QPoint centre((item.Left + item.Right) / 2, (item.Top + item.Bottom) / 2);
    QScreen* screen = QGuiApplication::screenAt(centre);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QSize size = menu.sizeHint();
    const ScreenPoint placed =
        MenuClearOf({item.Left, item.Top, item.Right, item.Bottom}, {size.width(), size.height()},
                    {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    at = QPoint(placed.x, placed.y);
  }

  open_ = true;
  const QAction* chosen = menu.exec(at);
  open_ = false;

  const auto found = items.find(chosen);
  if (found == items.end()) return;
  TMenuItem* item = found->second;
  Dispatch([item] { item->Click(); });
}

}  // namespace widgets
