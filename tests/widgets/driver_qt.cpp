// The component tests' driver on Qt (driver.h): QTest's key and mouse events
// sent to the widgets behind the components, grabs of what they draw, and
// the dialogs and menus found as the event loop opens them.
#include "driver.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <map>

#include "support/open_watcher.h"
#include "support/pixels.h"
#include "widgets/form.h"
#include "widgets/lookupdialog.h"
#include "widgets/menu.h"
#include "widgets/qt/control_p.h"
#include "widgets/qt/statusbar_p.h"
#include "widgets/statusbar.h"

namespace testing_support {

using widgets::VirtualKey;
using widgets::Word;
using widgets::detail::QtWidget;

namespace {

Qt::Key ToQtKey(Word key) {
  // Digits and upper-case letters have the same codes as Qt::Key. The 24 function keys map by
  // offset, so F1 plus 4 gives Qt::Key_F5. Any other key goes through the table and comes back as
  // Qt::Key_unknown when it is absent.
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return static_cast<Qt::Key>(key);
  const Word f1 = KeyCode(VirtualKey::kF1);
  if (key >= f1 && key < f1 + 24) return static_cast<Qt::Key>(Qt::Key_F1 + (key - f1));
  // The table is static, so it is built once on the first call.
  static const std::map<Word, Qt::Key> keys = {
      {KeyCode(VirtualKey::kBack), Qt::Key_Backspace},
      {KeyCode(VirtualKey::kTab), Qt::Key_Tab},
      {KeyCode(VirtualKey::kReturn), Qt::Key_Return},
      {KeyCode(VirtualKey::kEscape), Qt::Key_Escape},
      {KeyCode(VirtualKey::kSpace), Qt::Key_Space},
      {KeyCode(VirtualKey::kPageUp), Qt::Key_PageUp},
      {KeyCode(VirtualKey::kPageDown), Qt::Key_PageDown},
      {KeyCode(VirtualKey::kEnd), Qt::Key_End},
      {KeyCode(VirtualKey::kHome), Qt::Key_Home},
      {KeyCode(VirtualKey::kLeft), Qt::Key_Left},
      {KeyCode(VirtualKey::kUp), Qt::Key_Up},
      {KeyCode(VirtualKey::kRight), Qt::Key_Right},
      {KeyCode(VirtualKey::kDown), Qt::Key_Down},
      {KeyCode(VirtualKey::kInsert), Qt::Key_Insert},
      {KeyCode(VirtualKey::kDelete), Qt::Key_Delete},
      {KeyCode(VirtualKey::kApps), Qt::Key_Menu},
  };
  const auto found = keys.find(key);
  return found != keys.end() ? found->second : Qt::Key_unknown;
}

Qt::KeyboardModifiers ToModifiers(widgets::TShiftState shift) {
  // Only Shift, Ctrl and Alt are carried over. Any other bit of `shift` is dropped.
  Qt::KeyboardModifiers modifiers;
  if (shift & widgets::ssShift) modifiers |= Qt::ShiftModifier;
  if (shift & widgets::ssCtrl) modifiers |= Qt::ControlModifier;
  if (shift & widgets::ssAlt) modifiers |= Qt::AltModifier;
  return modifiers;
}

Qt::MouseButton ToButton(widgets::TMouseButton button) {
  switch (button) {
    case widgets::TMouseButton::mbLeft: return Qt::LeftButton;
    case widgets::TMouseButton::mbRight: return Qt::RightButton;
    case widgets::TMouseButton::mbMiddle: return Qt::MiddleButton;
  }
  // This is reached only for a value outside the three enumerators, which gives a click with no
  // button.
  return Qt::NoButton;
}

// A client point in the widget's own coordinates, its frame counted.
QPoint InWidget(const widgets::TControl& control, TPoint at) {
  // The offset accounts for the frame: client point (0, 0) of a control with a 2-pixel frame
  // becomes (2, 2) in the widget.
  return QtWidget(control).contentsRect().topLeft() + QPoint(at.X, at.Y);
}

widgets::ScreenRect ToScreenRect(const QRect& rect) {
  // The right and bottom edges here are exclusive. QRect(10, 20, 100, 50) gives {10, 20, 110, 70},
  // while QRect::right() would give 109.
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

ShownItem Shown(const QAction& action) {
  ShownItem item;
  item.text = action.text().toStdString();
  item.separator = action.isSeparator();
  item.enabled = action.isEnabled();
  // An action that cannot be checked reports unchecked whatever its checked flag holds.
  item.checked = action.isCheckable() && action.isChecked();
  // Submenu items are read recursively from the action's menu, without opening it.
  if (const QMenu* submenu = action.menu()) {
    for (const QAction* child : submenu->actions()) item.submenu.push_back(Shown(*child));
  }
  return item;
}

}  // namespace

Backend CurrentBackend() { return Backend::kQt; }

void SendKey(widgets::TControl& control, Word key, widgets::TShiftState shift) {
  Qt::Key qtKey = ToQtKey(key);
  // Shift+Tab reaches a widget as Backtab.
  if (qtKey == Qt::Key_Tab && (shift & widgets::ssShift)) qtKey = Qt::Key_Backtab;
  QTest::keyClick(&QtWidget(control), qtKey, ToModifiers(shift));
}

void Press(widgets::TControl& control, widgets::TMouseButton button, TPoint at,
           widgets::TShiftState shift) {
  QTest::mousePress(&QtWidget(control), ToButton(button), ToModifiers(shift),
                    InWidget(control, at));
}

void Release(widgets::TControl& control, widgets::TMouseButton button, TPoint at) {
  QTest::mouseRelease(&QtWidget(control), ToButton(button), Qt::NoModifier, InWidget(control, at));
}

void MoveMouse(widgets::TControl& control, TPoint at, bool leftHeld) {
  if (leftHeld) {
    QTest::mouseMove(&QtWidget(control), InWidget(control, at));
    return;
  }
  // QTest would move with the buttons it believes held.
  const QPoint point = InWidget(control, at);
  // The event is built by hand with no buttons and sent synchronously, so a plain hover reaches
  // the widget even after an earlier press.
  QMouseEvent move(QEvent::MouseMove, point, QtWidget(control).mapToGlobal(point), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&QtWidget(control), &move);
}

void DoubleClick(widgets::TControl& control, TPoint at) {
  QTest::mouseDClick(&QtWidget(control), Qt::LeftButton, Qt::NoModifier, InWidget(control, at));
  // The explicit release follows the second press, giving the press-and-release pair that driver.h
  // promises.
  Release(control, widgets::TMouseButton::mbLeft, at);
}

Picture Grab(widgets::TControl& control) {
  // The snapshot covers the whole widget, frame included. Only the contents rectangle is copied,
  // using QRect's inclusive right and bottom, into row-major pixels with red in the low byte.
  const QImage image = Snapshot(QtWidget(control));
  const QRect client = QtWidget(control).contentsRect();
  Picture picture;
  picture.width = client.width();
  picture.height = client.height();
  for (int y = client.top(); y <= client.bottom(); ++y) {
    for (int x = client.left(); x <= client.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      picture.pixels.push_back(
          platform::TColor(qRed(pixel) | (qGreen(pixel) << 8) | (qBlue(pixel) << 16)));
    }
  }
  return picture;
}

void Activate(widgets::TForm& form) {
  form.Show();
  // The form is shown before activation, and events are processed so that activation and the focus
  // it gives are in effect when the caller checks HasFocus.
  QtWidget(form).activateWindow();
  QApplication::processEvents();
}

void TakeFocusAway(widgets::TControl& control) { QtWidget(control).clearFocus(); }

bool HasFocus(const widgets::TControl& control) { return QtWidget(control).hasFocus(); }

void ProcessEvents() { QApplication::processEvents(); }

widgets::ScreenRect ControlBounds(const widgets::TControl& control) {
  return ToScreenRect(QtWidget(control).geometry());
}

std::string ShownCaption(const widgets::TForm& form) {
  return QtWidget(form).windowTitle().toStdString();
}

widgets::ScreenSize ShownClientSize(const widgets::TForm& form) {
  // size() of a top-level widget excludes the window decorations, unlike frameGeometry below.
  const QSize size = QtWidget(form).size();
  return {size.width(), size.height()};
}

widgets::ScreenRect ShownFrame(const widgets::TForm& form) {
  return ToScreenRect(QtWidget(form).frameGeometry());
}

widgets::ScreenRect PrimaryWorkArea() {
  return ToScreenRect(QGuiApplication::primaryScreen()->availableGeometry());
}

widgets::ScreenRect WorkAreaOf(const widgets::TForm& form) {
  return ToScreenRect(QtWidget(form).screen()->availableGeometry());
}

PanelSpan ShownPanelSpan(const widgets::TStatusBar& bar, int index) {
  // The span comes from the status bar widget's own layout, not from the component's panel widths.
  const auto span = widgets::detail::StatusBarWidget::Of(bar).PanelSpan(index);
  return {span.left, span.right};
}

OpenedMenu OpenMenu(widgets::TPopupMenu& menu, int screenX, int screenY,
                    const std::vector<Word>& keys) {
  OpenedMenu opened;
  // The callback runs while the menu is open inside Popup, so position and items are read before
  // any key. A key that closes the menu ends the loop early. Then Esc is pressed until no popup
  // remains, which closes nested submenus one at a time.
  const auto watcher = WhenPopupOpens<QMenu>([&](QMenu& open) {
    opened.at = {open.pos().x(), open.pos().y()};
    for (const QAction* action : open.actions()) opened.items.push_back(Shown(*action));
    for (const Word key : keys) {
      QWidget* popup = QApplication::activePopupWidget();
      if (popup == nullptr) break;
      QTest::keyClick(popup, ToQtKey(key));
    }
    while (QWidget* popup = QApplication::activePopupWidget()) {
      QTest::keyClick(popup, Qt::Key_Escape);
    }
  });
  menu.Popup(screenX, screenY);
  // This fails the test when the watcher never saw a QMenu open during Popup.
  EXPECT_TRUE(watcher->Seen()) << "the menu did not open";
  return opened;
}

bool MenuIsOpen() { return QApplication::activePopupWidget() != nullptr; }

widgets::ScreenRect ModalFrame(const std::function<void()>& open) {
  widgets::ScreenRect frame;
  // Only the first QDialog that `open` shows is read. Rejecting it lets `open` return.
  WithModal<QDialog>(open, [&](QDialog& box) {
    frame = ToScreenRect(box.frameGeometry());
    box.reject();
  });
  return frame;
}

namespace {

// The wrapper holds a reference to the open box, so it is used only inside RunLookupBox's callback
// while the dialog exists. Line and list are looked up by object name on each call.
class QtLookupBox final : public LookupBox {
 public:
  explicit QtLookupBox(QDialog& box) : box_(box) {}

  void Type(const std::string& utf8) override {
    QTest::keyClicks(&Line(), QString::fromStdString(utf8));
  }
  // insert replaces the current selection, as pasting would.
  void Paste(const std::string& utf8) override { Line().insert(QString::fromStdString(utf8)); }
  void Key(Word key) override { QTest::keyClick(&Line(), ToQtKey(key)); }

  bool IsOpen() override { return box_.isVisible(); }
  std::string Text() override { return Line().text().toStdString(); }
  std::vector<std::string> Rows() override {
    std::vector<std::string> rows;
    for (int i = 0; i < List().count(); ++i) rows.push_back(List().item(i)->text().toStdString());
    return rows;
  }
  int CurrentRow() override { return List().currentRow(); }
  bool OkEnabled() override {
    return box_.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
  }
  std::string Description() override { return Line().accessibleDescription().toStdString(); }
  widgets::ScreenRect Frame() override { return ToScreenRect(box_.frameGeometry()); }

 private:
  QLineEdit& Line() { return *box_.findChild<QLineEdit*>("LookupText"); }
  QListWidget& List() { return *box_.findChild<QListWidget*>("LookupChoices"); }

  QDialog& box_;
};

}  // namespace

bool RunLookupBox(widgets::TLookupDialog& dialog, widgets::TForm* owner,
                  const std::vector<std::function<void(LookupBox&)>>& steps) {
  bool taken = false;
  WithModal<QDialog>([&] { taken = dialog.Execute(owner); },
                     [&](QDialog& open) {
                       // The wait for activation makes sure typed keys reach the line edit.
                       EXPECT_TRUE(QTest::qWaitForWindowActive(&open));
                       QtLookupBox box(open);
                       for (const auto& step : steps) {
                         // A step may close the box, for example with Enter or Esc, and the
                         // remaining steps are then skipped.
                         if (!box.IsOpen()) break;
                         step(box);
                       }
                       // A box still open is rejected so that Execute returns and `taken` gets its
                       // result.
                       if (open.isVisible()) open.reject();
                     });
  return taken;
}

}  // namespace testing_support
