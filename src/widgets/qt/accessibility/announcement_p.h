#pragma once
// Words for a screen reader that no control shows: a notification, whose
// name a screen reader speaks when it appears. It is a window of its own that
// never reaches the screen: inside a window, every announcement would be read
// with that window's title before it.

#include <QString>
#include <QWidget>

namespace widgets::detail {

class Announcement : public QWidget {
 public:
  // `owner` (may be null) deletes it with itself; it stays a window of its own.
  explicit Announcement(QWidget* owner = nullptr);
  // Speaks `text` (nothing for an empty one); its name keeps the last text
  // said, listening or not.
  void Say(const QString& text);
};

}  // namespace widgets::detail
