#include "engine/render/RasterSize.h"

#include <algorithm>
#include <cmath>

namespace engine {

RasterSize RasterSize::For(Vec2 authored, Vec2 drawn) {
  if (!(authored.x > 0.0f && authored.y > 0.0f && drawn.x > 0.0f && drawn.y > 0.0f)) return {};
  const float scale = std::max(drawn.x / authored.x, drawn.y / authored.y);
  // Drawn a few per cent over a bucket is still that bucket: a popup opening with a slight overshoot
  // past its size would otherwise rasterise its panel a step up, 41 % more pixels, for a few frames.
  // A hair more: a picture drawn at exactly the limit must not jump to the next one.
  const float steps = std::ceil(std::log2(scale / kMaxUpscale) * 4.0f - 1e-3f);
  float bucket = std::exp2(steps / 4.0f);
  const float longest = std::max(authored.x, authored.y);
  bucket = std::min(bucket, static_cast<float>(kMaxSide) / longest);
  return {std::clamp(static_cast<int>(std::ceil(authored.x * bucket - 1e-3f)), 1, kMaxSide),
          std::clamp(static_cast<int>(std::ceil(authored.y * bucket - 1e-3f)), 1, kMaxSide)};
}

}  // namespace engine
