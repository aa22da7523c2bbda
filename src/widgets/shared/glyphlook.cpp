#include "widgets/shared/glyphlook.h"

#include <algorithm>
#include <cstddef>

namespace widgets::detail {

namespace {

// The side of the square the inked shapes are brought to.
constexpr int kGrid = 24;
// How far (in grid cells) an inked spot may lie from the other's ink.
constexpr int kWobble = 1;
// The share of each shape's ink that must meet the other's. Two drawings of
// one sign meet at 0.88 and more; a backslash and a yen sign, whose upper
// arms coincide, at 0.47 for the yen's ink.
constexpr double kMatching = 0.8;
// How far apart the proportions (width / height of the ink) may be: the
// same sign in a narrower face stays within.
constexpr double kProportions = 1.5;

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  bool Empty() const { return right < left || bottom < top; }
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

bool Inked(const GlyphImage& image, int x, int y) {
  return image.coverage[static_cast<std::size_t>(y) * image.width + x] >= 128;
}

Box InkBox(const GlyphImage& image) {
  Box box{image.width, image.height, -1, -1};
  if (image.coverage.size() < static_cast<std::size_t>(image.width) * image.height) return Box{};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!Inked(image, x, y)) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

using Shape = std::vector<bool>;  // kGrid × kGrid

// The ink inside `box`, scaled to the grid: a cell is inked when any pixel
// of the part of the box it stands for is (at least one pixel, so that a
// small drawing is stretched without gaps).
Shape Normalised(const GlyphImage& image, const Box& box) {
  Shape shape(kGrid * kGrid, false);
  for (int gy = 0; gy < kGrid; ++gy) {
    const int y0 = box.top + gy * box.Height() / kGrid;
    const int y1 = std::max(y0 + 1, box.top + (gy + 1) * box.Height() / kGrid);
    for (int gx = 0; gx < kGrid; ++gx) {
      const int x0 = box.left + gx * box.Width() / kGrid;
      const int x1 = std::max(x0 + 1, box.left + (gx + 1) * box.Width() / kGrid);
      bool inked = false;
      for (int y = y0; y < y1 && !inked; ++y)
        for (int x = x0; x < x1 && !inked; ++x) inked = Inked(image, x, y);
      shape[gy * kGrid + gx] = inked;
    }
  }
  return shape;
}

// The share of `shape`'s inked cells that have ink of `other` near them.
double ShareMet(const Shape& shape, const Shape& other) {
  int inked = 0;
  int met = 0;
  for (int y = 0; y < kGrid; ++y) {
    for (int x = 0; x < kGrid; ++x) {
      if (!shape[y * kGrid + x]) continue;
      ++inked;
      bool near = false;
      for (int dy = -kWobble; dy <= kWobble && !near; ++dy) {
        for (int dx = -kWobble; dx <= kWobble && !near; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < kGrid && ny < kGrid && other[ny * kGrid + nx];
        }
      }
      if (near) ++met;
    }
  }
  return inked == 0 ? 0.0 : static_cast<double>(met) / inked;
}

}  // namespace

bool LookAlike(const GlyphImage& a, const GlyphImage& b) {
  const Box boxA = InkBox(a);
  const Box boxB = InkBox(b);
  if (boxA.Empty() || boxB.Empty()) return false;
  const double ratioA = static_cast<double>(boxA.Width()) / boxA.Height();
  const double ratioB = static_cast<double>(boxB.Width()) / boxB.Height();
  if (std::max(ratioA, ratioB) > kProportions * std::min(ratioA, ratioB)) return false;
  const Shape shapeA = Normalised(a, boxA);
  const Shape shapeB = Normalised(b, boxB);
  return ShareMet(shapeA, shapeB) >= kMatching && ShareMet(shapeB, shapeA) >= kMatching;
}

}  // namespace widgets::detail
