#pragma once
// The pixel size at which a backend rasterises a vector picture drawn at some size on screen. Sizes are
// bucketed in steps of 2^(1/4) (about 19 %) of the authored size: the smallest bucket the drawn size
// exceeds by at most kMaxUpscale, so a small zoom reuses the raster it has, and a raster is drawn at
// most one step smaller or 3 % larger than it is (too little to soften an edge).
#include "engine/core/Math.h"

namespace engine {

struct RasterSize {
  int width = 0;
  int height = 0;

  static constexpr int kMaxSide = 4096;
  static constexpr float kMaxUpscale = 1.03f;
  constexpr bool operator==(const RasterSize&) const = default;

  // `authored`: the picture's own size in px; `drawn`: its size on screen in px. Empty (0 × 0) when
  // either is not positive. The longer side never exceeds kMaxSide.
  static RasterSize For(Vec2 authored, Vec2 drawn);
};

}  // namespace engine
