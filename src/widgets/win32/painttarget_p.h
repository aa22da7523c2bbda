#pragma once
// The Win32 backend's drawing surface behind TCanvas: the device context of
// one paint.

#include "widgets/win32/windows_p.h"

namespace widgets::detail {

class PaintTarget {
 public:
  explicit PaintTarget(HDC dc) : dc_(dc) {}
  HDC Dc() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace widgets::detail
