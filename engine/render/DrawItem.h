#pragma once
// One thing to draw, in screen pixels (y up from the bottom-left), as the render system hands it to a
// backend. World items are produced by the RenderSystem from sprite renderers, images and texts;
// overlay providers (the UI toolkit) produce the rest.
//
// Geometry: `rect` is the destination before rotation; the item turns by `rotation` degrees
// counter-clockwise about the point at `pivot` (normalised inside `rect`, (0, 0) = bottom-left).
// Flips mirror the picture inside `rect`; fills cut it (Horizontal from the left, Vertical from the
// bottom, Radial360 clockwise from the top), and fill direction does not follow the flips.
//
// Text items: `rect` is the layout box. The text is aligned horizontally in it by `align` and
// vertically by `verticalAlign`; a zero-width box puts the text's left edge (Left), centre (Center) or
// right edge (Right) at rect.x, and a zero-height box its top (Top), middle or bottom at rect.y. `text` is a view:
// whoever emits the item keeps the characters alive and unchanged until the frame's EndFrame.
#include <cstdint>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"

namespace engine {

class Sprite;

enum class DrawKind : uint8_t { Sprite, Text };

struct DrawItem {
  DrawKind kind = DrawKind::Sprite;
  // Sprite items: the picture; nullptr draws a plain quad in `color` (panels, bars).
  const Sprite* sprite = nullptr;
  // Text items: UTF-8 characters (see the lifetime rule above).
  std::string_view text;

  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  float rotation = 0.0f;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.0f;
  // Only the part inside clipRect (screen px) is drawn when `clipped` is set (scroll views).
  bool clipped = false;
  Rect clipRect;

  // Text items.
  float fontSize = 0.0f;      // px
  float outlineWidth = 0.0f;  // px; 0 = no outline
  // Drawn as given: the emitter folds fades into it (world texts: the text colour's alpha).
  Color outlineColor = Color::Black();
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool bold = true;
  float wrapWidth = 0.0f;  // px; 0 = one line

  // The component that produced the item (world items), for tests and debugging; may be null.
  HandleId source;
};

}  // namespace engine
