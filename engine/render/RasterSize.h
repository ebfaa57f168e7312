#pragma once
// The pixel size at which a backend rasterises a vector picture drawn at some size on screen. Sizes are
// bucketed in steps of 2^(1/4) (about 19 %) of the authored size, rounded up, so a small zoom reuses
// the raster it has and a picture is never scaled up by more than one step's worth.
#include "engine/core/Math.h"

namespace engine {

struct RasterSize {
  int width = 0;
  int height = 0;

  static constexpr int kMaxSide = 4096;
  constexpr bool operator==(const RasterSize&) const = default;

  // `authored`: the picture's own size in px; `drawn`: its size on screen in px. Empty (0 × 0) when
  // either is not positive. The longer side never exceeds kMaxSide.
  static RasterSize For(Vec2 authored, Vec2 drawn);
};

}  // namespace engine
