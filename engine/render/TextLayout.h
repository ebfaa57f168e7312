#pragma once
// Where a text item's block goes inside its layout box, and the estimated metrics the headless
// renderer reports (so layout code behaves the same with and without a window).
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/DrawItem.h"

namespace engine {

class TextLayout {
 public:
  // Bottom-left corner (screen px, y up, before rotation) of a block of `blockSize` laid out as the
  // DrawItem rules say: aligned in item.rect by item.align and item.verticalAlign.
  static Vec2 Origin(const DrawItem& item, Vec2 blockSize);
  // A fixed-advance estimate: 0.62 em per character (UTF-8 code point), 1.17 em per line; with
  // wrapWidth > 0, lines break at spaces (or inside a word longer than the width).
  static Vec2 Estimate(std::string_view text, float pxSize, float wrapWidth = 0.0f);
};

}  // namespace engine
