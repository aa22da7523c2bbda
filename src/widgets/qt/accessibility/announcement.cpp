#include "widgets/qt/accessibility/announcement_p.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "widgets/announce.h"
#include "widgets/qt/control_p.h"
#include "widgets/qt/qtconvert_p.h"

namespace widgets {

namespace detail {

namespace {

// The announcement a window owns, if any. (The class has no meta-object of
// its own, so findChild cannot tell it from any other widget.)
Announcement* AnnouncementOf(const QWidget& window) {
  for (QObject* child : window.children()) {
    if (auto* announcement = dynamic_cast<Announcement*>(child)) return announcement;
  }
  return nullptr;
}

QAccessibleInterface* Interface(const QString& /*className*/, QObject* object) {
  auto* self = dynamic_cast<Announcement*>(object);
  return self != nullptr ? new QAccessibleWidget(self, QAccessible::Notification) : nullptr;
}

}  // namespace

Announcement::Announcement(QWidget* owner) : QWidget(owner) {
  setObjectName("Announcement");
  setAttribute(Qt::WA_DontShowOnScreen);
  // Nor does it take the keyboard from the window when it appears.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowFlags(Qt::Tool);
  static const bool installed = (QAccessible::installFactory(&Interface), true);
  Q_UNUSED(installed);
}

void Announcement::Say(const QString& text) {
  setAccessibleName(text);
  if (!QAccessible::isActive() || text.isEmpty()) return;
  // Showing it again is what makes the bridge tell of it again.
  setVisible(false);
  setVisible(true);
}

}  // namespace detail

void Announce(TForm& form, const core::Utf8Text& text) {
  QWidget& window = detail::QtWidget(form);
  auto* announcement = detail::AnnouncementOf(window);
  if (announcement == nullptr) announcement = new detail::Announcement(&window);
  announcement->Say(detail::Utf8ToQString(text));
}

core::Utf8Text LastAnnouncement(const TForm& form) {
  const auto* announcement = detail::AnnouncementOf(detail::QtWidget(form));
  return announcement == nullptr ? core::Utf8Text()
                                 : detail::QStringToUtf8(announcement->accessibleName());
}

}  // namespace widgets
