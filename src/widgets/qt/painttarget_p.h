#pragma once
// The Qt backend's drawing surface behind TCanvas: the painter of one paint.

#include <QPainter>

namespace widgets::detail {

class PaintTarget {
 public:
  explicit PaintTarget(QPainter& painter) : painter_(painter) {}
  QPainter& Painter() const { return painter_; }

 private:
  QPainter& painter_;
};

}  // namespace widgets::detail
