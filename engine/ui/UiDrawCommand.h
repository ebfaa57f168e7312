#pragma once
// One quad of the UI overlay, in screen pixels (y up from the bottom-left), produced by
// Canvas::BuildDrawList in drawing order (first = bottom). The renderer draws a sprite stretched over
// `rect`, or a text label laid out in `rect`, rotated by `rotation` about the rectangle's centre,
// multiplied by `color`, cut by `clip` when `clipped`.
//
// `sprite` and `text` point at live assets and components: valid while the draw list is being drawn,
// never kept across frames.
#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

class Sprite;
class Text;

struct UiDrawCommand {
  enum class Kind { Sprite, Text };

  Kind kind = Kind::Sprite;
  const Sprite* sprite = nullptr;  // Sprite: nullptr draws a plain rectangle of `color`
  const Text* text = nullptr;      // Text: string, alignment, outline colour, boldness
  Rect rect;                       // unrotated size, centred where the rotated quad's centre is
  float rotation = 0.0f;           // degrees, counter-clockwise
  Color color;                     // graphic colour × tint of the parents (alpha included)
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.0f;
  bool clipped = false;
  Rect clip;
  // Text only, in screen pixels: font size, outline width and wrap width (0 = one line).
  float fontSize = 0.0f;
  float outlineWidth = 0.0f;
  float wrapWidth = 0.0f;
};

}  // namespace engine
