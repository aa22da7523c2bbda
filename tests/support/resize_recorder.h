#pragma once
// The resize events a window receives, as the sizes it was given.

#include <QEvent>
#include <QObject>
#include <QResizeEvent>
#include <QWidget>

#include <string>
#include <vector>

namespace testing_support {

// Records the size ("<width>x<height>") of every resize event `widget`
// receives from now on, for as long as the recorder lives.
class ResizeRecorder : public QObject {
 public:
  explicit ResizeRecorder(QWidget& widget) { widget.installEventFilter(this); }

  std::vector<std::string> sizes;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      const QSize size = static_cast<QResizeEvent*>(event)->size();
      sizes.push_back(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    }
    return false;
  }
};

}  // namespace testing_support
